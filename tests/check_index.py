"""The package index entry made by CMake: well formed, one extension with a
source for each platform named as REAPER loads it, and the Python module.
Given a release folder (dist/) as well, every file the index names is there.

usage: check_index.py INDEX BASE [RELEASE_FOLDER]"""
import glob
import os
import sys
import xml.etree.ElementTree as ET

# The Python module is every file of the repository's python/ folder.
MODULE = sorted(os.path.basename(path) for path in
                glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python", "*.py")))

root = ET.parse(sys.argv[1]).getroot()
base = sys.argv[2]
assert root.tag == "index" and root.get("version") == "1", root.attrib
packages = {p.get("name"): p for p in root.iter("reapack")}
extension = packages["reaper_KORVANE_ORCHID.ext"]
assert extension.get("type") == "extension"
sources = {s.get("platform"): s for s in extension.iter("source")}
assert set(sources) == {"darwin64", "darwin-arm64", "linux64", "win64"}, sources
suffixes = {"linux64": "so", "win64": "dll"}
for platform, source in sources.items():
    expected = "reaper_KORVANE_ORCHID." + suffixes.get(platform, "dylib")
    assert source.get("file") == expected, (platform, source.get("file"))
    assert source.text.startswith(base + "/"), source.text
script = packages["korvane_orchid.py"]
assert script.get("type") == "script"
files = [s.get("file") for s in script.iter("source")]
assert files[0] == "korvane_orchid.py" and sorted(files) == MODULE, (files, MODULE)
for version in root.iter("version"):
    assert version.get("name"), "a version without a number"
if len(sys.argv) > 3:
    for source in root.iter("source"):
        relative = source.text[len(base) + 1:]
        assert os.path.isfile(os.path.join(sys.argv[3], relative)), "not in the release: " + relative
print("index ok")
