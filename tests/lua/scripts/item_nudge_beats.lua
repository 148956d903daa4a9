-- Nudge the selected items on the selected tracks by a number of beats, pitch
-- them up and report in the console, one item per deferred cycle, as
-- background scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
sim.set_tempo(nil, 90)
for i = 0, 1 do reaper.InsertTrackAtIndex(i, true) end
for i = 0, 1 do
  local track = reaper.GetTrack(0, i)
  for k = 0, 1 do
    local item = reaper.AddMediaItemToTrack(track)
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", k * 4)
    reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 1)
    reaper.AddTakeToMediaItem(item)
  end
end
reaper.SetTrackSelected(reaper.GetTrack(0, 1), true)
sim.reply_user_inputs("2")
sim.capture_console(true)

-- the script
local ok, csv = reaper.GetUserInputs("Nudge", 1, "Beats:", "1")
local beats = ok and tonumber(csv) or 0
reaper.Main_OnCommand(40421, 0) -- select all items on the selected tracks
local items = {}
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do items[#items + 1] = reaper.GetSelectedMediaItem(0, i) end
reaper.ClearConsole()
local n = 0
local function step()
  n = n + 1
  local item = items[n]
  if not item then return end
  local pos = reaper.GetMediaItemInfo_Value(item, "D_POSITION")
  local qn = reaper.TimeMap2_timeToQN(0, pos) + beats
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", reaper.TimeMap2_QNToTime(0, qn))
  local take = reaper.GetActiveTake(item)
  reaper.SetMediaItemTakeInfo_Value(take, "D_PITCH", reaper.GetMediaItemTakeInfo_Value(take, "D_PITCH") + 12)
  reaper.SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", 2)
  local track = reaper.GetMediaItemTrack(item)
  reaper.ShowConsoleMsg(string.format("track %d: %.3f\n", reaper.GetMediaTrackInfo_Value(track, "IP_TRACKNUMBER"),
    reaper.GetMediaItemInfo_Value(item, "D_POSITION")))
  reaper.defer(step)
end
reaper.defer(step)
reaper.atexit(function()
  -- checks, when the script ends
  t.eq(reaper.Master_GetTempo(), 90, "tempo")
  t.eq(sim.console(), "track 2: 1.333\ntrack 2: 5.333\n", "console")
  for i = 0, 3 do
    local item = reaper.GetMediaItem(0, i)
    local moved = i >= 2
    local start = (i % 2) * 4
    t.near(reaper.GetMediaItemInfo_Value(item, "D_POSITION"), moved and start + 4 / 3 or start, "position " .. i)
    t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetActiveTake(item), "D_PITCH"), moved and 12 or 0, "pitch " .. i)
  end
end)
