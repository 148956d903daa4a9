"""A Python ReaScript over FX chains: a chain filled by the test, effects
found and added by name, parameters with their ranges through out-values,
and the last touched parameter, in REAPER's Python calling convention."""

from checks import eq


sim.reset()
RPR_InsertTrackAtIndex(0, True)
track = RPR_GetTrack(0, 0)
item = RPR_AddMediaItemToTrack(track)
take = RPR_AddTakeToMediaItem(item)

eq(sim.add_fx(track, "VST: ReaComp (Cockos)", ["Ratio", ("Threshold", -6.0, -60.0, 0.0)]), 0, "a compressor")
eq(sim.add_fx(track, "VST: ReaTune (Cockos)", ["Correction"], input=True), 0, "an input effect")
eq(sim.add_fx(take, "VST: ReaPitch (Cockos)", [("Shift", 0.0, -24.0, 24.0)]), 0, "a take effect")

eq(RPR_TrackFX_GetFXName(track, 0, "", 64), (True, track, 0, "VST: ReaComp (Cockos)", 64), "name and its buffer")
eq(RPR_TrackFX_GetFXName(track, 0x1000000, "", 64)[3], "VST: ReaTune (Cockos)", "input effect name")
eq(RPR_TrackFX_GetParam(track, 0, 1, 0, 0), (-6.0, track, 0, 1, -60.0, 0.0), "value, then the range out-values")
eq(RPR_TrackFX_GetParamName(track, 0, 1, "", 64)[4], "Threshold", "parameter name")

# find or add: the compressor is found, a limiter added after it, a gate put first
eq(RPR_TrackFX_AddByName(track, "ReaComp", False, 1), 0, "found")
eq(RPR_TrackFX_AddByName(track, "ReaLimit", False, 1), 1, "added")
eq(RPR_TrackFX_AddByName(track, "ReaGate", False, -1000), 0, "put first")
eq(RPR_TrackFX_GetCount(track), 3, "three effects")
eq(RPR_TrackFX_GetRecCount(track), 1, "one input effect")

# a threshold at half its range, read back as a value
eq(RPR_TrackFX_SetParamNormalized(track, 1, 1, 0.5), True, "set normalized")
eq(RPR_TrackFX_GetParam(track, 1, 1, 0, 0)[0], -30.0, "half of -60 to 0")
eq(RPR_GetLastTouchedFX(0, 0, 0), (True, 1, 1, 1), "track 1, effect 1, parameter 1")

eq(RPR_TakeFX_SetParam(take, 0, 0, 30.0), True, "set beyond the range")
eq(RPR_TakeFX_GetParam(take, 0, 0, 0, 0)[0], 24.0, "kept within it")
eq(RPR_GetLastTouchedFX(0, 0, 0), (True, (1 << 16) | 1, 0, 0), "item 1 on track 1, take 0, effect 0")

RPR_TakeFX_SetEnabled(take, 0, False)
eq(RPR_TakeFX_GetEnabled(take, 0), False, "bypassed")
eq(RPR_TakeFX_Delete(take, 0), True, "deleted")
eq(RPR_TakeFX_GetCount(take), 0, "none left")
eq(RPR_GetLastTouchedFX(0, 0, 0)[0], False, "the touched effect went")
eq(RPR_TrackFX_GetFXName("(MediaTrack*)0x0000000000000000", 0, "", 64)[0], False, "a null track")
