-- examples/list_by_source_type.lua on five files of four types: every item
-- listed once, under its type, with its format.
local harness = require("harness")

if not sim.tone_formats().mp3 then sim.skip("this test host writes only WAV files") end
reaper.InsertTrackAtIndex(0, true)
for _, file in ipairs({ { "kick.wav", "wav", 44100, 1 }, { "pad.flac", "flac", 48000, 2 },
  { "vox.mp3", "mp3", 44100, 2 }, { "hat.wav", "wav24", 96000, 2 }, { "bass.ogg", "ogg", 48000, 1 } }) do
  local path = sim.tmpdir .. "/" .. file[1]
  sim.write_tone(path, file[2], file[3], file[4], 1.0, 220, 0.5)
  reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 1, 0.5) -- 1: 0.5 s after the project end
end

local text = harness.run(arg[1])
assert(reaper.CountMediaItems(0) == 5 and not text:find("other:", 1, true), "five items of the listed types")
assert(text:find("WAVE: 2 of 5 items\n", 1, true) and text:find("VORBIS: 1 of 5 items\n", 1, true), "counts")
assert(text:find("  hat     96000 Hz  24 bit  2 ch\n", 1, true), "the 24-bit file's format")
assert(select(2, text:gsub(" ch\n", "")) == 5, "one line per item")
