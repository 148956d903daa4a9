#!/usr/bin/env python3
"""Every #include "..." under src/ goes down the layers, never up.

How to read the tables:
  LAYERS      lowest first; a file may include files of its own folder and of
              any layer listed before its own. Folders on one line (lua, python)
              are side by side: neither includes the other.
  MOVING      today's folders that the layers split up: path prefix -> the layer
              its files belong to (the longest prefix wins). An entry goes when
              its files have moved to the layer's own folder.
  ALLOWED     today's includes that go up: "including file -> included file".
              The list may only shrink: a new upward include fails, and so does
              an entry here that no longer occurs (delete it).
"""
import os
import re
import sys

LAYERS = [
    ["base"],
    ["reaper"],
    ["support"],
    ["registry"],
    ["api"],
    ["published"],
    ["lua", "python"],
    ["plugin"],
]

MOVING = {
    "object/": "published",
    "object/retired.": "support",
    "python/version.h": "support",
}

ALLOWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """(rank, folder) of a path relative to src/; None for a folder no table names."""
    prefixes = [p for p in MOVING if path.startswith(p)]
    folder = MOVING[max(prefixes, key=len)] if prefixes else path.split("/")[0]
    for rank, folders in enumerate(LAYERS):
        if folder in folders:
            return rank, folder
    return None


def main():
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    src = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else src)
    problems, seen = [], set()
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if "/" not in path or not name.endswith((".h", ".hpp", ".cpp", ".c")):
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                lines = f.readlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                if "/" not in included:
                    continue  # beside the including file
                if not os.path.exists(os.path.join(src, included)):
                    continue  # not one of src/'s files
                edge = f"{path} -> {included}"
                here, there = layer_of(path), layer_of(included)
                if here is None or there is None:
                    unknown = path if here is None else included
                    problems.append(f"src/{path}:{number}: {unknown.split('/')[0]}/ is in no layer (LAYERS, MOVING)")
                elif there[0] < here[0] or there[1] == here[1]:
                    continue  # down, or within the layer's folder
                elif edge in ALLOWED:
                    seen.add(edge)
                else:
                    problems.append(f"src/{path}:{number}: {here[1]} may not include {there[1]}: \"{included}\"")
    for edge in sorted(ALLOWED - seen):
        problems.append(f"ALLOWED has \"{edge}\", which no longer occurs: delete it from tools/check_layers.py")
    for problem in problems:
        print(problem)
    if not problems:
        print(f"layers kept ({len(ALLOWED)} upward includes still allowed)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
