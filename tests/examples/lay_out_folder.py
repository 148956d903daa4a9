"""examples/lay_out_folder.py on a folder of three tones and a text file, the
dialog answered with the folder and 0.5 s, the edit cursor at 2 s: the three
files on a new track in name order, each 0.5 s after the end of the one
before; one undo point, refresh allowed again."""
import os
import sys

import harness

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "python")]
import korvane_orchid as ko  # noqa: E402

for name in ("b_snare.flac", "a_kick.wav", "c_hat.wav"):
    sim.write_tone(os.path.join(sim.tmpdir, name), name.split(".")[-1], 44100, 2, 0.75, 440.0, 0.5)
open(os.path.join(sim.tmpdir, "notes.txt"), "w").close()
RPR_SetEditCurPos(2.0, False, False)
sim.reply_user_inputs(sim.tmpdir + ",0.5")

lines = harness.run(sys.argv[1]).splitlines()
assert sim.pending_replies() == 0, "the dialog's queued answer was not taken"
assert RPR_CountTracks(0) == 1, "a new track"
items = ko.get_track_media_item_list(0, 0)
assert len(items) == 3 and len(lines) == 3, (items, lines)
expected = 2.0
for name, item, line in zip(("a_kick", "b_snare", "c_hat"), items, lines):
    assert ko.GetMediaItemName(item) == name, "name order"
    assert abs(ko.GetMediaItemStartTimeSeconds(item) - expected) < 1e-9, name
    assert line == "%s at %.2f s" % (name, expected), line
    expected = ko.GetMediaItemEndTime(item) + 0.5
assert len(sim.undo_points()) == 1 and sim.prevent_refresh_count() == 0
