#!/bin/sh
# Installs what is missing for one purpose:
#   sh tools/setup.sh build   the build (tools/build.sh): a C++ compiler,
#                             CMake, pkg-config, Python 3, the Lua 5.4 and 5.3
#                             development files, the JSON library, libsndfile
#                             (the test host's audio files)
#   sh tools/setup.sh test    the tests (tools/test.sh): all that, GoogleTest
#                             and Google Benchmark; Chromium (the test of the
#                             HTML reference's search, skipped without it);
#                             clang 14 and its fuzzer runtime (tools/fuzz.sh,
#                             which fails without them)
# (no purpose: test). What the macOS and Windows builds need besides is
# tools/setup_cross.sh's. Does nothing when all is present, so it is safe to
# run before every build. Chromium and clang come last, one at a time: when
# they cannot be installed, everything else still is.
#
# With apt-get, installs the Debian packages that are missing (with sudo when
# not root); without, checks for what is needed and, when something is
# missing, says what to install (Homebrew formulas on macOS) and fails.
set -eu
. "$(dirname "$0")/setup_lib.sh"

purpose="${1:-test}"
case "$purpose" in
    build | test) ;;
    *) echo "usage: sh tools/setup.sh [build|test]" >&2; exit 2 ;;
esac

# Homebrew's Lua 5.3 keeps lua.h straight in its include folder.
has_lua53() {
    has_header lua5.3/lua.h || has_file /opt/homebrew/opt/lua@5.3/include/lua.h /usr/local/opt/lua@5.3/include/lua.h
}

need build-essential "xcode-select --install" "a C++ compiler" has_command c++
need cmake cmake "CMake" has_command cmake
need pkg-config pkgconf "pkg-config" has_command pkg-config
need python3 python3 "Python 3" has_command python3
need liblua5.4-dev lua@5.4 "Lua 5.4" has_header lua5.4/lua.h
need liblua5.3-dev lua@5.3 "Lua 5.3" has_lua53
need nlohmann-json3-dev nlohmann-json "nlohmann-json" has_header nlohmann/json.hpp
need libsndfile1-dev libsndfile "libsndfile" has_pkgconfig sndfile

if [ "$purpose" = test ]; then
    need libgtest-dev googletest "GoogleTest" has_header gtest/gtest.h
    # GoogleTest's sources, built for Windows for the robustness suite there.
    need googletest - "GoogleTest's sources" has_file /usr/src/googletest/CMakeLists.txt
    need libbenchmark-dev google-benchmark "Google Benchmark" has_header benchmark/benchmark.h
    want chromium "--cask chromium" "Chromium" "the HTML reference's search test is skipped" \
        has_command chromium chromium-browser google-chrome
    want clang-14 llvm "clang" "the fuzz step (tools/fuzz.sh) fails" has_command clang++-14 clang++
    want libclang-rt-14-dev llvm "clang's fuzzer runtime" "the fuzz step (tools/fuzz.sh) fails" \
        has_command clang++-14 clang++
fi

setup_install "the $purpose"
