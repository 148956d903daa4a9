-- examples/insert_and_fade.lua on two tracks, a 4 s item on the first, the
-- file dialog answered: the file lands on the second track 2 s after the
-- project end, faded, 3 dB down, in one undo point; a missing track leaves
-- code 10.
local harness = require("harness")

reaper.InsertTrackAtIndex(0, true)
reaper.InsertTrackAtIndex(1, true)
local path = sim.tmpdir .. "/Pad.wav"
sim.write_tone(path, "wav", 48000, 2, 4.0, 110, 0.5)
local first = reaper.KO_InsertMediaTrackIdSecond(0, 0, path, 0, 0.0)
assert(first, "first insertion failed with code " .. sim.error_code())
sim.reply_file_name(path)

local text = harness.run(arg[1])
assert(sim.pending_replies() == 0, "the dialog's answer was taken")
local track = reaper.GetTrack(0, 1)
assert(reaper.CountTrackMediaItems(track) == 1, "one item on the second track")
local item = reaper.GetTrackMediaItem(track, 0)
local _, inLen, _, outLen = reaper.KO_GetMediaItemFade(item)
assert(reaper.KO_GetMediaItemStartTimeSeconds(item) == 6.0 and inLen == 0.5 and outLen == 1.0, "position and fades")
assert(reaper.KO_GetMediaItemVolume(item) == -3, "volume")
assert(text:find("inserting on track 10 leaves error code 10\n", 1, true), "code 10")
assert(#sim.undo_points() == 1, "one undo point")
