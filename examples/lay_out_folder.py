"""Lays out the audio files of a folder on the first selected track (or on a
new track), in name order from the edit cursor, with a gap between them."""
import os
import sys

# In REAPER, put the .py files of the repository's python/ beside this script;
# here they come from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

DEFAULT_FOLDER = os.path.expanduser("~/Music")
DEFAULT_INTERVAL = 1.0  # seconds after the end of each item
AUDIO = (".wav", ".flac", ".mp3", ".ogg", ".aif", ".aiff")

answer = RPR_GetUserInputs("Lay out a folder", 2, "Folder,Interval (seconds)",
                           "%s,%g" % (DEFAULT_FOLDER, DEFAULT_INTERVAL), 4096)
if answer[0]:
    folder, _, interval = answer[4].rpartition(",")
    try:
        interval = float(interval)
    except ValueError:
        interval = DEFAULT_INTERVAL
    paths = sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.lower().endswith(AUDIO))

    start = RPR_GetCursorPosition()
    RPR_Undo_BeginBlock()
    RPR_PreventUIRefresh(1)
    if RPR_CountSelectedTracks(0) == 0:
        RPR_InsertTrackAtIndex(RPR_CountTracks(0), True)
        track = RPR_GetTrack(0, RPR_CountTracks(0) - 1)
    else:
        track = RPR_GetSelectedTrack(0, 0)
    items = ko.insert_media_items(track, paths, start, interval)
    code = ko.last_error()  # 42: some file gave no item
    RPR_PreventUIRefresh(-1)
    RPR_UpdateArrange()
    RPR_Undo_EndBlock("Lay out " + folder, -1)

    # The answer is not one entry per path: a path that names no file has no
    # entry, and a file REAPER did not insert leaves None. So each item tells
    # its own name.
    inserted = [item for item in items if item]
    for item in inserted:
        RPR_ShowConsoleMsg("%s at %.2f s\n" % (ko.GetMediaItemName(item), ko.GetMediaItemStartTimeSeconds(item)))
    if len(inserted) < len(paths):
        RPR_ShowConsoleMsg("%d of %d files not inserted (code %d)\n" % (len(paths) - len(inserted), len(paths), code))
