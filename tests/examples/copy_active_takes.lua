-- examples/copy_active_takes.lua on three selected items with two takes
-- each, the second active: one copy per item on a new track, same start, one
-- take playing the active take's file; one undo point, refresh allowed again.
local harness = require("harness")

local function source_file(item) -- the file the item's active take plays
  return reaper.GetMediaSourceFileName(reaper.GetMediaItemTake_Source(reaper.GetActiveTake(item)))
end

reaper.InsertTrackAtIndex(0, true)
local items = {}
for i = 1, 3 do
  local first, second = sim.tmpdir .. "/dry" .. i .. ".wav", sim.tmpdir .. "/wet" .. i .. ".wav"
  sim.write_tone(first, "wav", 44100, 2, 1.0, 110 * i, 0.5)
  sim.write_tone(second, "wav", 44100, 2, 1.0, 110 * i, 0.25)
  local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, first, 0, i * 1.5)
  local take = reaper.AddTakeToMediaItem(item)
  reaper.SetMediaItemTake_Source(take, reaper.PCM_Source_CreateFromFile(second))
  reaper.SetActiveTake(take)
  reaper.SetMediaItemSelected(item, true)
  items[i] = item
end

local text = harness.run(arg[1])
assert(reaper.CountTracks(0) == 2, "a new track")
local track = reaper.GetTrack(0, 1)
assert(reaper.CountTrackMediaItems(track) == #items, "one copy per item")
for n, item in ipairs(items) do
  local copy = reaper.GetTrackMediaItem(track, n - 1)
  assert(reaper.CountTakes(copy) == 1, "a single take")
  assert(source_file(copy) == source_file(item) and source_file(copy):find("wet"), "the active take's file")
  assert(reaper.KO_GetMediaItemStartTimeSeconds(copy) == reaper.KO_GetMediaItemStartTimeSeconds(item), "start")
end
assert(#sim.undo_points() == 1 and sim.prevent_refresh_count() == 0, "one undo point, refresh allowed")
assert(text == "3 active takes copied to track 2\n", text)
