"""Runs a Python ReaScript on the test host: `run_script.py script.py [args...]`.

As in REAPER, the script finds the RPR_ functions already in its globals (an
explicit `from reaper_python import *` works too), plus `sim`. Once its code
has run, the Python source text it gave RPR_defer or RPR_runloop runs in its
globals, cycle after cycle until none defers again, then the text it gave
RPR_atexit. sys.argv is the
script and its arguments; modules beside the script can be imported. An
exception ends the run with exit status 1, sys.exit(n) with n.

Output into a closed pipe (`... | head -1`) ends the script as it ends a
program that writes into one: by SIGPIPE, which the runner passes on once it
has removed the run's temporary folder (as for SIGTERM and SIGINT).
"""
import builtins
import os
import re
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

    # The script's globals, which its deferred and atexit code share.
    namespace = {name: getattr(reaper_python, name) for name in reaper_python.__all__}
    namespace.update({"__name__": "__main__", "__file__": script, "__builtins__": builtins})
    with open(script, "rb") as source:
        code = compile(source.read(), script, "exec")
    try:
        try:
            exec(code, namespace)
            reaper_python.run_deferred(namespace)
        finally:
            reaper_python.run_at_exit(namespace)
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
