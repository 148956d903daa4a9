"""Project tabs and the sim controls from Python: calls act on the tab they
name; handles pass between sim and RPR_ functions."""
import os

from checks import eq


sim.reset()
three = os.path.join(sim.tmpdir, "three.wav")
assert sim.write_tone(three, "wav", 44100, 2, 3.0, 440.0, 0.5)
front = RPR_EnumProjects(-1, "", 512)[0]
eq(sim.active_project(), front, "the same text for the same tab")
back = sim.add_project()
eq(RPR_EnumProjects(1, "", 512), (back, 1, "", 512), "the second tab, unsaved")
eq(RPR_ValidatePtr2(0, back, "ReaProject*"), True, "a live tab")

RPR_SelectProjectInstance(back)
RPR_InsertTrackAtIndex(0, True)
RPR_SelectProjectInstance(front)
eq(sim.set_frame_rate(back, 24), True, "frame rate")

item = RPR_KO_InsertMediaTrackIdSecond(back, 0, three, 0, 4.0)
eq(sim.error_code(), 0, "insertion in a background tab")
eq(RPR_GetItemProjectContext(item), back, "in the named tab")
eq(RPR_GetMediaItemInfo_Value(item, "D_POSITION"), 4.0, "where asked")
eq(RPR_KO_GetMediaItemStartTimeFrame(item), 96, "frames at the tab's own rate")
eq(RPR_CountMediaItems(front), 0, "nothing in the active tab")
eq(sim.active_project(), front, "still active")

before = sim.digest()
eq(RPR_KO_InsertMediaTrackIdSecond(back, 0, os.path.join(sim.tmpdir, "missing.wav"), 0, 1.0),
   "(MediaItem*)0x0000000000000000", "nothing for a missing file")
eq(sim.digest(), before, "a failed insertion leaves no trace")

eq(sim.close_project(back), True, "closed")
eq(RPR_KO_GetMediaVolume(back, 0, 0)[2], 0.0, "a closed tab")
eq(sim.error_code(), 20, "project not found")
eq(sim.close_project(back), False, "already closed")
