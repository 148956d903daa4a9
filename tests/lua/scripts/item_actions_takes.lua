-- The take actions comping scripts run: crop each selected item to its
-- active take, and delete the active take.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

-- one item on a track with takes named a, b, c, the given one active
local function item_with_takes(active)
  t.fresh(1)
  sim.placeholder_sources(true) -- each take gets a source, as in REAPER
  local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 2)
  for _, name in ipairs({ "a", "b", "c" }) do
    local take = reaper.AddTakeToMediaItem(item)
    reaper.GetSetMediaItemTakeInfo_String(take, "P_NAME", name, true)
  end
  reaper.SetActiveTake(reaper.GetTake(item, active))
  reaper.SetMediaItemSelected(item, true)
  return item
end

local function takes(item)
  local names = {}
  for i = 0, reaper.CountTakes(item) - 1 do names[#names + 1] = reaper.GetTakeName(reaper.GetTake(item, i)) end
  local active = reaper.GetActiveTake(item)
  return table.concat(names, ",") .. " active " .. (active and reaper.GetTakeName(active) or "none")
end

-- action, active take before, takes after
local cases = {
  { 40131, 1, "b active b", "crop to the active take" },
  { 40129, 1, "a,c active c", "delete the active take: the next becomes active" },
  { 40129, 2, "a,b active b", "delete the last: the one before becomes active" },
  { 40129, 0, "b,c active b", "delete the first" },
}
for _, c in ipairs(cases) do
  local item = item_with_takes(c[2])
  reaper.Main_OnCommand(c[1], 0)
  t.eq(takes(item), c[3], c[4])
end

-- deleting the only take removes the item; an unselected item is left alone
local item = item_with_takes(0)
reaper.Main_OnCommand(40131, 0)
local other = reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))
reaper.AddTakeToMediaItem(other)
reaper.Main_OnCommand(40129, 0)
t.eq(reaper.ValidatePtr(item, "MediaItem*"), false, "the item without takes is gone")
t.eq(reaper.CountMediaItems(0), 1, "the unselected item stays")
t.eq(reaper.CountTakes(other), 1, "with its take")
t.eq(sim.live_sources(), 1, "the deleted takes' sources are gone")
