#!/bin/sh
# Builds both deliverables for macOS (universal: arm64 and x86_64) and
# Windows x64 beside Linux's, checks them all, and gathers every platform's
# files with their SHA-256 checksums into dist/, ready for a release:
#   dist/linux-x86_64/   libreaper_KORVANE_ORCHID_for_{7,6}.x.so
#   dist/macos-universal/ libreaper_KORVANE_ORCHID_for_{7,6}.x.dylib
#   dist/windows-x64/    reaper_KORVANE_ORCHID_for_{7,6}.x.dll
#   dist/python/         the Python module's two files
#   dist/index.xml       the package index entry for them
#   dist/SHA256SUMS
#
#   sh tools/build_platforms.sh         the deliverables, their checks, dist/
#   sh tools/build_platforms.sh test    and, before dist/, the Windows test
#                                       host, with the runner's Lua tests and
#                                       the robustness suite run under Wine
#
# The Linux build (build/) must be there: tools/build.sh makes it. The cross
# builds go to build-macos-arm64/, build-macos-x86_64/ and build-windows-x64/
# and are incremental, as is the toolchain's own cache (~/.cache/zig).
set -eu
cd "$(dirname "$0")/.."
purpose="${1:-build}"
case "$purpose" in
    build | test) ;;
    *) echo "usage: sh tools/build_platforms.sh [build|test]" >&2; exit 2 ;;
esac
sh tools/setup_cross.sh "$purpose"
jobs="$(nproc 2>/dev/null || echo 2)"

for target in macos-arm64 macos-x86_64 windows-x64; do
    echo "build_platforms: $target"
    if [ ! -f "build-$target/CMakeCache.txt" ]; then
        cmake -S . -B "build-$target" --toolchain "cmake/toolchains/$target.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
    elif [ "$purpose" = test ] && [ "$target" = windows-x64 ]; then
        # Configured again: Wine and GoogleTest's sources may have come since
        # (tools/build.sh installs neither), and the tests need both found.
        cmake -S . -B "build-$target" >/dev/null
    fi
    if [ "$purpose" = build ] && [ "$target" = windows-x64 ]; then
        # The deliverables only: the Windows test host is for the tests.
        cmake --build "build-$target" -j "$jobs" --target korvane_orchid_7 korvane_orchid_6 >/dev/null
    else
        cmake --build "build-$target" -j "$jobs" >/dev/null
    fi
done

if [ "$purpose" = test ]; then
    # The Windows deliverables under Wine: the runner's Lua tests, item
    # scripts and examples, and the robustness suite, through the Windows
    # build of the test host.
    if grep -q '^KO_WINE:[A-Z]*=.*NOTFOUND' build-windows-x64/CMakeCache.txt; then
        echo "build_platforms: build-windows-x64 found no wine64 (Debian: apt-get install wine64)" >&2
        exit 1
    fi
    echo "build_platforms: the Lua tests on the Windows deliverables, under Wine"
    # The prefix is made once, before the tests run side by side: two Wine
    # processes making it at the same moment race, and one of them fails.
    wine="$(sed -n 's/^KO_WINE:[A-Z]*=//p' build-windows-x64/CMakeCache.txt)"
    export WINEDEBUG=-all WINEPREFIX="$PWD/build-windows-x64/wine"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
    log="$(mktemp)"
    if ! ctest --test-dir build-windows-x64 -L Windows -j "$jobs" --output-on-failure >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        exit 1
    fi
    grep -E "tests passed|did not run|\(Skipped\)$" "$log"
    rm -f "$log"
fi

rm -rf dist
mkdir -p dist/linux-x86_64 dist/macos-universal dist/windows-x64 dist/python
for generation in 7 6; do
    name="reaper_KORVANE_ORCHID_for_$generation.x"
    strip --strip-unneeded -o "dist/linux-x86_64/lib$name.so" "build/deliverables/lib$name.so"
    # Each slice stripped of its local symbols; llvm-strip signs (ad hoc) what
    # it writes, so the signature covers the stripped file (checked below).
    for arch in arm64 x86_64; do
        llvm-strip-14 -x "build-macos-$arch/deliverables/lib$name.dylib" -o "dist/lib$name.$arch.dylib"
    done
    llvm-lipo-14 -create -output "dist/macos-universal/lib$name.dylib" \
        "dist/lib$name.arm64.dylib" "dist/lib$name.x86_64.dylib"
    rm "dist/lib$name.arm64.dylib" "dist/lib$name.x86_64.dylib"
    cp "build-windows-x64/deliverables/$name.dll" dist/windows-x64/
done
cp python/*.py dist/python/

# The checks: the same interface everywhere, and the macOS files' structure.
for generation in 7 6; do
    name="reaper_KORVANE_ORCHID_for_$generation.x"
    python3 tools/check_exports.py "dist/linux-x86_64/lib$name.so" \
        "dist/macos-universal/lib$name.dylib" "dist/windows-x64/$name.dll"
    python3 tools/check_macos.py "dist/macos-universal/lib$name.dylib"
done

# cmake --install lays out each platform's resource folder.
staging="$(mktemp -d)"
for target in macos-arm64:dylib macos-x86_64:dylib windows-x64:dll; do
    cmake --install "build-${target%%:*}" --prefix "$staging/${target%%:*}" >/dev/null
    for file in "UserPlugins/reaper_KORVANE_ORCHID.${target##*:}" Scripts/KORVANE_ORCHID/korvane_orchid.py; do
        [ -f "$staging/${target%%:*}/$file" ] || { echo "cmake --install ${target%%:*} left out $file" >&2; exit 1; }
    done
done
rm -rf "$staging"

# The package index entry, naming each platform's file in this layout.
cp build/index.xml dist/index.xml
base="$(sed -n 's|.*<source platform="linux64"[^>]*>\(.*\)/linux-x86_64/.*|\1|p' dist/index.xml)"
python3 tests/check_index.py dist/index.xml "$base" dist

(cd dist && find . -type f ! -name SHA256SUMS | sort | sed 's|^\./||' | xargs sha256sum > SHA256SUMS)
echo "build_platforms: every platform's files in dist/ (checksums in dist/SHA256SUMS)"
