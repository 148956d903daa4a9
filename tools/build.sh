#!/bin/sh
# Installs what building needs (tools/setup.sh build), builds both
# deliverables with the test host and the ReaScript runners, and runs the
# example script against the test host with each; then builds and checks
# them for macOS and Windows as well and gathers every platform's files into
# dist/ (tools/build_platforms.sh). What only the tests need (GoogleTest,
# Chromium, clang, Wine) is tools/test.sh's.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh build
# The test host and the runners with the Lua tests, but not the C++ tests
# nor the benchmarks (tools/test.sh configures build/ for those again);
# GoogleTest's sources, for the robustness suite, left out likewise.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKO_BUILD_TESTS=OFF -DKO_BUILD_BENCH=OFF -DKO_BUILD_RUNNER=ON -DKO_GOOGLETEST_SOURCE= >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
# The example on a small project its test builds with the test host.
for generation in 7 6; do
    echo "examples/list_items.lua on the test host with the REAPER $generation deliverable:"
    out="$(./build/ko_reascript_$generation tests/examples/list_items.lua examples/list_items.lua)"
    printf '%s\n' "$out" | sed 's/^/  /'
done
echo "built: $(cd build/deliverables && ls -1 | tr '\n' ' ')in build/deliverables/"
# macOS (universal) and Windows x64 beside Linux, checked, into dist/: made
# on Linux x86_64 only (tools/setup_cross.sh says why).
if [ "$(uname -s)-$(uname -m)" != Linux-x86_64 ]; then
    echo "build: the macOS and Windows builds and dist/ are made on Linux x86_64 (tools/build_platforms.sh); not here"
    exit 0
fi
sh tools/build_platforms.sh build
