-- Calls act on the project tab they name, whichever tab is active; a failed
-- insertion leaves no trace.
local t = require "testlib"

-- The active tab with one item; a background tab with two tracks and an
-- item ending at 3 s.
local function tabs()
  t.fresh(1)
  t.item(0, 0, "stereo", 5.0)
  local front = reaper.EnumProjects(-1)
  local back = sim.add_project()
  reaper.SelectProjectInstance(back)
  reaper.InsertTrackAtIndex(0, true)
  reaper.InsertTrackAtIndex(1, true)
  t.item(1, 1.0, "stereo", 2.0)
  reaper.SelectProjectInstance(front)
  reaper.SetEditCurPos2(back, 0.5, false, false)
  return front, back
end

-- Insertion into a track of the background tab: the item lands there, at the
-- place asked, and the active tab is untouched and still active.
local front, back = tabs()
local before = sim.digest()
local file = t.file("three")
local item = reaper.KO_InsertMediaTrackIdSecond(back, 0, file, 0, 4.0)
t.code(0, "insertion in a background tab")
t.truthy(item, "the new item")
t.eq(reaper.GetItemProjectContext(item), back, "in the track's own project")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_POSITION"), 4.0, "where asked")
t.eq(reaper.EnumProjects(-1), front, "the active tab stays active")
t.eq(reaper.CountMediaItems(front), 1, "nothing added to the active tab")
t.eq(reaper.GetCursorPositionEx(front), 0, "the active tab's cursor is untouched")

-- From the end of the background tab, by handle and in frames.
item = reaper.KO_InsertMediaTrackItemFrame(reaper.GetTrack(back, 1), file, 1, 15)
t.eq(reaper.GetItemProjectContext(item), back, "frames: the track's own project")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_POSITION"), 7.5, "frames from that tab's end")
t.eq(reaper.EnumProjects(-1), front, "still the same active tab")

-- The cursor from the end of a background tab counts from that tab's end and
-- moves only its cursor.
front, back = tabs()
local pos = reaper.KO_SetPlayCursorPosition(back, 1, -1.0)
t.eq(pos, 2.0, "one second before the background tab's end")
t.eq(reaper.GetCursorPositionEx(back), 2.0, "its cursor moved")
t.eq(reaper.GetCursorPositionEx(front), 0, "the active tab's cursor did not")
local frame = reaper.KO_SetPlayCursorPositionFrame(back, 1, 30)
t.eq(frame, 120, "frames from the background tab's end")
t.eq(reaper.GetCursorPositionEx(front), 0, "the active tab's cursor still did not move")
-- the active tab keeps the host's own move to the end
pos = reaper.KO_SetPlayCursorPosition(front, 1, -1.0)
t.eq(pos, 4.0, "from the active tab's end")

-- A host that refuses the switch refuses the insertion before anything changes.
front, back = tabs()
before = sim.digest()
sim.refuse_project_switch(true)
t.eq(reaper.KO_InsertMediaTrackIdSecond(back, 0, file, 0, 4.0), nil, "switch refused")
t.code(14, "switch refused")
t.eq(sim.digest(), before, "nothing changed")
sim.refuse_project_switch(false)

-- Nothing inserted (a missing file, a directory): null, the cursor back where
-- it was, and the selections as they were.
for _, path in ipairs({ sim.tmpdir .. "/missing.wav", sim.tmpdir }) do
  front, back = tabs()
  reaper.SetEditCurPos2(front, 1.25, false, false)
  before = sim.digest()
  t.eq(reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, 3.0), nil, "nothing inserted from " .. path)
  t.code(11, "nothing inserted")
  t.eq(sim.digest(), before, "no trace of a failed insertion")
  t.eq(reaper.KO_InsertMediaTrackIdFrame(back, 1, path, 1, 30), nil, "nothing inserted in the background")
  t.eq(sim.digest(), before, "no trace in the background tab")
end

-- An item the host will not let us name is taken away again; a failed
-- insertion while the transport plays leaves the play position too.
front, back = tabs()
before = sim.digest()
sim.refuse_param("P_NAME", true)
t.eq(reaper.KO_InsertMediaTrackIdSecond(0, 0, file, 0, 3.0), nil, "naming refused")
t.code(14, "naming refused")
t.eq(sim.digest(), before, "the unnamed item is gone again")
sim.refuse_param("P_NAME", false)
sim.set_transport(1, 2.5)
before = sim.digest()
t.eq(reaper.KO_InsertMediaTrackIdSecond(0, 0, sim.tmpdir .. "/missing.wav", 0, 3.0), nil, "nothing while playing")
t.eq(sim.digest(), before, "play position and cursor as they were")
