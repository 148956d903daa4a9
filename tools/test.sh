#!/bin/sh
# Installs what the tests need (tools/setup.sh test: what building needs,
# and GoogleTest, Google Benchmark, Chromium, clang), then builds and runs
# every test twice: a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer; then runs the fuzz targets for a bounded time
# (tools/fuzz.sh); then builds the macOS and Windows deliverables, runs the
# Windows tests under Wine and checks them all (tools/build_platforms.sh test).
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh test
jobs="$(nproc 2>/dev/null || echo 2)"

# The last line of a CTest run: "100% tests passed, 0 tests failed out of N".
summary() {
    grep -E "tests passed|tests failed" "$1" | tail -1
}
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Every test and the benchmarks, whatever tools/build.sh configured build/ with.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKO_BUILD_TESTS=ON -DKO_BUILD_BENCH=ON -DKO_BUILD_RUNNER=OFF
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --output-log "$logs/normal"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKO_SANITIZE=ON -DKO_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --output-log "$logs/sanitize"

# libFuzzer targets with clang, ASan and UBSan, about two minutes in all.
sh tools/fuzz.sh

# macOS (universal) and Windows x64: built, the Windows tests run under Wine,
# their exports compared with Linux's, the macOS files' structure and
# signatures checked; made on Linux x86_64 only.
platforms="macOS universal and Windows x64 deliverables built, Windows tests under Wine, exports the same as Linux's, macOS structure checked (dist/)"
if [ "$(uname -s)-$(uname -m)" = Linux-x86_64 ]; then
    sh tools/build_platforms.sh test
else
    platforms="macOS and Windows builds not made: they are made on Linux x86_64 (tools/build_platforms.sh)"
fi

echo "summary: normal build: $(summary "$logs/normal")"
echo "summary: ASan+UBSan build: $(summary "$logs/sanitize") (it leaves out the Python tests, the Python scripts and examples, whose interpreter cannot load the sanitizer runtime, and the benchmarks)"
echo "summary: fuzz targets: no findings"
echo "summary: $platforms"
