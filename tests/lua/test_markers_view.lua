-- The arrange view as scripts read and set it, the zoom that follows from
-- it, and the mouse position a test sets.
local t = require("testlib")

t.fresh()
local start, stop = reaper.GetSet_ArrangeView2(0, false, 0, 0, 0, 0)
t.eq(start, 0, "a new tab shows from 0")
t.eq(stop, 10, "to 10 seconds")
t.eq(reaper.GetHZoomLevel(), 100, "1000 pixels over 10 seconds")

-- Setting a range, whole or at pixels, then reading it whole and at pixels.
local views = {
  { set = { 0, 0, 20, 40 }, whole = { 20, 40 }, zoom = 50, label = "whole view set" },
  { set = { 0, 0, 40, 20 }, whole = { 20, 40 }, zoom = 50, label = "a reversed range changes nothing" },
  { set = { 0, 0, 5, 5 }, whole = { 20, 40 }, zoom = 50, label = "an empty range changes nothing" },
  { set = { 500, 1000, 10, 12 }, whole = { 8, 12 }, zoom = 250, label = "times at pixels 500 to 1000" },
  { set = { 100, 300, 1, 2 }, whole = { 0.5, 5.5 }, zoom = 200, label = "times at pixels 100 to 300" },
  { set = { 300, 100, 0, 1 }, whole = { 0.5, 5.5 }, zoom = 200, label = "pixels backwards change nothing" },
}
for _, v in ipairs(views) do
  reaper.GetSet_ArrangeView2(0, true, v.set[1], v.set[2], v.set[3], v.set[4])
  start, stop = reaper.GetSet_ArrangeView2(0, false, 0, 0, 0, 0)
  t.near(start, v.whole[1], v.label .. ": start")
  t.near(stop, v.whole[2], v.label .. ": end")
  t.near(reaper.GetHZoomLevel(), v.zoom, v.label .. ": pixels per second")
  -- the middle pixel of the view is at the middle time
  start, stop = reaper.GetSet_ArrangeView2(0, false, 500, 1000, 0, 0)
  t.near(start, (v.whole[1] + v.whole[2]) / 2, v.label .. ": time at pixel 500")
  t.near(stop, v.whole[2], v.label .. ": time at pixel 1000")
end

-- Each tab has its own view; the zoom is the active tab's.
local other = sim.add_project()
reaper.GetSet_ArrangeView2(other, true, 0, 0, 0, 100)
start, stop = reaper.GetSet_ArrangeView2(other, false, 0, 0, 0, 0)
t.eq(stop, 100, "the other tab's view")
t.near(reaper.GetHZoomLevel(), 200, "the active tab's zoom")
sim.activate_project(other)
t.eq(reaper.GetHZoomLevel(), 10, "the other tab's zoom once active")
sim.close_project(other)
start, stop = reaper.GetSet_ArrangeView2(other, false, 0, 0, 7, 8)
t.eq(start, 7, "a closed tab leaves what was given")
t.eq(stop, 8, "a closed tab leaves what was given")

-- The mouse: where the test put it.
local x, y = reaper.GetMousePosition()
t.eq(x, 0, "x before any is set")
t.eq(y, 0, "y before any is set")
sim.set_mouse_position(640, -20)
x, y = reaper.GetMousePosition()
t.eq(x, 640, "x")
t.eq(y, -20, "y, off the top of the screen")

sim.reset()
t.eq(select(2, reaper.GetSet_ArrangeView2(0, false, 0, 0, 0, 0)), 10, "a reset tab shows 10 seconds")
t.eq(select(1, reaper.GetMousePosition()), 0, "a reset puts the mouse back")
