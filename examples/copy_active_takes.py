"""Copies the active take of each selected item to a new item, at the same
position, on a new track at the end of the project."""
import os
import sys

# In REAPER, put korvane_orchid.py and korvane_orchid_catalogue.py beside this script; here it comes from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

sim = globals().get("sim")  # only the test host has it


def source_file(item):
    """The file the item's active take plays."""
    return RPR_GetMediaSourceFileName(RPR_GetMediaItemTake_Source(RPR_GetActiveTake(item)), "", 4096)[1]


if sim:  # the test host: three selected items with two takes each, the second active
    RPR_InsertTrackAtIndex(0, True)
    for i in range(1, 4):
        first, second = (os.path.join(sim.tmpdir, "%s%d.wav" % (kind, i)) for kind in ("dry", "wet"))
        sim.write_tone(first, "wav", 44100, 2, 1.0, 110.0 * i, 0.5)
        sim.write_tone(second, "wav", 44100, 2, 1.0, 110.0 * i, 0.25)
        item = ko.InsertMediaTrackIdSecond(0, 0, first, 0, i * 1.5)
        take = RPR_AddTakeToMediaItem(item)
        RPR_SetMediaItemTake_Source(take, RPR_PCM_Source_CreateFromFile(second))
        RPR_SetActiveTake(take)
        RPR_SetMediaItemSelected(item, True)

items = ko.get_selected_media_item_list(0)  # gathered first: the copies are added while we go
if items:
    RPR_Undo_BeginBlock()
    RPR_PreventUIRefresh(1)
    index = RPR_CountTracks(0)
    RPR_InsertTrackAtIndex(index, True)
    for item in items:
        ko.SetMediaItemActiveTakeCopy(item, index, ko.GetMediaItemStartTimeSeconds(item))
    RPR_PreventUIRefresh(-1)
    RPR_UpdateArrange()
    RPR_Undo_EndBlock("Copy active takes to a new track", -1)
    RPR_ShowConsoleMsg("%d active takes copied to track %d\n" % (len(items), index + 1))

if sim:  # one copy per item on the new track: same start, one take playing the active take's file
    copies = ko.get_track_media_item_list(0, index)
    assert len(copies) == len(items) == 3, copies
    for item, copy in zip(items, copies):
        assert RPR_CountTakes(copy) == 1, "a single take"
        assert source_file(copy) == source_file(item) and "wet" in source_file(copy), source_file(copy)
        assert ko.GetMediaItemStartTimeSeconds(copy) == ko.GetMediaItemStartTimeSeconds(item), "start"
    assert len(sim.undo_points()) == 1 and sim.prevent_refresh_count() == 0
