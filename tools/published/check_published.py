#!/usr/bin/env python3
"""What the deliverables publish must not change unnoticed.

For each deliverable given, two texts are produced and compared byte for byte
with the baselines in tests/published/:

  definitions.txt    every registration in REAPER, in order, with the
                     definition texts and the symbol each pointer is
                     (dump_definitions)
  exports-linux.txt  the exported symbol names, sorted (nm -D --defined-only)

Every deliverable (one per REAPER generation) must give the same texts. When
a change to them is meant, write the baselines anew with --write and review
the difference in the baselines themselves.
"""
import argparse
import difflib
import os
import subprocess
import sys
import tempfile

DIFF_LINES = 200  # of each difference shown; the rest is counted


def definitions(dump, library):
    with tempfile.TemporaryDirectory() as home:
        # No companion or settings of whoever runs it, and the same language.
        env = dict(os.environ, HOME=home, LANG="C", LC_ALL="C")
        run = subprocess.run([dump, library], env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{dump} {library} failed ({run.returncode}):\n{run.stderr}")
    return run.stdout


def exports(nm, library):
    run = subprocess.run([nm, "-D", "--defined-only", library], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{nm} -D --defined-only {library} failed ({run.returncode}):\n{run.stderr}")
    names = sorted(line.split()[-1] for line in run.stdout.splitlines() if line.strip())
    return "".join(name + "\n" for name in names)


def difference(baseline, produced, produced_name):
    lines = list(difflib.unified_diff(baseline.splitlines(keepends=True), produced.splitlines(keepends=True),
                                      fromfile="baseline", tofile=produced_name))
    shown = "".join(lines[:DIFF_LINES])
    if len(lines) > DIFF_LINES:
        shown += f"... and {len(lines) - DIFF_LINES} more lines of difference\n"
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dump", required=True, help="the dump_definitions program")
    parser.add_argument("--nm", default="nm", help="the nm reading the deliverables")
    parser.add_argument("--baselines", required=True, help="tests/published")
    parser.add_argument("--write", action="store_true", help="write the baselines from the deliverables")
    parser.add_argument("libraries", nargs="+", help="the built deliverables")
    args = parser.parse_args()

    produce = {"definitions.txt": lambda lib: definitions(args.dump, lib),
               "exports-linux.txt": lambda lib: exports(args.nm, lib)}
    failures = 0
    for baseline_name, make in produce.items():
        path = os.path.join(args.baselines, baseline_name)
        texts = [(lib, make(lib)) for lib in args.libraries]
        if args.write:
            first_lib, first = texts[0]
            for lib, text in texts[1:]:
                if text != first:
                    print(f"{baseline_name}: {lib} differs from {first_lib}; nothing written\n"
                          + difference(first, text, lib), end="")
                    failures += 1
                    break
            else:
                with open(path, "w", encoding="utf-8", newline="\n") as out:
                    out.write(first)
                print(f"wrote {path} ({first.count(chr(10))} lines)")
            continue
        try:
            with open(path, encoding="utf-8", newline="") as f:
                baseline = f.read()
        except OSError as error:
            print(f"{path}: {error.strerror}")
            failures += 1
            continue
        for lib, text in texts:
            if text == baseline:
                print(f"{baseline_name}: {os.path.basename(lib)} unchanged")
                continue
            failures += 1
            print(f"\n{baseline_name}: {lib} differs from {path}:\n" + difference(baseline, text, lib), end="")

    if failures and not args.write:
        command = " ".join([sys.executable, os.path.abspath(__file__), "--write", "--dump", args.dump,
                            "--nm", args.nm, "--baselines", os.path.abspath(args.baselines)] + args.libraries)
        print("\nWhat the deliverables publish has changed. If that is meant, write the baselines anew "
              "(from the build directory, after building):\n  " + command +
              "\nand commit the baselines' difference with the change that made it.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
