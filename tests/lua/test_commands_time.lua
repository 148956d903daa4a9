-- Named commands (a name an extension registered: tests/cpp), the edit cursor moved by an amount, the tempo and time
-- signature at a time, undo points in a named tab.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "?.lua;" .. package.path
local t = require("testlib")

t.fresh(1)
local cases = {
  { "_SWS_ABOUT", 0, "a command nobody registered" },
  { "40289", 40289, "a native action the host models" },
  { "40001", 40001, "another" },
  { "41999", 0, "a native action the host does not model" },
  { "40289x", 0, "not a number" },
  { "", 0, "nothing" },
}
for _, c in ipairs(cases) do t.eq(reaper.NamedCommandLookup(c[1]), c[2], c[3]) end

-- the edit cursor moved by an amount; with dosel the time selection spans the move
local moves = {
  { 2, 1.5, false, 3.5, { 0, 0 }, "forward" },
  { 2, -0.5, false, 1.5, { 0, 0 }, "back" },
  { 1, -3, false, 0, { 0, 0 }, "not before the start" },
  { 2, 1, true, 3, { 2, 3 }, "selecting forward" },
  { 4, -1.5, true, 2.5, { 2.5, 4 }, "selecting back" },
}
for _, m in ipairs(moves) do
  t.fresh(1)
  reaper.SetEditCurPos(m[1], false, false)
  reaper.MoveEditCursor(m[2], m[3])
  t.eq(reaper.GetCursorPosition(), m[4], m[6])
  local from, to = reaper.GetSet_LoopTimeRange(false, false, 0, 0, false)
  t.eq(from, m[5][1], m[6] .. ": selection start")
  t.eq(to, m[5][2], m[6] .. ": selection end")
end

-- the tempo a script divides its beats by, and the time signature
sim.set_tempo(0, 96)
t.eq(reaper.TimeMap2_GetDividedBpmAtTime(0, 12), 96, "the tab's tempo")
t.eq(reaper.TimeMap_GetDividedBpmAtTime(3), 96, "the active tab's")
local num, denom, tempo = reaper.TimeMap_GetTimeSigAtTime(0, 7)
t.eq(num .. "/" .. denom, "4/4", "four four")
t.eq(tempo, 96, "and the tempo")

-- undo points made in a named tab
t.fresh(1)
reaper.Undo_OnStateChange2(0, "Rename things")
reaper.Undo_OnStateChangeEx2(0, "Move things", 4, -1)
local points = sim.undo_points()
t.eq(#points, 2, "two undo points")

-- a tooltip a script shows over the mouse, then hides
reaper.TrackCtl_SetToolTip("Volume: -3 dB", 120, 80, true)
local text, x, y = sim.tooltip()
t.eq(text .. " at " .. x .. "," .. y, "Volume: -3 dB at 120,80", "shown where asked")
reaper.TrackCtl_SetToolTip("", 0, 0, false)
t.eq((sim.tooltip()), "", "hidden")
