-- examples/draw_peaks.lua on a selected 2 s item playing a 1 s tone, so
-- silence after it: a row per slice, a full bar at -6 dB (a 0.5 sine) for
-- the tone, none for the silence.
local harness = require("harness")
local ROWS = 16

reaper.InsertTrackAtIndex(0, true)
local path = sim.tmpdir .. "/tone.wav"
sim.write_tone(path, "wav", 44100, 1, 1.0, 220, 0.5)
local item = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, 0.0)
reaper.SetMediaItemInfo_Value(item, "D_LENGTH", 2.0)
reaper.SetMediaItemSelected(item, true)

local lines = harness.lines(harness.run(arg[1]))
assert(#lines == 1 + ROWS, "the name, then one row per slice")
assert(lines[1] == "tone", lines[1])
assert(lines[2] == " 0.000 s   -6.0 dB |" .. string.rep("#", 43), lines[2])
assert(lines[#lines]:find("-80.0 dB |$"), lines[#lines])
