"""Deferred code as REAPER's Python takes it: source text, run in the
script's globals once the script's own code has run, cycle after cycle, then
the atexit text. Its test looks for the line finish() prints."""

count = 0
steps = []


def step():
    global count
    count += 1
    steps.append(count)
    if count < 3:
        RPR_defer("step()")


def finish():
    assert steps == [1, 2, 3], steps
    RPR_ShowConsoleMsg("deferred 3 cycles, then atexit\n")


RPR_defer("step()")
RPR_atexit("finish()")

# text, as in REAPER: a function or nothing is refused on the spot
for wrong in (step, None, 3):
    try:
        RPR_defer(wrong)
    except TypeError as error:
        assert "source text" in str(error), error
    else:
        raise AssertionError("RPR_defer took %r" % (wrong,))

# RPR_runloop is RPR_defer under another name; a text that does not compile
# is refused when given
RPR_runloop("pass")
try:
    RPR_atexit("finish(")
except SyntaxError:
    pass
else:
    raise AssertionError("RPR_atexit took text that does not compile")

assert count == 0  # nothing deferred runs before the script's own code ends
