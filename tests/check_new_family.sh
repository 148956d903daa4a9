#!/bin/sh
# A new five-form family is two edits: its line in src/api/families.h and, in
# its family's file, its work and its rows with its texts. This copies the
# sources, adds a throwaway family so, builds the reference generator on the
# copy and checks that the family is registered in all five forms, in the
# reference with its texts and codes, and in the Python module's table, with
# only those two files changed.
#   check_new_family.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
copy="$work/source"
mkdir -p "$copy"
(cd "$source_dir" && tar -cf - CMakeLists.txt CMakePresets.json cmake src tools tests sim bench python docs examples) |
    (cd "$copy" && tar -xf -)
cp -R "$copy/src" "$work/src-before"

python3 - "$copy" <<'EOF'
import sys
copy = sys.argv[1]

def edit(path, anchor, text, after=True):
    with open(path, encoding="utf-8") as f:
        s = f.read()
    if s.count(anchor) != 1:
        sys.exit("%s: the anchor %r is not there once" % (path, anchor))
    s = s.replace(anchor, anchor + text if after else text + anchor)
    with open(path, "w", encoding="utf-8") as f:
        f.write(s)

# 1. The declaration: the family's signature.
edit(copy + "/src/api/families.h", "    X(bool, Set, AddVolume, plain, 1, (double, addVolume))",
     " \\\n    X(bool, Get, ThrowawayGain, plain, 1, (double*, gainOut))")
# 2. The body and the rows: its work, its help texts and its reference texts.
edit(copy + "/src/api/volume.cpp", "}  // namespace ko_api::mediaItem", """
result<bool> work::GetThrowawayGain(MediaItem* item, double* gainOut) {
    put(gainOut, GetMediaItemInfo_Value(item, "D_VOL"));
    return true;
}

""", after=False)
edit(copy + "/src/api/volume.cpp", "    return ko_registry::join({", """
        KO_FAMILY_ROWS(Get, ThrowawayGain, {"Gain 1", "Gain 2", "Gain 3", "Gain 4", "Gain 5"}, {},
                       {"The throwaway gain as a factor.", {{"gainOut", "the throwaway factor"}}, {k_no_take}}),""")
EOF

changed=$(diff -rq "$work/src-before" "$copy/src" | sed "s|^Files $work/src-before/\([^ ]*\) and .*|\1|")
expected="api/families.h
api/volume.cpp"
if [ "$changed" != "$expected" ]; then
    echo "changed: $changed"
    exit 1
fi

cmake -S "$copy" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DKO_BUILD_TESTS=ON -DKO_BUILD_BENCH=OFF \
    -DKO_BUILD_RUNNER=OFF >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    exit 1
}
cmake --build "$work/build" --target catalogue_doc -j 2 >"$work/build.log" 2>&1 || {
    tail -40 "$work/build.log"
    exit 1
}
doc="$work/build/tests/catalogue_doc"
"$doc" --reference "$work/reference.md"
"$doc" --lua-rows "$work/rows.lua"
"$doc" --python "$work/catalogue.py"

fail=0
need() { # need FILE TEXT: FILE holds TEXT
    if ! grep -qF -- "$2" "$1"; then
        echo "$(basename "$1") lacks: $2"
        fail=1
    fi
}
for name in GetMediaItemThrowawayGain GetMediaThrowawayGain GetSelectedMediaThrowawayGain \
    GetTrackMediaThrowawayGain GetSelectedTrackMediaThrowawayGain; do
    need "$work/reference.md" "KO_$name"
    need "$work/catalogue.py" "$name"
done
need "$work/reference.md" "The throwaway gain as a factor. (Selected Track Media form.)"
need "$work/reference.md" "the throwaway factor"
need "$work/reference.md" "the item has no active take (an empty item)"
need "$work/rows.lua" 'family="GetThrowawayGain", form="SelectedTrackMedia"'
[ "$fail" = 0 ] && echo "a new family: two files changed, five forms registered, documented and in the Python table"
exit "$fail"
