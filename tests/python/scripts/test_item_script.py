"""A Python item script on the test host: undo block, a dialog answered by
the test, item and track parameters, and a function the host lacks."""
import reaper_python

from checks import eq


sim.reset()
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
for i in range(3):
    item = RPR_AddMediaItemToTrack(track)
    RPR_SetMediaItemInfo_Value(item, "D_POSITION", float(i))
    RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 0.5)
    RPR_SetMediaItemSelected(item, True)
sim.reply_user_inputs("0.5,-3")

# the script
ok, _, _, _, csv, _ = RPR_GetUserInputs("Volume", 2, "Factor,Track pan x 10", "1,0", 512)
if ok:
    factor, pan = (float(v) for v in csv.split(","))
    RPR_Undo_BeginBlock()
    RPR_PreventUIRefresh(1)
    for i in range(RPR_CountSelectedMediaItems(0)):
        item = RPR_GetSelectedMediaItem(0, i)
        RPR_SetMediaItemInfo_Value(item, "D_VOL", RPR_GetMediaItemInfo_Value(item, "D_VOL") * factor)
    RPR_SetMediaTrackInfo_Value(RPR_GetMediaItemTrack(RPR_GetSelectedMediaItem(0, 0)), "D_PAN", pan / 10)
    RPR_PreventUIRefresh(-1)
    RPR_Undo_EndBlock("Scale item volume", -1)

# checks
for i in range(3):
    eq(RPR_GetMediaItemInfo_Value(RPR_GetMediaItem(0, i), "D_VOL"), 0.5, "volume %d" % i)
eq(RPR_GetMediaTrackInfo_Value(track, "D_PAN"), -0.3, "track pan")
eq(RPR_GetMediaTrackInfo_Value(track, "I_NCHAN"), 2.0, "a new track's channels")
eq(sim.undo_points(), [("Scale item volume", -1)], "undo point")
eq(RPR_GetUserInputs("Again", 1, "x", "7", 512)[0], False, "nothing queued: cancelled")
eq(RPR_GetSet_LoopTimeRange2(0, True, False, 2.0, 1.0, False)[3:5], (1.0, 2.0), "a time selection, ordered")
eq(RPR_TimeMap_QNToTime(2.0), 1.0, "two beats at 120")

for call in (lambda: reaper_python.RPR_Undo_CanUndo2(0), lambda: RPR_Main_OnCommand(1, 0)):
    try:
        call()
    except NotImplementedError as error:
        assert "the test host lacks" in str(error), error
    else:
        raise AssertionError("an unmodelled request went through")
