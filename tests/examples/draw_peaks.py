"""examples/draw_peaks.py on a selected 2 s item playing a 1 s tone, so
silence after it: a row per slice, a full bar at -6 dB (a 0.5 sine) for the
tone, none for the silence."""
import os
import sys

import harness

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "python")]
import korvane_orchid as ko  # noqa: E402

ROWS = 16

RPR_InsertTrackAtIndex(0, True)
path = os.path.join(sim.tmpdir, "tone.wav")
sim.write_tone(path, "wav", 44100, 1, 1.0, 220.0, 0.5)
item = ko.InsertMediaTrackIdSecond(0, 0, path, 0, 0.0)
RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 2.0)
RPR_SetMediaItemSelected(item, True)

lines = harness.run(sys.argv[1]).splitlines()
assert len(lines) == 1 + ROWS, "the name, then one row per slice"
assert lines[0] == "tone", lines[0]
assert lines[1] == " 0.000 s   -6.0 dB |" + "#" * 43, lines[1]
assert lines[-1].endswith("-80.0 dB |"), lines[-1]
