-- Normalises the selected items: each item's volume is set so that the
-- loudest point of its peak list lands at TARGET_DB.
local TARGET_DB = -1.0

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

if reaper.CountSelectedMediaItems(0) == 0 then
  reaper.ShowConsoleMsg("Select the items to normalise first.\n")
  return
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
