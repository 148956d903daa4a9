-- Draws the first selected item's peak envelope as text: one row per slice
-- of the item, with a bar as long as the slice's loudest level.
local ROWS, WIDTH, FLOOR_DB = 16, 48, -60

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
