-- Draws the first selected item's peak envelope as text: one row per slice
-- of the item, with a bar as long as the slice's loudest level.
local ROWS, WIDTH, FLOOR_DB = 16, 48, -60

if sim then -- the test host: a 1 s tone in a 2 s item, so silence after it; selected
  reaper.InsertTrackAtIndex(0, true)
  local path = sim.tmpdir .. "/tone.wav"
  sim.write_tone(path, "wav", 44100, 1, 1.0, 220, 0.5)
  local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, 0.0)
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 2.0)
  reaper.SetMediaItemSelected(item, true)
end

-- The peak list comes from the extension's Lua module.
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")

local item = reaper.GetSelectedMediaItem(0, 0)
local peaks = item and reaper.KO_GetMediaItemPeakList(item) or {} -- one point per millisecond
if #peaks == 0 then
  reaper.ShowConsoleMsg("Select an item with peaks first (error code " .. reaper.KO_GetErrorCode() .. ").\n")
  return
end

local lines = { reaper.KO_GetMediaItemName(item) }
local per_row = math.ceil(#peaks / ROWS)
for first = 1, #peaks, per_row do
  local level = -80 -- the lowest level a peak has
  for k = first, math.min(first + per_row - 1, #peaks) do
    level = math.max(level, peaks[k].MaxPeak, peaks[k].MinPeak)
  end
  local bar = math.floor(WIDTH * (math.max(level, FLOOR_DB) - FLOOR_DB) / -FLOOR_DB + 0.5)
  lines[#lines + 1] = string.format("%6.3f s %6.1f dB |%s", peaks[first].Time, level, string.rep("#", bar))
end
reaper.ShowConsoleMsg(table.concat(lines, "\n") .. "\n")

if sim then -- a full bar at -6 dB (a 0.5 sine) for the tone, none for the silence after it
  assert(#lines == 1 + ROWS, "one row per slice")
  assert(lines[2] == " 0.000 s   -6.0 dB |" .. string.rep("#", 43), lines[2])
  assert(lines[#lines]:find("-80.0 dB |$"), lines[#lines])
end
