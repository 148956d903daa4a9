-- Add a region over each selected item, named after its active take, and
-- colour it as the item, as region-making scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
reaper.InsertTrackAtIndex(0, true)
local track = reaper.GetTrack(0, 0)
local takes = { { 4, "Chorus" }, { 0.5, "Verse" }, { 8, "Outro" } }
for i, spec in ipairs(takes) do
  local item = reaper.AddMediaItemToTrack(track)
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", spec[1])
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 2.5)
  reaper.GetSetMediaItemTakeInfo_String(reaper.AddTakeToMediaItem(item), "P_NAME", spec[2], true)
  reaper.SetMediaItemSelected(item, i ~= 3)
end
reaper.SetMediaItemInfo_Value(reaper.GetMediaItem(0, 1), "I_CUSTOMCOLOR", reaper.ColorToNative(0, 128, 255) | 0x1000000)
reaper.AddProjectMarker(0, false, 4, 0, "Hit", -1)

-- the script
reaper.Undo_BeginBlock()
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
  local item = reaper.GetSelectedMediaItem(0, i)
  local pos = reaper.GetMediaItemInfo_Value(item, "D_POSITION")
  local stop = pos + reaper.GetMediaItemInfo_Value(item, "D_LENGTH")
  local color = math.floor(reaper.GetMediaItemInfo_Value(item, "I_CUSTOMCOLOR"))
  local take = reaper.GetActiveTake(item)
  reaper.AddProjectMarker2(0, true, pos, stop, take and reaper.GetTakeName(take) or "", -1, color)
end
reaper.Undo_EndBlock("Regions from items", -1)

-- checks
local expected = {
  { true, 0.5, 3, "Verse", 1, 0 },
  { false, 4, 0, "Hit", 1, 0 },
  { true, 4, 6.5, "Chorus", 2, reaper.ColorToNative(0, 128, 255) | 0x1000000 },
}
local total, markers, regions = reaper.CountProjectMarkers(0)
t.eq(total, 3, "markers and regions")
t.eq(markers, 1, "the marker")
t.eq(regions, 2, "a region per selected item")
for i, e in ipairs(expected) do
  local retval, isrgn, pos, rgnend, name, number, color = reaper.EnumProjectMarkers3(0, i - 1)
  t.eq(retval, i, "entry " .. i)
  t.eq(isrgn, e[1], "kind " .. i)
  t.eq(pos, e[2], "start " .. i)
  t.eq(rgnend, e[3], "end " .. i)
  t.eq(name, e[4], "name " .. i)
  t.eq(number, e[5], "number " .. i)
  t.eq(color, e[6], "colour " .. i)
end
local _, region = reaper.GetLastMarkerAndCurRegion(0, 5)
t.eq(select(5, reaper.EnumProjectMarkers(region)), "Chorus", "the region at 5 s")
