-- Lists the project's items by source type: how many items play each type
-- (KO_GetMediaTypeCount), and each one's sample rate, bits and channels.
local TYPES = { "WAVE", "FLAC", "MP3", "VORBIS", "MIDI" }

if sim then -- the test host: five files of four types, output kept for the checks below
  if not sim.tone_formats().mp3 then sim.skip("this test host writes only WAV files") end
  reaper.InsertTrackAtIndex(0, true)
  for _, file in ipairs({ { "kick.wav", "wav", 44100, 1 }, { "pad.flac", "flac", 48000, 2 },
    { "vox.mp3", "mp3", 44100, 2 }, { "hat.wav", "wav24", 96000, 2 }, { "bass.ogg", "ogg", 48000, 1 } }) do
    local path = sim.tmpdir .. "/" .. file[1]
    sim.write_tone(path, file[2], file[3], file[4], 1.0, 220, 0.5)
    reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 1, 0.5) -- 1: 0.5 s after the project end
  end
  sim.capture_console(true)
end

local function source_type(item)
  local take = reaper.GetActiveTake(item)
  return take and reaper.GetMediaSourceType(reaper.GetMediaItemTake_Source(take)) or ""
end

local all, listed = reaper.KO_GetMediaTypeCount(0, ""), 0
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

if sim then -- every item listed once, under its type, with its format
  local text = sim.console()
  io.write(text)
  assert(all == 5 and listed == 5, "five items of the listed types")
  assert(text:find("WAVE: 2 of 5 items\n", 1, true) and text:find("VORBIS: 1 of 5 items\n", 1, true), "counts")
  assert(text:find("  hat     96000 Hz  24 bit  2 ch\n", 1, true), "the 24-bit file's format")
  assert(select(2, text:gsub(" ch\n", "")) == 5, "one line per item")
end
