"""examples/copy_active_takes.py on three selected items with two takes each,
the second active: one copy per item on a new track, same start, one take
playing the active take's file; one undo point, refresh allowed again."""
import os
import sys

import harness

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "python")]
import korvane_orchid as ko  # noqa: E402


def source_file(item):
    """The file the item's active take plays."""
    return RPR_GetMediaSourceFileName(RPR_GetMediaItemTake_Source(RPR_GetActiveTake(item)), "", 4096)[1]


RPR_InsertTrackAtIndex(0, True)
items = []
for i in range(1, 4):
    first, second = (os.path.join(sim.tmpdir, "%s%d.wav" % (kind, i)) for kind in ("dry", "wet"))
    sim.write_tone(first, "wav", 44100, 2, 1.0, 110.0 * i, 0.5)
    sim.write_tone(second, "wav", 44100, 2, 1.0, 110.0 * i, 0.25)
    item = ko.InsertMediaTrackIdSecond(0, 0, first, 0, i * 1.5)
    take = RPR_AddTakeToMediaItem(item)
    RPR_SetMediaItemTake_Source(take, RPR_PCM_Source_CreateFromFile(second))
    RPR_SetActiveTake(take)
    RPR_SetMediaItemSelected(item, True)
    items.append(item)

text = harness.run(sys.argv[1])
assert RPR_CountTracks(0) == 2, "a new track"
copies = ko.get_track_media_item_list(0, 1)
assert len(copies) == len(items) == 3, copies
for item, copy in zip(items, copies):
    assert RPR_CountTakes(copy) == 1, "a single take"
    assert source_file(copy) == source_file(item) and "wet" in source_file(copy), source_file(copy)
    assert ko.GetMediaItemStartTimeSeconds(copy) == ko.GetMediaItemStartTimeSeconds(item), "start"
assert len(sim.undo_points()) == 1 and sim.prevent_refresh_count() == 0
assert text == "3 active takes copied to track 2\n", text
