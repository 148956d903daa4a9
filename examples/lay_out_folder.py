"""Lays out the audio files of a folder on the first selected track (or on a
new track), in name order from the edit cursor, with a gap between them."""
import os
import sys

# In REAPER, put korvane_orchid.py and korvane_orchid_catalogue.py beside this script; here it comes from the repository.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "python")]
import korvane_orchid as ko  # noqa: E402

DEFAULT_FOLDER = os.path.expanduser("~/Music")
DEFAULT_INTERVAL = 1.0  # seconds after the end of each item
AUDIO = (".wav", ".flac", ".mp3", ".ogg", ".aif", ".aiff")
sim = globals().get("sim")  # only the test host has it

if sim:  # the test host: a folder of tones and a text file, and the dialog's answer
    for name in ("b_snare.flac", "a_kick.wav", "c_hat.wav"):
        sim.write_tone(os.path.join(sim.tmpdir, name), name.split(".")[-1], 44100, 2, 0.75, 440.0, 0.5)
    open(os.path.join(sim.tmpdir, "notes.txt"), "w").close()
    RPR_SetEditCurPos(2.0, False, False)
    sim.reply_user_inputs(sim.tmpdir + ",0.5")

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

    if sim:  # three files in name order, each interval after the end of the one before
        assert len(paths) == 3 and len(items) == 3, (paths, items)
        expected = start
        for path, item in zip(paths, items):
            assert ko.GetMediaItemName(item) == os.path.splitext(os.path.basename(path))[0], "name order"
            assert abs(ko.GetMediaItemStartTimeSeconds(item) - expected) < 1e-9, path
            expected = ko.GetMediaItemEndTime(item) + interval
        assert len(sim.undo_points()) == 1 and sim.prevent_refresh_count() == 0
elif sim:
    raise AssertionError("the dialog's queued answer was not taken")
