"""examples/normalise_selected.py on three tones at different levels, the
first two selected: each selected peak lands at -1 dB, the other item is
untouched; one undo point, refresh allowed again."""
import os
import sys

import harness

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "python")]
import korvane_orchid as ko  # noqa: E402

TARGET_DB = -1.0

RPR_InsertTrackAtIndex(0, True)
for i, amplitude in enumerate([0.5, 0.1, 0.9]):
    path = os.path.join(sim.tmpdir, "tone%d.wav" % (i + 1))
    sim.write_tone(path, "wav", 44100, 1, 1.0, 220.0 * (i + 1), amplitude)
    item = ko.InsertMediaTrackIdSecond(0, 0, path, 0, i * 2.0)
    RPR_SetMediaItemSelected(item, i < 2)

text = harness.run(sys.argv[1])
selected = ko.get_selected_media_item_list(0)
for item in ko.get_media_item_list(0):
    volume = ko.GetMediaItemVolume(item)
    if item in selected:
        peak = max(max(p.max_peak, p.min_peak) for p in ko.peaks(item))
        assert abs(volume + peak - TARGET_DB) < 0.01, volume
    else:
        assert volume == 0, "unselected item changed"
assert len(text.splitlines()) == 2, "a line per selected item"
points = sim.undo_points()
assert len(points) == 1 and "Normalise" in points[0][0], points
assert sim.prevent_refresh_count() == 0, "UI refresh allowed again"
