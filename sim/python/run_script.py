"""Runs a Python ReaScript on the test host: `run_script.py script.py [args...]`.

As in REAPER, the script finds the RPR_ functions already in its globals (an
explicit `from reaper_python import *` works too), plus `sim`. sys.argv is the
script and its arguments; modules beside the script can be imported. An
exception ends the run with exit status 1, sys.exit(n) with n.

Output into a closed pipe (`... | head -1`) ends the script as it ends a
program that writes into one: by SIGPIPE, which the runner passes on once it
has removed the run's temporary folder (as for SIGTERM and SIGINT).
"""
import os
import re
import runpy
import signal
import sys


def main():
    if len(sys.argv) < 2:
        sys.stderr.write("usage: run_script.py script.py [args...]\n")
        return 2
    if hasattr(signal, "SIGPIPE"):
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # Python ignores it, and would carry on
    script = os.path.abspath(sys.argv[1])
    sys.argv = sys.argv[1:]
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path[0] = os.path.dirname(script)
    if here not in sys.path:
        sys.path.insert(1, here)

    import reaper_python

    names = {name: getattr(reaper_python, name) for name in reaper_python.__all__}
    try:
        runpy.run_path(script, init_globals=names, run_name="__main__")
    except NameError as error:
        # a REAPER function the test host lacks, named as such
        name = getattr(error, "name", None)
        if name is None:
            match = re.search(r"name '(\w+)' is not defined", str(error))
            name = match.group(1) if match else ""
        if name.startswith("RPR_"):
            raise reaper_python.MissingFunction(name) from error
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
