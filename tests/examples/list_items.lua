-- examples/list_items.lua on a track of three items playing one file: a line
-- per item, in project order.
local harness = require("harness")

reaper.InsertTrackAtIndex(0, true)
local track = reaper.GetTrack(0, 0)
local path = sim.tmpdir .. "/Guitar.wav"
sim.write_tone(path, "wav", 44100, 2, 2.5, 220, 0.25)
for i = 0, 2 do
  local item = reaper.AddMediaItemToTrack(track)
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", i * 3.0)
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 2.5)
  local take = reaper.AddTakeToMediaItem(item)
  reaper.SetMediaItemTake_Source(take, reaper.PCM_Source_CreateFromFile(path))
  reaper.GetSetMediaItemTakeInfo_String(take, "P_NAME", "Guitar.wav", true)
end

local lines = harness.lines(harness.run(arg[1]))
assert(#lines == 3, "a line per item")
for i, line in ipairs(lines) do
  local start = string.format("%5.2f s", (i - 1) * 3.0)
  assert(line:find("^item " .. i - 1 .. ": Guitar") and line:find(start, 1, true) and line:find("44100 Hz$"), line)
end
