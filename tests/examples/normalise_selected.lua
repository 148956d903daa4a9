-- examples/normalise_selected.lua on three tones at different levels, the
-- first two selected: each selected peak lands at -1 dB, the other item is
-- untouched; one undo point, refresh allowed again.
local harness = require("harness")
local TARGET_DB = -1.0

reaper.InsertTrackAtIndex(0, true)
for i, amplitude in ipairs({ 0.5, 0.1, 0.9 }) do
  local path = string.format("%s/tone%d.wav", sim.tmpdir, i)
  sim.write_tone(path, "wav", 44100, 1, 1.0, 220 * i, amplitude)
  local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, (i - 1) * 2.0)
  reaper.SetMediaItemSelected(item, i < 3)
end

local text = harness.run(arg[1])
local function peak_db(item) -- the item's loudest level in dB, from the module the example required
  local peak
  for _, point in ipairs(reaper.KO_GetMediaItemPeakList(item)) do
    peak = math.max(peak or -math.huge, point.MaxPeak, point.MinPeak)
  end
  return peak
end
for i = 0, reaper.CountMediaItems(0) - 1 do
  local item = reaper.GetMediaItem(0, i)
  local volume = reaper.KO_GetMediaItemVolume(item)
  if reaper.IsMediaItemSelected(item) then
    assert(math.abs(volume + peak_db(item) - TARGET_DB) < 0.01, "item " .. i .. " at " .. volume)
  else
    assert(volume == 0, "unselected item changed")
  end
end
assert(#harness.lines(text) == 2, "a line per selected item")
local points = sim.undo_points()
assert(#points == 1 and points[1].description:find("Normalise"), "one undo point")
assert(sim.prevent_refresh_count() == 0, "UI refresh allowed again")
