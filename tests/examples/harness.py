"""Runs an example as a user runs it in REAPER: on the project the test built
with sim, with no `sim` in the example's sight. What it prints to REAPER's
console is kept for the test's checks, and shown."""
import runpy
import sys

import reaper_python


def run(path):
    """The console text of the example at path (the test's first argument)."""
    names = {name: getattr(reaper_python, name) for name in reaper_python.__all__ if name != "sim"}
    sim = reaper_python.sim
    sim.capture_console(True)
    try:
        runpy.run_path(path, init_globals=names, run_name="__main__")
    finally:
        text = sim.console()
        sim.capture_console(False)
        sys.stdout.write(text)
    return text
