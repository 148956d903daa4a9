#!/usr/bin/env python3
"""Every #include "..." under src/ goes down the layers, never up.

LAYERS lists the folders under src/, lowest first. A file may include files
of its own folder and of any layer listed before its own; folders on one
line (lua, python) are side by side, and neither includes the other. A
folder that no line names fails the check, so a new folder takes its place
here first.

    check_layers.py [SRC]            checks; exit 1 on an upward include
    check_layers.py --folders [SRC]  lists which folder includes which, with
                                     how many includes, lowest layer first
    check_layers.py --calls NM OBJECT... (or @FILE: the objects FILE lists)
                                     the same for calls: which folder's
                                     objects use symbols another folder's
                                     objects define (read with the nm NM);
                                     exit 1 on a call that goes up
"""
import collections
import os
import re
import sys

LAYERS = [
    ["base"],  # export macros, error codes, the result type
    ["reaper"],  # REAPER's types, the functions bound and their binding
    ["support"],  # utilities, the companion, messages, dialogs, platform pieces
    ["registry"],  # definition records, adapters, rows: handed the rows
    ["api"],  # the operations and their catalogue
    ["published"],  # the record types published as they stand
    ["lua", "python"],  # the script bindings
    ["plugin"],  # the entry point and the table
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rank_of(folder):
    for rank, folders in enumerate(LAYERS):
        if folder in folders:
            return rank
    return None


def includes(src):
    """(path, line number, included path) of every include of one of src/'s files from another folder's file."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if "/" not in path or not name.endswith((".h", ".hpp", ".cpp", ".c")):
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if match and "/" in match.group(1) and os.path.exists(os.path.join(src, match.group(1))):
                        yield path, number, match.group(1)


def calls(nm, objects):
    """Which folder's objects use symbols another's define: {(here, there): count}; an object's folder is the
    one after the last "/src/" in its path."""
    import subprocess

    defined, used = {}, collections.defaultdict(set)
    for obj in objects:
        folder = obj.replace(os.sep, "/").rsplit("/src/", 1)[-1].split("/")[0]
        for line in subprocess.check_output([nm, obj], text=True).splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[1] in "TDBRVW":
                defined.setdefault(parts[2], set()).add(folder)
            elif len(parts) == 2 and parts[0] == "U":
                used[folder].add(parts[1])
    edges = collections.Counter()
    for here, symbols in used.items():
        for symbol in symbols:
            for there in defined.get(symbol, ()):
                if there != here:
                    edges[(here, there)] += 1
    return edges


def check_calls(nm, objects):
    edges = calls(nm, objects)
    problems = []
    for (here, there), count in sorted(edges.items()):
        if rank_of(here) is None or rank_of(there) is None or rank_of(there) >= rank_of(here):
            problems.append(f"{here} calls up into {there} ({count} symbols)")
    for problem in problems:
        print(problem)
    if not problems:
        for (here, there), count in sorted(edges.items(), key=lambda e: (rank_of(e[0][0]), e[0])):
            print(f"{here} -> {there} ({count})")
        print(f"calls kept: {len(edges)} pairs of folders, every call going down")
    return 1 if problems else 0


def main(args):
    if args[:1] == ["--calls"]:
        objects = []
        for arg in args[2:]:  # @FILE: the objects listed in FILE, one a line
            if arg.startswith("@"):
                with open(arg[1:], encoding="utf-8") as f:
                    objects += [line.strip() for line in f if line.strip()]
            else:
                objects.append(arg)
        return check_calls(args[1], objects)
    folders_only = "--folders" in args
    args = [a for a in args if a != "--folders"]
    src = os.path.normpath(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    problems, edges = [], collections.Counter()
    for path, number, included in includes(src):
        here, there = path.split("/")[0], included.split("/")[0]
        if here == there:
            continue
        edges[(here, there)] += 1
        if rank_of(here) is None or rank_of(there) is None:
            unknown = here if rank_of(here) is None else there
            problems.append(f"src/{path}:{number}: {unknown}/ is in no layer (LAYERS in tools/check_layers.py)")
        elif rank_of(there) >= rank_of(here):
            problems.append(f"src/{path}:{number}: {here} may not include {there}: \"{included}\"")
    if folders_only:
        order = lambda edge: (rank_of(edge[0]) if rank_of(edge[0]) is not None else 99, edge)
        for (here, there), count in sorted(edges.items(), key=lambda e: order(e[0])):
            print(f"{here} -> {there} ({count})")
        return 0
    for problem in problems:
        print(problem)
    if not problems:
        print(f"layers kept: {len(edges)} pairs of folders, every include going down")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
