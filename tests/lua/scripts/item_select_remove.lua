-- Select the short or muted items, ask for confirmation, then remove them
-- with the action; tracks left empty go too.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

sim.reset()
for i = 0, 2 do reaper.InsertTrackAtIndex(i, true) end
local lengths = { { 0.05, 2, 0.1 }, { 0.02 }, { 3 } }
for ti, list in ipairs(lengths) do
  for k, len in ipairs(list) do
    local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, ti - 1))
    reaper.SetMediaItemInfo_Value(item, "D_POSITION", k)
    reaper.SetMediaItemInfo_Value(item, "D_LENGTH", len)
  end
end
reaper.SetMediaItemInfo_Value(reaper.GetTrackMediaItem(reaper.GetTrack(0, 2), 0), "B_MUTE", 1)
sim.reply_message_box(6) -- Yes

-- the script
reaper.Main_OnCommand(40289, 0)
for i = 0, reaper.CountMediaItems(0) - 1 do
  local item = reaper.GetMediaItem(0, i)
  local short = reaper.GetMediaItemInfo_Value(item, "D_LENGTH") < 0.2
  local muted = reaper.GetMediaItemInfo_Value(item, "B_MUTE") == 1
  reaper.SetMediaItemInfo_Value(item, "B_UISEL", (short or muted) and 1 or 0)
end
local count = reaper.CountSelectedMediaItems(0)
if count > 0 and reaper.ShowMessageBox("Remove " .. count .. " items?", "Clean up", 4) == 6 then
  reaper.Undo_BeginBlock()
  reaper.Main_OnCommand(40006, 0)
  reaper.Main_OnCommand(40297, 0)
  for i = 0, reaper.CountTracks(0) - 1 do
    local track = reaper.GetTrack(0, i)
    if reaper.CountTrackMediaItems(track) == 0 then reaper.SetTrackSelected(track, true) end
  end
  reaper.Main_OnCommand(40005, 0)
  reaper.Undo_EndBlock("Remove short and muted items", -1)
end

t.eq(reaper.CountMediaItems(0), 1, "one item left")
t.eq(reaper.GetMediaItemInfo_Value(reaper.GetMediaItem(0, 0), "D_LENGTH"), 2, "the long one")
t.eq(reaper.CountTracks(0), 1, "empty tracks removed")
t.eq(reaper.GetMediaTrackInfo_Value(reaper.GetTrack(0, 0), "D_VOL"), 1, "a track's volume")
t.eq(sim.undo_points()[1].description, "Remove short and muted items", "undo point")
