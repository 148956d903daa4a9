-- examples/lay_out_folder.lua on a folder of three tones and a text file,
-- the dialog answered with the folder and 0.5 s, the edit cursor at 2 s: the
-- three files on a new track in name order, each 0.5 s after the end of the
-- one before; one undo point, refresh allowed again.
local harness = require("harness")

if not sim.tone_formats().flac then sim.skip("this test host writes no FLAC files") end
for _, name in ipairs({ "b_snare.flac", "a_kick.wav", "c_hat.wav" }) do
  sim.write_tone(sim.tmpdir .. "/" .. name, name:match("%.(%w+)$"), 44100, 2, 0.75, 440, 0.5)
end
io.open(sim.tmpdir .. "/notes.txt", "w"):close()
-- The test host has no EnumerateFiles: a stand-in lists the files just written.
local names = { "notes.txt", "c_hat.wav", "a_kick.wav", "b_snare.flac" }
reaper.EnumerateFiles = function(_, i) return names[i + 1] end
reaper.SetEditCurPos(2.0, false, false)
sim.reply_user_inputs(sim.tmpdir .. ",0.5")

local lines = harness.lines(harness.run(arg[1]))
assert(sim.pending_replies() == 0, "the dialog's answer was taken")
assert(reaper.CountTracks(0) == 1, "a new track")
local track = reaper.GetTrack(0, 0)
assert(reaper.CountTrackMediaItems(track) == 3 and #lines == 3, "three audio files laid out")
local expected = 2.0
for n, name in ipairs({ "a_kick", "b_snare", "c_hat" }) do
  local item = reaper.GetTrackMediaItem(track, n - 1)
  assert(reaper.KO_GetMediaItemName(item) == name, "name order")
  assert(math.abs(reaper.KO_GetMediaItemStartTimeSeconds(item) - expected) < 1e-9, "start of item " .. n)
  assert(lines[n] == string.format("%s at %.2f s", name, expected), lines[n])
  expected = reaper.KO_GetMediaItemEndTime(item) + 0.5
end
assert(#sim.undo_points() == 1 and sim.prevent_refresh_count() == 0, "one undo point, refresh allowed")
