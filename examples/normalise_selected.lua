-- Normalises the selected items: each item's volume is set so that the
-- loudest point of its peak list lands at TARGET_DB.
local TARGET_DB = -1.0

if sim then -- the test host: three tones at different levels, the first two selected
  reaper.InsertTrackAtIndex(0, true)
  for i, amplitude in ipairs({ 0.5, 0.1, 0.9 }) do
    local path = string.format("%s/tone%d.wav", sim.tmpdir, i)
    sim.write_tone(path, "wav", 44100, 1, 1.0, 220 * i, amplitude)
    local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, (i - 1) * 2.0)
    reaper.SetMediaItemSelected(item, i < 3)
  end
end

-- The peak list comes from the extension's Lua module.
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")

local function peak_db(item) -- the item's loudest level in dB, nil without peaks
  local peak
  for _, point in ipairs(reaper.KO_GetMediaItemPeakList(item)) do
    peak = math.max(peak or -math.huge, point.MaxPeak, point.MinPeak)
  end
  return peak
end

reaper.Undo_BeginBlock()
reaper.PreventUIRefresh(1)
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
  local item = reaper.GetSelectedMediaItem(0, i)
  local peak = peak_db(item)
  if peak and peak > -80 then -- -80 dB is the floor: a silent item stays as it is
    reaper.KO_SetMediaItemVolume(item, TARGET_DB - peak)
    reaper.ShowConsoleMsg(string.format("%s: peak %.2f dB, volume %.2f dB\n",
      reaper.KO_GetMediaItemName(item), peak, reaper.KO_GetMediaItemVolume(item)))
  end
end
reaper.PreventUIRefresh(-1)
reaper.UpdateArrange()
reaper.Undo_EndBlock("Normalise selected items to " .. TARGET_DB .. " dB", -1)

if sim then -- each selected peak now lands at TARGET_DB; the other item is untouched
  for i = 0, reaper.CountMediaItems(0) - 1 do
    local item = reaper.GetMediaItem(0, i)
    local volume = reaper.KO_GetMediaItemVolume(item)
    if reaper.IsMediaItemSelected(item) then
      assert(math.abs(volume + peak_db(item) - TARGET_DB) < 0.01, "item " .. i .. " at " .. volume)
    else
      assert(volume == 0, "unselected item changed")
    end
  end
  local points = sim.undo_points()
  assert(#points == 1 and points[1].description:find("Normalise"), "one undo point")
  assert(sim.prevent_refresh_count() == 0, "UI refresh allowed again")
end
