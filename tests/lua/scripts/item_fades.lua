-- Set fades on the selected items from a dialog, the way published item
-- scripts do; the test answers the dialog and checks the items.
local function setup()
  sim.reset()
  reaper.InsertTrackAtIndex(0, true)
  local track = reaper.GetTrack(0, 0)
  for i = 0, 2 do
    local item = reaper.AddMediaItemToTrack(track)
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", i * 2)
    reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 1.5)
    reaper.SetMediaItemSelected(item, i ~= 1)
  end
  sim.reply_user_inputs("0.25,0.5,2")
end

-- the script
local function main()
  local count = reaper.CountSelectedMediaItems(0)
  if count == 0 then return end
  local ok, csv = reaper.GetUserInputs("Fades", 3, "Fade in (s),Fade out (s),Shape (0-6)", "0.1,0.1,0")
  if not ok then return end
  local fade_in, fade_out, shape = csv:match("([^,]+),([^,]+),([^,]+)")
  fade_in, fade_out, shape = tonumber(fade_in), tonumber(fade_out), tonumber(shape)
  reaper.Undo_BeginBlock()
  reaper.PreventUIRefresh(1)
  for i = 0, count - 1 do
    local item = reaper.GetSelectedMediaItem(0, i)
    reaper.SetMediaItemInfo_Value(item, "D_FADEINLEN", fade_in)
    reaper.SetMediaItemInfo_Value(item, "D_FADEOUTLEN", fade_out)
    reaper.SetMediaItemInfo_Value(item, "C_FADEINSHAPE", shape)
    reaper.SetMediaItemInfo_Value(item, "C_FADEOUTSHAPE", shape)
    reaper.SetMediaItemInfo_Value(item, "D_FADEINDIR", 0.5)
    reaper.UpdateItemInProject(item)
  end
  reaper.PreventUIRefresh(-1)
  reaper.UpdateArrange()
  reaper.Undo_EndBlock("Set fades of selected items", -1)
end

setup()
main()

local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")
for i, want in ipairs({ 0.25, 0, 0.25 }) do
  local item = reaper.GetMediaItem(0, i - 1)
  t.eq(reaper.GetMediaItemInfo_Value(item, "D_FADEINLEN"), want, "fade-in of item " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(item, "D_FADEOUTLEN"), want * 2, "fade-out of item " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(item, "C_FADEINSHAPE"), want > 0 and 2 or 0, "shape of item " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(item, "D_FADEINDIR"), want > 0 and 0.5 or 0, "curve of item " .. i)
end
local points = sim.undo_points()
t.eq(#points, 1, "one undo point")
t.eq(points[1].description, "Set fades of selected items", "its description")
t.eq(points[1].flags, -1, "its flags")
t.eq(sim.prevent_refresh_count(), 0, "refresh prevented and allowed again")
t.eq(sim.pending_replies(), 0, "the reply was read")

-- cancelled: nothing changes, no undo point
local before = sim.digest()
main()
t.eq(sim.digest(), before, "a cancelled dialog changes nothing")
t.eq(#sim.undo_points(), 1, "and makes no undo point")
