-- The Lua module, loaded as a script in REAPER loads it: item lists, bulk
-- selection and bulk insertion.
local t = require "testlib"

local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
local loaded = require("reaper_KORVANE_ORCHID")
t.eq(loaded, reaper, "the loader's result is the reaper table")
for _, name in ipairs({ "KO_GetMediaItemList", "KO_GetSelectedMediaItemList", "KO_GetTrackMediaItemList",
  "KO_GetSelectedTrackMediaItemList", "KO_SelectMediaItems", "KO_InsertMediaItems" }) do
  t.truthy(type(KO_ORCHID[name]) == "function", name .. " in KO_ORCHID")
  t.eq(reaper[name], KO_ORCHID[name], name .. " shared with reaper")
end

-- Makes the code non-zero, so a test can see a call clear it.
local function spoil() reaper.KO_GetMediaItemSelect(0, 0, 7) end

local function same(list, expected, label)
  t.eq(#list, #expected, label .. ": length")
  for i = 1, #expected do t.eq(list[i], expected[i], label .. " [" .. i .. "]") end
end

-- Lists of an empty project, of a project, of its selection and of tracks.
t.fresh(2)
spoil()
same(reaper.KO_GetMediaItemList(), {}, "empty project")
t.code(0, "an empty list clears the code")
local a = t.item(0, 0, "stereo")
local b = t.item(0, 2, "mono")
local c = t.item(1, 1, "stereo")
same(reaper.KO_GetMediaItemList(0), { a, b, c }, "project")
same(reaper.KO_GetMediaItemList(nil), { a, b, c }, "nil is the active project")
reaper.SetMediaItemSelected(b, true)
reaper.SetMediaItemSelected(c, true)
same(reaper.KO_GetSelectedMediaItemList(), { b, c }, "selection")
same(reaper.KO_GetTrackMediaItemList(0, 1), { c }, "track")
reaper.SetTrackSelected(reaper.GetTrack(0, 1), true)
same(reaper.KO_GetSelectedTrackMediaItemList(0, 0), { c }, "selected track")
same(reaper.KO_GetTrackMediaItemList(0, 2), {}, "track past the last")
t.code(10, "track past the last")
-- integer arguments: a number with a fraction, or a numeric string, is 0
same(reaper.KO_GetTrackMediaItemList(0, 1.5), { a, b }, "1.5 as a track index")
same(reaper.KO_GetTrackMediaItemList(0, "2"), { a, b }, "\"2\" as a track index")
same(reaper.KO_GetTrackMediaItemList(0, 1.0), { c }, "1.0 as a track index")
-- a closed tab's pointer is no project at all
local closed = sim.add_project()
sim.close_project(closed)
same(reaper.KO_GetMediaItemList(closed), {}, "closed tab")
t.code(20, "closed tab")
local other = sim.add_project()
same(reaper.KO_GetMediaItemList(other), {}, "another, empty tab")
t.code(0, "another tab")

-- Bulk selection: only the boolean true selects; strings are holes that keep
-- the other places; a string key ends the list; a non-table is no list.
reaper.KO_SelectMediaItems({ a, "b", c }, true)
t.truthy(reaper.IsMediaItemSelected(a) and reaper.IsMediaItemSelected(c), "selected around a hole")
reaper.KO_SelectMediaItems({ a, b, c }, 1)
same(reaper.KO_GetSelectedMediaItemList(), {}, "1 deselects")
local before = sim.update_count()
reaper.KO_SelectMediaItems({}, true)
t.eq(sim.update_count(), before + 1, "an empty list still redraws")
reaper.KO_SelectMediaItems(a, true)
t.code(21, "a non-table is no list")
same(reaper.KO_GetSelectedMediaItemList(), {}, "a non-table selects nothing")
local mixed = { a }
mixed.name = b
reaper.KO_SelectMediaItems(mixed, true)
t.truthy(not reaper.IsMediaItemSelected(b), "a string key is not read")
reaper.KO_SelectMediaItems({ a, b }, false)
reaper.DeleteTrackMediaItem(reaper.GetTrack(0, 0), b)
reaper.KO_SelectMediaItems({ b, a }, true)
same(reaper.KO_GetSelectedMediaItemList(), { a }, "a deleted item is passed over")

-- Bulk insertion in seconds: each file the interval after the previous end.
t.fresh(1)
local track = reaper.GetTrack(0, 0)
local list = reaper.KO_InsertMediaItems(track, { t.file("three"), t.file("short") }, 0, 1, 0)
t.code(0, "insertion in seconds")
t.eq(#list, 2, "two items")
t.eq(reaper.GetMediaItemInfo_Value(list[1], "D_POSITION"), 0, "first at 0 s")
t.eq(reaper.GetMediaItemInfo_Value(list[2], "D_POSITION"), 4, "second at 4 s")
t.eq(reaper.KO_GetMediaItemName(list[2]), "short", "named after its file")

-- In frames at 30 fps: a 1 s file, then 15 frames.
t.fresh(1)
track = reaper.GetTrack(0, 0)
list = reaper.KO_InsertMediaItems(track, { t.file("stereo"), t.file("mono") }, 0, 15, 1)
t.eq(reaper.KO_GetMediaItemStartTimeFrame(list[2]), 45, "second file at frame 45")
t.eq(reaper.GetMediaItemInfo_Value(list[2], "D_POSITION"), 1.5, "1.5 s")

-- A missing path in the middle: skipped, 42, the third the interval after
-- the first; a directory is skipped too; a file the host cannot read leaves a
-- hole and 42, and the next file goes where it would have gone.
t.fresh(1)
track = reaper.GetTrack(0, 0)
list = reaper.KO_InsertMediaItems(track, { t.file("three"), sim.tmpdir .. "/missing.wav", t.file("short") }, 0, 1, 0)
t.code(42, "a skipped path")
t.eq(#list, 2, "two handles")
t.eq(reaper.GetMediaItemInfo_Value(list[2], "D_POSITION"), 4, "third after the first")
list = reaper.KO_InsertMediaItems(track, { sim.tmpdir }, 0, 1, 0)
t.code(42, "a directory")
same(list, {}, "nothing for a directory")
local junk = sim.tmpdir .. "/junk.wav"
local f = assert(io.open(junk, "w"))
f:write("not audio")
f:close()
local count = reaper.CountMediaItems(0)
list = reaper.KO_InsertMediaItems(track, { junk, t.file("mono") }, 20, 1, 0)
t.code(42, "a file the host did not insert")
t.eq(list[1], nil, "a hole where the host inserted nothing")
t.eq(reaper.GetMediaItemInfo_Value(list[2], "D_POSITION"), 20, "the next file in its place")
t.eq(reaper.CountMediaItems(0), count + 1, "one item more")
spoil()
same(reaper.KO_InsertMediaItems(track, {}, 0, 1, 0), {}, "an empty path list")
t.code(0, "an empty path list clears the code")
same(reaper.KO_InsertMediaItems(nil, { t.file("mono") }, 0, 1, 0), {}, "no track")
t.code(10, "no track")
-- a number in the path list is an empty path, which is no file
same(reaper.KO_InsertMediaItems(track, { 5 }, 0, 1, 0), {}, "a number as a path")
t.code(42, "a number as a path")

-- Positions that give no place are refused before anything is inserted.
before = sim.digest()
for _, case in ipairs({ { 0 / 0, 1, 0, 15 }, { -math.huge, 1, 0, 15 }, { math.huge, 1, 0, 14 },
  { 0, 0 / 0, 0, 14 }, { 0, math.huge, 1, 14 }, { 1e12, 1, 1, 14 } }) do
  same(reaper.KO_InsertMediaItems(track, { t.file("mono") }, case[1], case[2], case[3]), {}, "refused position")
  t.code(case[4], "refused position " .. tostring(case[1]) .. ", " .. tostring(case[2]))
  t.eq(sim.digest(), before, "nothing inserted")
end

-- Peaks: one table per millisecond, levels in dB, never below -80.
t.fresh(1)
local mono = t.item(0, 0, "mono", 1.0)
local points = reaper.KO_GetMediaItemPeakList(mono)
t.code(0, "peaks")
t.eq(#points, 1000, "a point per millisecond")
t.eq(KO_ORCHID.KO_GetMediaItemPeakList, reaper.KO_GetMediaItemPeakList, "peaks shared with KO_ORCHID")
local highest, lowest = -math.huge, math.huge
for _, p in ipairs(points) do
  highest = math.max(highest, p.MaxPeak)
  lowest = math.min(lowest, p.MinPeak)
end
t.near(points[11].Time, 0.01, "time of the 11th point")
t.eq(highest, -6.0206, "a 0.5 sine peaks at -6.0206 dB")
t.truthy(lowest >= -80, "never below -80 dB")
t.eq(points[1].Frequency, nil, "only the set fields")
local empty = t.item(0, 2, nil)
same(reaper.KO_GetMediaItemPeakList(empty), {}, "no take")
t.code(12, "no take")
sim.refuse_peaks(true)
same(reaper.KO_GetMediaItemPeakList(mono), {}, "no peaks")
t.code(18, "no peaks")
same(reaper.KO_GetMediaItemPeakList("item"), {}, "not an item")
t.code(11, "not an item")

-- The error code, read from a script through the module.
reaper.KO_GetMediaItemSelect(0, 0, 7)
t.eq(reaper.KO_GetErrorCode(), 19, "the code of the last call")
t.eq(KO_ORCHID.KO_GetErrorCode(), 19, "the same in KO_ORCHID")
reaper.KO_GetMediaTypeCount(0, "")
t.eq(reaper.KO_GetErrorCode(), 0, "every call clears it")
