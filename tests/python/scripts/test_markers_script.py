"""Markers, regions, the arrange view and the mouse from a Python ReaScript:
RPR_ functions in REAPER's Python calling convention."""

from checks import eq


# A script that marks every second from the edit cursor to the end of a
# four-second item, then a region over the item.
sim.reset()
RPR_InsertTrackAtIndex(0, True)
item = RPR_AddMediaItemToTrack(RPR_GetTrack(0, 0))
RPR_SetMediaItemInfo_Value(item, "D_POSITION", 1.0)
RPR_SetMediaItemInfo_Value(item, "D_LENGTH", 4.0)
RPR_SetEditCurPos(2.0, False, False)

position = RPR_GetCursorPosition()
end = RPR_GetMediaItemInfo_Value(item, "D_POSITION") + RPR_GetMediaItemInfo_Value(item, "D_LENGTH")
numbers = []
while position < end:
    numbers.append(RPR_AddProjectMarker(0, False, position, 0.0, "beat", -1))
    position += 1.0
numbers.append(RPR_AddProjectMarker2(0, True, 1.0, end, "item", -1, 0))
eq(numbers, [1, 2, 3, 1], "markers and the region number apart")

eq(RPR_CountProjectMarkers(0, 0, 0), (4, 0, 3, 1), "total, then the arguments with the counts")
entries = []
for idx in range(5):
    retval, _, _, isrgn, pos, rgnend, _, number, color = RPR_EnumProjectMarkers3(0, idx, False, 0.0, 0.0, 0, 0, 0)
    if retval == 0:
        break
    entries.append((isrgn, pos, rgnend, number, color))
eq(entries, [(True, 1.0, 5.0, 1, 0), (False, 2.0, 0.0, 1, 0), (False, 3.0, 0.0, 2, 0), (False, 4.0, 0.0, 3, 0)],
   "the region first, by position")
eq(RPR_GetLastMarkerAndCurRegion(0, 3.5, 0, 0), (0, 3.5, 2, 0), "last marker and current region")

# Edits by number and by index; None for a name is taken as none given.
eq(RPR_SetProjectMarker(2, False, 4.5, 0.0, None), True, "marker 2 moved")
eq(RPR_EnumProjectMarkers2(0, 3, False, 0.0, 0.0, 0, 0)[4:6], (4.5, 0.0), "now last")
eq(RPR_AddProjectMarker(0, False, 0.25, 0.0, None, 9), 9, "a marker without a name")
eq(RPR_DeleteProjectMarker(0, 1, True), True, "region deleted")
eq(RPR_DeleteProjectMarkerByIndex(0, 0), True, "marker 9 deleted")
eq(RPR_CountProjectMarkers(0, 0, 0)[0], 3, "three markers left")
RPR_GoToMarker(0, 3, False)
eq(RPR_GetCursorPosition(), 4.0, "at marker 3")

# The arrange view and the zoom.
eq(RPR_GetSet_ArrangeView2(0, False, 0, 0, 0.0, 0.0), (0, False, 0, 0, 0.0, 10.0), "a new tab's view")
RPR_GetSet_ArrangeView2(0, True, 0, 0, 30.0, 35.0)
eq(RPR_GetSet_ArrangeView2(0, False, 0, 0, 0.0, 0.0)[4:], (30.0, 35.0), "the view set")
eq(RPR_GetHZoomLevel(), 200.0, "1000 pixels over 5 seconds")

# The mouse.
eq(RPR_GetMousePosition(0, 0), (0, 0), "nowhere yet")
sim.set_mouse_position(12, 34)
eq(RPR_GetMousePosition(0, 0), (12, 34), "where the test put it")
