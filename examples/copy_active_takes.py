"""Copies the active take of each selected item to a new item, at the same
position, on a new track at the end of the project."""
import os
import sys

# In REAPER, put the .py files of the repository's python/ beside this script;
# here they come from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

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
else:
    RPR_ShowConsoleMsg("Select the items whose active takes to copy first.\n")
