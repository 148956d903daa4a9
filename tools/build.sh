#!/bin/sh
# Installs what is missing, builds both deliverables and runs the example
# script against the test host with each; then builds and checks them for
# macOS and Windows as well and gathers every platform's files into dist/.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
for generation in 7 6; do
    echo "examples/list_items.lua on the test host with the REAPER $generation deliverable:"
    out="$(./build/ko_reascript_$generation examples/list_items.lua)"
    printf '%s\n' "$out" | sed 's/^/  /'
done
echo "built: $(cd build/deliverables && ls -1 | tr '\n' ' ')in build/deliverables/"
# macOS (universal) and Windows x64 beside Linux, checked, into dist/.
sh tools/build_platforms.sh
