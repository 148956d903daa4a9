#!/usr/bin/env python3
"""How much of what script writers publish the test host can run.

Reads a script-usage table (one script a row: an id, then the REAPER
functions it calls, separated by spaces) and the test host's own list of
what it models (docs/test-host.md, which `ko_reascript_7 --host-doc` writes
and a test keeps in step), and prints the static coverage: the scripts whose
every function the host models. Then the functions the host lacks, each with
the number of scripts that would run once it is modelled (those whose only
missing function it is) and the number of scripts that call it.

    python3 tools/script_coverage.py SCRIPTS.tsv [--host-doc docs/test-host.md] [--top N]

Static coverage says what a script could reach, not that it behaves right.
"""

import argparse
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DOC = os.path.join(HERE, "..", "docs", "test-host.md")

# A table row of the host's list: "| `R Name(params)` | ..." or, for the
# runner's own, "| `Name(f)`, `Other(f)` | ...".
ROW = re.compile(r"^\|\s*`")
NAME = re.compile(r"`(?:[^`(]*[\s*])?([A-Za-z_][A-Za-z0-9_]*)\(")


def modelled_names(doc_text):
    """The function names the host's list gives, from its function tables."""
    names = set()
    in_functions = False
    for line in doc_text.splitlines():
        if line.startswith("## "):
            in_functions = line.startswith("## REAPER's functions") or line.startswith("## Lua only")
            continue
        if in_functions and ROW.match(line):
            first_cell = line.split("|")[1]
            names.update(NAME.findall(first_cell))
    return names


def read_scripts(path):
    """{script id: set of functions}, from a table with a header row."""
    scripts = {}
    with open(path, encoding="utf-8") as table:
        rows = table.read().splitlines()
    for row in rows[1:]:
        if not row.strip():
            continue
        fields = row.split("\t")
        called = fields[1].split() if len(fields) > 1 else []
        scripts[fields[0]] = set(called)
    return scripts


def coverage(scripts, modelled):
    """(covered count, {missing function: (scripts it alone holds back, scripts calling it)})."""
    covered = 0
    alone = collections.Counter()
    callers = collections.Counter()
    for called in scripts.values():
        missing = called - modelled
        if not missing:
            covered += 1
        elif len(missing) == 1:
            alone[next(iter(missing))] += 1
        for name in missing:
            callers[name] += 1
    return covered, {name: (alone[name], callers[name]) for name in callers}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scripts", help="a script-usage table: script id, tab, the functions it calls")
    parser.add_argument("--host-doc", default=DEFAULT_DOC, help="the host's list (docs/test-host.md)")
    parser.add_argument("--top", type=int, default=30, help="how many missing functions to list")
    args = parser.parse_args(argv)

    with open(args.host_doc, encoding="utf-8") as doc:
        modelled = modelled_names(doc.read())
    if not modelled:
        print("script_coverage: no function list in %s" % args.host_doc, file=sys.stderr)
        return 2
    scripts = read_scripts(args.scripts)
    if not scripts:
        print("script_coverage: no scripts in %s" % args.scripts, file=sys.stderr)
        return 2
    covered, missing = coverage(scripts, modelled)
    share = 100.0 * covered / len(scripts)
    print("static coverage: %d of %d scripts (%.1f %%) call only functions the test host models"
          % (covered, len(scripts), share))
    print("the host models %d functions; scripts call %d it lacks" % (len(modelled), len(missing)))
    if missing and args.top > 0:
        print()
        print("%-40s %12s %10s" % ("missing function", "would add", "called by"))
        ranked = sorted(missing.items(), key=lambda item: (-item[1][0], -item[1][1], item[0]))
        for name, (adds, calls) in ranked[: args.top]:
            print("%-40s %12d %10d" % (name, adds, calls))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
