"""What the Python test scripts share: eq names what differs. The runner,
as REAPER does, puts the script's own folder first on sys.path."""


def eq(actual, expected, label):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (label, expected, actual))
