-- Rename the active takes of the selected items with a numbered prefix and
-- colour the items, as rename and colour scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
reaper.InsertTrackAtIndex(0, true)
local track = reaper.GetTrack(0, 0)
for i = 1, 3 do
  local item = reaper.AddMediaItemToTrack(track)
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", i)
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 0.5)
  reaper.AddTakeToMediaItem(item)
  reaper.SetMediaItemSelected(item, true)
end
reaper.AddTakeToMediaItem(reaper.GetMediaItem(0, 2)) -- a second take, now active
sim.reply_user_inputs("Kick")

-- the script
local ok, prefix = reaper.GetUserInputs("Rename takes", 1, "Prefix:", "")
if ok and prefix ~= "" then
  reaper.Undo_BeginBlock2(0)
  local colour = reaper.ColorToNative(200, 40, 10) | 0x1000000
  for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
    local item = reaper.GetSelectedMediaItem(0, i)
    local take = reaper.GetActiveTake(item)
    if take then
      reaper.GetSetMediaItemTakeInfo_String(take, "P_NAME", string.format("%s %02d", prefix, i + 1), true)
      reaper.SetMediaItemTakeInfo_Value(take, "I_CUSTOMCOLOR", colour)
    end
    reaper.SetMediaItemInfo_Value(item, "I_CUSTOMCOLOR", colour)
    reaper.GetSetMediaItemInfo_String(item, "P_NOTES", "renamed", true)
  end
  reaper.Undo_EndBlock2(0, "Rename takes", -1)
end

-- checks
for i = 0, 2 do
  local item = reaper.GetMediaItem(0, i)
  local take = reaper.GetActiveTake(item)
  t.eq(reaper.GetTakeName(take), string.format("Kick %02d", i + 1), "name " .. i)
  local r, g, b = reaper.ColorFromNative(reaper.GetMediaItemInfo_Value(item, "I_CUSTOMCOLOR") & 0xFFFFFF)
  t.eq(r * 65536 + g * 256 + b, 200 * 65536 + 40 * 256 + 10, "colour " .. i)
  t.eq(select(2, reaper.GetSetMediaItemInfo_String(item, "P_NOTES", "", false)), "renamed", "notes " .. i)
end
local last = reaper.GetMediaItem(0, 2)
t.eq(reaper.CountTakes(last), 2, "two takes")
t.eq(reaper.GetMediaItemInfo_Value(last, "I_CURTAKE"), 1, "the second is active")
t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetMediaItemTake(last, 1), "IP_TAKENUMBER"), 1, "take number")
t.eq(reaper.GetTakeName(reaper.GetMediaItemTake(last, 0)), "", "the first take keeps its name")
t.eq(sim.undo_points()[1].description, "Rename takes", "undo point")
