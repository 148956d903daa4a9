-- Project markers and regions as scripts list and edit them: numbers apart
-- from enumeration indices, position order, edits by number and by index.
local t = require("testlib")

-- Every marker and region of the active tab, in enumeration order, as text:
-- "M1@2:Verse" for marker 1 at 2 s named Verse, "R2@1-4:Intro" for a region.
local function listing(proj)
  local out = {}
  local i = 0
  while true do
    local retval, isrgn, pos, rgnend, name, number = reaper.EnumProjectMarkers2(proj or 0, i)
    if retval == 0 then break end
    t.eq(retval, i + 1, "EnumProjectMarkers answers the next index")
    out[#out + 1] = isrgn and string.format("R%d@%g-%g:%s", number, pos, rgnend, name)
      or string.format("M%d@%g:%s", number, pos, name)
    i = i + 1
  end
  return table.concat(out, " ")
end

-- Numbering: markers and regions count apart, -1 takes the lowest free
-- number, a region's number in use is replaced, a marker may share one.
t.fresh()
local adds = {
  { false, 5, 0, "E", -1, 1 },
  { true, 1, 4, "Intro", -1, 1 },
  { false, 2, 0, "B", -1, 2 },
  { false, 3, 0, "C", 7, 7 },
  { true, 6, 3, "Swap", -1, 2 }, -- ends given backwards
  { true, 8, 9, "Taken", 1, 3 },
  { false, 4, 0, "Twin", 2, 2 },
  { false, 0.5, 0, "Fill", -1, 3 },
}
for i, a in ipairs(adds) do
  t.eq(reaper.AddProjectMarker(0, a[1], a[2], a[3], a[4], a[5]), a[6], "number of add " .. i)
end
t.eq(listing(), "M3@0.5:Fill R1@1-4:Intro M2@2:B M7@3:C R2@3-6:Swap M2@4:Twin M1@5:E R3@8-9:Taken",
  "by position, a marker before a region at one position")
local total, markers, regions = reaper.CountProjectMarkers(0)
t.eq(total, 8, "total")
t.eq(markers, 5, "markers")
t.eq(regions, 3, "regions")
t.eq(reaper.EnumProjectMarkers(8), 0, "0 past the end")
t.eq(reaper.EnumProjectMarkers(-1), 0, "0 before the start")

-- Colours come back from EnumProjectMarkers3; 0 is the default colour.
local red = reaper.ColorToNative(255, 0, 0) | 0x1000000
t.eq(reaper.AddProjectMarker2(0, false, 10, 0, "Red", -1, red), 4, "marker with a colour")
local _, _, _, _, _, number, color = reaper.EnumProjectMarkers3(0, 8)
t.eq(number, 4, "its number")
t.eq(color, red, "its colour")
t.eq(select(7, reaper.EnumProjectMarkers3(0, 0)), 0, "default colour")

-- Edits by number: the first in enumeration order where markers share one;
-- an empty name keeps the name unless flags&1; colour 0 keeps the colour.
local edits = {
  { "SetProjectMarker", { 2, false, 9.5, 0, "" }, true, "M2@9.5:B", "empty name keeps the name" },
  { "SetProjectMarker2", { 0, 1, true, 0, 2, "Head" }, true, "R1@0-2:Head", "region moved and renamed" },
  { "SetProjectMarker3", { 0, 4, false, 10, 0, "Blue", 0 }, true, "M4@10:Blue", "colour 0 keeps it" },
  { "SetProjectMarker4", { 0, 7, false, 3, 0, "x", 0, 1 }, true, "M7@3:", "flags&1 clears the name" },
  { "SetProjectMarker", { 9, false, 1, 0, "none" }, false, nil, "no marker 9" },
  { "SetProjectMarker2", { 0, 3, false, 1, 0, "n" }, true, "M3@1:n", "marker 3, not region 3" },
}
for _, e in ipairs(edits) do
  t.eq(reaper[e[1]](table.unpack(e[2])), e[3], e[5])
  if e[4] then t.truthy(listing():find(e[4], 1, true), e[5] .. ": " .. e[4] .. " in " .. listing()) end
end
t.eq(select(7, reaper.EnumProjectMarkers3(0, 8)), red, "the colour is kept")
t.eq(listing(), "R1@0-2:Head M3@1:n M7@3: R2@3-6:Swap M2@4:Twin M1@5:E R3@8-9:Taken M2@9.5:B M4@10:Blue",
  "the list re-sorted after the edits")

-- Deletions: by number and kind, and by enumeration index.
local deletions = {
  { "DeleteProjectMarker", { 0, 2, false }, true, "the first marker 2" },
  { "DeleteProjectMarker", { 0, 2, true }, true, "region 2" },
  { "DeleteProjectMarker", { 0, 2, true }, false, "region 2 again" },
  { "DeleteProjectMarkerByIndex", { 0, 0 }, true, "the first in the list" },
  { "DeleteProjectMarkerByIndex", { 0, 6 }, false, "past the end" },
  { "DeleteProjectMarkerByIndex", { 0, -1 }, false, "a negative index" },
}
for _, d in ipairs(deletions) do
  t.eq(reaper[d[1]](table.unpack(d[2])), d[3], d[4])
end
t.eq(listing(), "M3@1:n M7@3: M1@5:E R3@8-9:Taken M2@9.5:B M4@10:Blue", "what is left")
t.eq(reaper.AddProjectMarker(0, true, 1, 2, "", -1), 1, "region 1 is free again")

-- Each tab has its own; a closed tab's markers go with it.
local second = sim.add_project()
t.eq(reaper.AddProjectMarker(second, false, 1, 0, "Other", -1), 1, "numbers count per tab")
t.eq(listing(second), "M1@1:Other", "the second tab's list")
t.eq(select(1, reaper.CountProjectMarkers(0)), 7, "the active tab keeps its own")
sim.close_project(second)

-- Bad input: a dead project, ends that are not numbers.
t.eq(reaper.AddProjectMarker(second, false, 1, 0, "x", -1), -1, "dead project: add")
t.eq(reaper.CountProjectMarkers(second), 0, "dead project: count")
t.eq(reaper.EnumProjectMarkers2(second, 0), 0, "dead project: enum")
t.eq(reaper.DeleteProjectMarker(second, 1, false), false, "dead project: delete")
t.eq(reaper.SetProjectMarker2(second, 1, false, 1, 0, "x"), false, "dead project: set")
local third = sim.add_project()
t.eq(select(1, reaper.CountProjectMarkers(third)), 0, "a new tab has none")
t.eq(reaper.AddProjectMarker(0, false, 0 / 0, 0, "nan", -1), -1, "a position that is not a number")
t.eq(reaper.AddProjectMarker(0, true, 1, math.huge, "inf", -1), -1, "a region without an end")
t.eq(select(1, reaper.CountProjectMarkers(0)), 7, "nothing added")

-- sim.reset clears them.
sim.reset()
t.eq(reaper.CountProjectMarkers(0), 0, "none after a reset")
