"""tools/script_coverage.py: the coverage of a small usage table against a
small host list, and the host's own list read whole."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = os.path.join(ROOT, "tools", "script_coverage.py")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import script_coverage  # noqa: E402

HOST_DOC = """# The test host

## REAPER's functions (2)

| function | what the test host does |
|---|---|
| `int CountTracks(ReaProject* proj)` |  |
| `MediaTrack* GetTrack(ReaProject* proj, int trackidx)` | a note that names `MB(msg)` |

## Parameters

| `D_POSITION` | number | 0 |  | yes |
| `GetExtState(x)` | not a function row |

## Lua only, served by the runner (2)

| `defer(f)`, `runloop(f)` | f runs once |
"""

SCRIPTS = """script\tfunctions_called
s1\tCountTracks GetTrack
s2\tCountTracks MB
s3\tMB GetExtState
s4\tdefer
s5\t
"""


class Coverage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.doc = os.path.join(self.dir, "host.md")
        self.table = os.path.join(self.dir, "scripts.tsv")
        with open(self.doc, "w") as f:
            f.write(HOST_DOC)
        with open(self.table, "w") as f:
            f.write(SCRIPTS)

    def tearDown(self):
        for name in os.listdir(self.dir):
            os.remove(os.path.join(self.dir, name))
        os.rmdir(self.dir)

    def test_names_come_from_the_function_tables_only(self):
        names = script_coverage.modelled_names(HOST_DOC)
        self.assertEqual(names, {"CountTracks", "GetTrack", "defer", "runloop"})

    def test_coverage_and_what_each_missing_function_would_add(self):
        out = subprocess.run([sys.executable, TOOL, self.table, "--host-doc", self.doc],
                             capture_output=True, text=True, check=True).stdout
        self.assertIn("static coverage: 3 of 5 scripts (60.0 %)", out)
        table = out.split("missing function")[1].splitlines()[1:]
        rows = {line.split()[0]: line.split()[1:] for line in table if line.strip()}
        self.assertEqual(rows["MB"], ["1", "2"])  # alone holds back s2; s2 and s3 call it
        self.assertEqual(rows["GetExtState"], ["0", "1"])
        self.assertEqual(list(rows)[:2], ["MB", "GetExtState"])

    def test_an_empty_list_is_an_error_not_full_coverage(self):
        with open(self.doc, "w") as f:
            f.write("# nothing here\n")
        run = subprocess.run([sys.executable, TOOL, self.table, "--host-doc", self.doc],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)

    def test_the_hosts_own_list_is_read_whole(self):
        with open(os.path.join(ROOT, "docs", "test-host.md"), encoding="utf-8") as f:
            text = f.read()
        stated = int(re.search(r"^(\d+) functions:", text, re.M).group(1))
        self.assertEqual(len(script_coverage.modelled_names(text)), stated)


if __name__ == "__main__":
    unittest.main()
