"""However a run ends, the runner removes its temporary folder and its exit
status says how the script ended: os.exit(n) / sys.exit(n) give n; SIGTERM
and SIGINT sent to the runner, and output into a pipe whose reader is gone,
end it as those signals end any program. Lua scripts on each runner given,
Python scripts on the first (unless --no-python).

    check_runner_ends.py [--no-python] ko_reascript_7 [ko_reascript_6 ...]
"""
import os
import signal
import subprocess
import sys
import tempfile

LUA = {
    "exit": "print(sim.tmpdir)\nos.exit(3)\n",
    "wait": "print(sim.tmpdir)\nio.stdout:flush()\nwhile true do end\n",
    "talk": "for i = 1, 1000000 do print('line ' .. i) end\n",
}
PYTHON = {
    "exit": "print(sim.tmpdir)\nimport sys\nsys.exit(3)\n",
    "_exit": "print(sim.tmpdir, flush=True)\nimport os\nos._exit(4)\n",
    "wait": "print(sim.tmpdir, flush=True)\nimport time\nwhile True:\n    time.sleep(1)\n",
    "talk": "for i in range(1000000):\n    print('line %d' % i)\n",
}


def run(runner, script, ending, work):
    """The run's exit status, after it ended as `ending` says; fails when its folder is left."""
    tmp = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, TMPDIR=tmp)
    with tempfile.TemporaryFile(dir=work) as err:  # (a Python script stopped by SIGINT says so at length)
        process = subprocess.Popen([runner, script], stdout=subprocess.PIPE, stderr=err, env=env)
        first = process.stdout.readline().decode().strip()
        if ending in (signal.SIGTERM, signal.SIGINT):
            assert first.startswith(tmp) and os.path.isdir(first), (first, read(err))
            process.send_signal(ending)
        process.stdout.close()  # for "talk": the reader is gone
        status = process.wait()
        left = os.listdir(tmp)
        assert not left, "left %s\n%s" % (left, read(err))
    return status


def read(file):
    file.seek(0)
    return file.read().decode(errors="replace")


def main(args):
    python = "--no-python" not in args
    runners = [a for a in args if a != "--no-python"]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        cases = []
        for n, runner in enumerate(runners):
            kinds = [("lua", LUA)] + ([("py", PYTHON)] if python and n == 0 else [])
            for suffix, scripts in kinds:
                for name, text in scripts.items():
                    path = os.path.join(work, "%s_%d.%s" % (name, n, suffix))
                    with open(path, "w") as f:
                        f.write(text)
                    scripts_cases = {
                        "exit": [(None, 3)],
                        "_exit": [(None, 4)],
                        "wait": [(signal.SIGTERM, -signal.SIGTERM), (signal.SIGINT, -signal.SIGINT)],
                        "talk": [("pipe", -signal.SIGPIPE)],
                    }[name]
                    cases += [(runner, path, ending, expected) for ending, expected in scripts_cases]
        for runner, path, ending, expected in cases:
            try:
                status = run(runner, path, ending, work)
                if status != expected:
                    failures.append("%s %s (%s): exit status %s, expected %s"
                                    % (os.path.basename(runner), os.path.basename(path), ending, status, expected))
            except AssertionError as error:
                failures.append("%s %s: %s" % (os.path.basename(runner), os.path.basename(path), error))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
