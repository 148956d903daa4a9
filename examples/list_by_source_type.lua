-- Lists the project's items by source type: how many items play each type
-- (KO_GetMediaTypeCount), and each one's sample rate, bits and channels.
local TYPES = { "WAVE", "FLAC", "MP3", "VORBIS", "MIDI" }

local function source_type(item)
  local take = reaper.GetActiveTake(item)
  return take and reaper.GetMediaSourceType(reaper.GetMediaItemTake_Source(take)) or ""
end

local all, listed = reaper.KO_GetMediaTypeCount(0, ""), 0
if all == 0 then
  reaper.ShowConsoleMsg("The project has no items.\n")
  return
end
for _, kind in ipairs(TYPES) do
  local _, count = reaper.KO_GetMediaTypeCount(0, kind)
  if count > 0 then
    reaper.ShowConsoleMsg(string.format("%s: %d of %d items\n", kind, count, all))
    for i = 0, all - 1 do
      local item = reaper.GetMediaItem(0, i)
      if source_type(item):upper() == kind then
        reaper.ShowConsoleMsg(string.format("  %-6s %6d Hz  %2d bit  %d ch\n", reaper.KO_GetMediaItemName(item),
          reaper.KO_GetMediaItemSampleRate(item), reaper.KO_GetMediaItemBitRate(item),
          reaper.KO_GetMediaItemNumChannels(item)))
      end
    end
    listed = listed + count
  end
end
if listed < all then reaper.ShowConsoleMsg(string.format("other: %d of %d items\n", all - listed, all)) end
