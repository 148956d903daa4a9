#!/bin/sh
# Builds the libFuzzer targets of tests/fuzz with clang (ASan and UBSan) in
# build-fuzz and runs each for a bounded time, starting from its seeds in
# tests/fuzz/corpus/<target>. Inputs the fuzzer finds on the way go into
# build-fuzz/corpus/<target>, never into the seeds. A crash, a sanitizer
# report or a broken check fails the step; the input that caused it is
# written to build-fuzz/artifacts/<target>/.
#
#   sh tools/fuzz.sh                  every target, KO_FUZZ_SECONDS (24) each
#   sh tools/fuzz.sh py_json adapters some of them
#   KO_FUZZ_SECONDS=600 sh tools/fuzz.sh
#
# Without clang or its fuzzer runtime the step fails and says what is missing:
# tools/setup.sh test installs both on Debian.
set -eu
cd "$(dirname "$0")/.."

seconds="${KO_FUZZ_SECONDS:-24}"
jobs="$(nproc 2>/dev/null || echo 2)"
targets="${*:-py_json py_pools lua_args path_record adapters}"

cc=""
cxx=""
for version in -14 ""; do
    if command -v "clang$version" >/dev/null 2>&1 && command -v "clang++$version" >/dev/null 2>&1; then
        cc="clang$version"
        cxx="clang++$version"
        break
    fi
done
if [ -z "$cxx" ]; then
    echo "fuzz: clang is not installed (Debian: apt-get install clang-14 libclang-rt-14-dev); the fuzz step fails" >&2
    exit 1
fi

# The fuzzer runtime and the sanitizers must link.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >"$probe/log" 2>&1; then
    cat "$probe/log" >&2
    echo "fuzz: $cxx cannot link a libFuzzer target (Debian: apt-get install libclang-rt-14-dev); the fuzz step fails" >&2
    exit 1
fi

# A build directory made with another compiler starts again: CMake would drop
# its cache, and the options with it, on its own.
compiler="$(command -v "$cxx")"
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" build-fuzz/CMakeCache.txt; then
    rm -rf build-fuzz/CMakeCache.txt build-fuzz/CMakeFiles
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKO_FUZZ=ON \
    -DCMAKE_C_COMPILER="$(command -v "$cc")" -DCMAKE_CXX_COMPILER="$compiler"
cmake --build build-fuzz -j "$jobs"

failed=""
for target in $targets; do
    binary="build-fuzz/fuzz/fuzz_$target"
    seeds="tests/fuzz/corpus/$target"
    if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
        echo "fuzz: no target $target" >&2
        failed="$failed $target"
        continue
    fi
    work="build-fuzz/corpus/$target"
    artifacts="build-fuzz/artifacts/$target"
    mkdir -p "$work" "$artifacts"
    dict=""
    if [ -f "tests/fuzz/dict/$target.dict" ]; then
        dict="-dict=tests/fuzz/dict/$target.dict"
    fi
    echo "fuzz: $target for ${seconds}s"
    # shellcheck disable=SC2086
    if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" $dict "$work" "$seeds" >"$artifacts/log" 2>&1; then
        tail -n 80 "$artifacts/log" >&2
        echo "fuzz: $target FAILED; the input is in $artifacts/, the whole log in $artifacts/log" >&2
        failed="$failed $target"
        continue
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|DONE' "$artifacts/log" || true
done

if [ -n "$failed" ]; then
    echo "fuzz: failed:$failed" >&2
    exit 1
fi
echo "fuzz: no findings"
