-- Split the selected items at the edges of the time selection and keep the
-- middle parts selected, as split and trim scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
reaper.InsertTrackAtIndex(0, true)
local track = reaper.GetTrack(0, 0)
local item = reaper.AddMediaItemToTrack(track)
reaper.SetMediaItemInfo_Value(item, "D_POSITION", 1)
reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 8)
reaper.SetMediaItemInfo_Value(item, "D_FADEINLEN", 0.5)
reaper.SetMediaItemInfo_Value(item, "D_FADEOUTLEN", 0.5)
local take = reaper.AddTakeToMediaItem(item)
reaper.SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", 0.5)
reaper.SetMediaItemSelected(item, true)
reaper.GetSet_LoopTimeRange(true, false, 3, 5, false)

-- the script
local start, stop = reaper.GetSet_LoopTimeRange(false, false, 0, 0, false)
if stop > start then
  reaper.Undo_BeginBlock()
  reaper.PreventUIRefresh(1)
  local items = {}
  for i = 0, reaper.CountSelectedMediaItems(0) - 1 do items[#items + 1] = reaper.GetSelectedMediaItem(0, i) end
  reaper.Main_OnCommand(40289, 0) -- unselect all items
  for _, it in ipairs(items) do
    local middle = reaper.SplitMediaItem(it, start) or it
    local right = reaper.SplitMediaItem(middle, stop)
    reaper.SetMediaItemSelected(middle, true)
    if right then reaper.SetMediaItemSelected(right, false) end
  end
  reaper.PreventUIRefresh(-1)
  reaper.UpdateArrange()
  reaper.Undo_EndBlock("Split items at time selection", -1)
end

-- checks: three parts, the middle one selected
t.eq(reaper.CountTrackMediaItems(track), 3, "three parts")
local want = { { 1, 2, 0.5, 0, 0 }, { 3, 2, 0, 0, 1 }, { 5, 4, 0, 0.5, 2 } }
for i, w in ipairs(want) do
  local part = reaper.GetTrackMediaItem(track, i - 1)
  t.eq(reaper.GetMediaItemInfo_Value(part, "D_POSITION"), w[1], "position of part " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(part, "D_LENGTH"), w[2], "length of part " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(part, "D_FADEINLEN"), w[3], "fade-in of part " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(part, "D_FADEOUTLEN"), w[4], "fade-out of part " .. i)
  t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetActiveTake(part), "D_STARTOFFS"), w[5], "offset of part " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(part, "IP_ITEMNUMBER"), i - 1, "number of part " .. i)
  t.eq(reaper.IsMediaItemSelected(part), i == 2, "selection of part " .. i)
end
t.eq(#sim.undo_points(), 1, "one undo point")

-- the action splits the selection at the edit cursor
reaper.SetEditCurPos(4, false, false)
reaper.Main_OnCommand(40012, 0)
t.eq(reaper.CountMediaItems(0), 4, "split at the cursor")
t.eq(reaper.GetProjectLength(0), 9, "the project still ends at 9")
