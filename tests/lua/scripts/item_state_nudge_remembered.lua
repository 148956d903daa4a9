-- Nudge the selected items by an amount asked once and remembered in
-- REAPER's extension state, so that later runs, after REAPER restarts, nudge
-- without asking. The test runs the script, restarts the host with the same
-- resource folder, and runs it again without answering any dialog.
local SECTION, KEY = "ko_nudge_remembered", "seconds"

-- the script
local function main()
  local count = reaper.CountSelectedMediaItems(0)
  if count == 0 then return end
  local seconds = tonumber(reaper.GetExtState(SECTION, KEY))
  if not seconds then
    local ok, csv = reaper.GetUserInputs("Nudge selected items", 1, "Seconds", "0.1")
    if not ok then return end
    seconds = tonumber(csv)
    if not seconds then return end
    reaper.SetExtState(SECTION, KEY, tostring(seconds), true)
  end
  reaper.Undo_BeginBlock()
  for i = 0, count - 1 do
    local item = reaper.GetSelectedMediaItem(0, i)
    local pos = reaper.GetMediaItemInfo_Value(item, "D_POSITION")
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", pos + seconds)
  end
  reaper.Undo_EndBlock("Nudge selected items", 4)
  reaper.UpdateArrange()
end

local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

-- Two items on one track, the second selected.
local function setup()
  sim.reset()
  reaper.InsertTrackAtIndex(0, true)
  local track = reaper.GetTrack(0, 0)
  for i = 0, 1 do
    local item = reaper.AddMediaItemToTrack(track)
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", i * 2)
    reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 1)
    reaper.SetMediaItemSelected(item, i == 1)
  end
end

local function positions()
  local out = {}
  for i = 0, reaper.CountMediaItems(0) - 1 do
    out[#out + 1] = reaper.GetMediaItemInfo_Value(reaper.GetMediaItem(0, i), "D_POSITION")
  end
  return table.concat(out, ",")
end

-- First run: asked, answered, remembered in the resource folder's file.
setup()
sim.reply_user_inputs("0.5")
main()
t.eq(positions(), "0.0,2.5", "first run nudges by the answer")
t.eq(sim.pending_replies(), 0, "the dialog was asked")
local file = assert(io.open(reaper.GetResourcePath() .. "/reaper-extstate.ini", "rb"))
local text = file:read("a")
file:close()
t.truthy(text:find("[" .. SECTION .. "]\n" .. KEY .. "=0.5\n", 1, true), "the ini holds the amount: " .. text)

-- Second run after a restart: nothing asked, the same nudge.
setup()
main()
t.eq(positions(), "0.0,2.5", "second run nudges by the remembered amount")
t.eq(#sim.undo_points(), 1, "one undo point")
