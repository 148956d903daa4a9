-- Where the cursor stands among markers and regions: the last marker and the
-- current region at a time, and going to a marker or a region.
local t = require("testlib")

t.fresh()
-- enumeration order: 0 M1@1, 1 R1@2-6, 2 M5@3, 3 R2@4-5, 4 M2@6, 5 R3@8-9
reaper.AddProjectMarker(0, false, 6, 0, "C", 2)
reaper.AddProjectMarker(0, false, 1, 0, "A", 1)
reaper.AddProjectMarker(0, false, 3, 0, "B", 5)
reaper.AddProjectMarker(0, true, 2, 6, "Song", 1)
reaper.AddProjectMarker(0, true, 4, 5, "Bridge", 2)
reaper.AddProjectMarker(0, true, 8, 9, "Tag", 3)

local at = {
  { 0, -1, -1, "before everything" },
  { 1, 0, -1, "on the first marker" },
  { 2, 0, 1, "on a region's start" },
  { 3.5, 2, 1, "inside one region" },
  { 4.5, 2, 3, "inside two: the later one" },
  { 5, 2, 1, "on the inner one's end" },
  { 6, 4, -1, "on a marker at a region's end" },
  { 7, 4, -1, "between regions" },
  { 8.5, 4, 5, "in the last region" },
  { 100, 4, -1, "after everything" },
}
for _, c in ipairs(at) do
  local marker, region = reaper.GetLastMarkerAndCurRegion(0, c[1])
  t.eq(marker, c[2], c[4] .. ": marker index")
  t.eq(region, c[3], c[4] .. ": region index")
end

-- GoToMarker and GoToRegion: by place on the timeline from 1, or by number.
local goes = {
  { "GoToMarker", 1, true, 1, "first marker on the timeline" },
  { "GoToMarker", 3, true, 6, "third marker on the timeline" },
  { "GoToMarker", 5, false, 3, "marker numbered 5" },
  { "GoToMarker", 2, false, 6, "marker numbered 2" },
  { "GoToMarker", 4, true, nil, "no fourth marker" },
  { "GoToMarker", 3, false, nil, "no marker numbered 3" },
  { "GoToMarker", 0, true, nil, "timeline order counts from 1" },
  { "GoToRegion", 2, true, 4, "second region on the timeline" },
  { "GoToRegion", 3, false, 8, "region numbered 3" },
  { "GoToRegion", 4, false, nil, "no region numbered 4" },
}
for _, g in ipairs(goes) do
  reaper.SetEditCurPos(50, false, false)
  reaper[g[1]](0, g[2], g[3])
  t.eq(reaper.GetCursorPosition(), g[4] or 50, g[5])
end

-- While playing, the play position goes along.
sim.set_transport(1, 0)
reaper.GoToMarker(0, 2, true)
t.eq(reaper.GetPlayPosition(), 3, "playing: play position at the marker")
sim.set_transport(0, 0)

-- Another tab's markers move that tab's cursor only.
local other = sim.add_project()
reaper.AddProjectMarker(other, false, 7.5, 0, "", -1)
reaper.SetEditCurPos(0, false, false)
reaper.GoToMarker(other, 1, true)
t.eq(reaper.GetCursorPositionEx(other), 7.5, "the other tab's cursor")
t.eq(reaper.GetCursorPosition(), 0, "the active tab's cursor stays")
local marker, region = reaper.GetLastMarkerAndCurRegion(other, 8)
t.eq(marker, 0, "the other tab's marker")
t.eq(region, -1, "the other tab has no region")

-- A closed tab answers nothing and moves nothing.
sim.close_project(other)
marker, region = reaper.GetLastMarkerAndCurRegion(other, 8)
t.eq(marker, -1, "closed tab: marker")
t.eq(region, -1, "closed tab: region")
reaper.GoToMarker(other, 1, true)
reaper.GoToRegion(other, 1, true)
t.eq(reaper.GetCursorPosition(), 0, "closed tab: nothing moves")
