-- Quantise the note starts of the selected items' MIDI takes to the nearest
-- 1/16 of the project's grid, keeping each note's length. Notes are taken
-- out and put back, as REAPER advises for moving many starts at once.
local function setup()
  sim.reset()
  reaper.InsertTrackAtIndex(0, true)
  local track = reaper.GetTrack(0, 0)
  -- 0.1 s is a fifth of a quarter note off the grid at 120 bpm
  local item = reaper.CreateNewMIDIItemInProj(track, 0.1, 2.1)
  local take = reaper.GetActiveTake(item)
  for _, n in ipairs({ { 0, 200, 60 }, { 130, 400, 64 }, { 500, 600, 67 }, { 905, 1000, 72 } }) do
    reaper.MIDI_InsertNote(take, false, false, n[1], n[2], 0, n[3], 96)
  end
  reaper.SetMediaItemSelected(item, true)
  -- an unselected MIDI item and a selected audio item stay as they are
  local other = reaper.CreateNewMIDIItemInProj(track, 3, 4)
  reaper.MIDI_InsertNote(reaper.GetActiveTake(other), false, false, 7, 100, 0, 60, 96)
  local audio = reaper.AddMediaItemToTrack(track)
  reaper.SetMediaItemInfo_Value(audio, "D_POSITION", 5)
  reaper.SetMediaItemSelected(audio, true)
end

local function quantize(take, grid_qn)
  local notes = {}
  local _, count = reaper.MIDI_CountEvts(take)
  for i = 0, count - 1 do
    local _, sel, muted, s, e, chan, pitch, vel = reaper.MIDI_GetNote(take, i)
    local qn = reaper.MIDI_GetProjQNFromPPQPos(take, s)
    local new_start = reaper.MIDI_GetPPQPosFromProjQN(take, math.floor(qn / grid_qn + 0.5) * grid_qn)
    notes[#notes + 1] = { sel, muted, new_start, new_start + (e - s), chan, pitch, vel }
  end
  for i = count - 1, 0, -1 do reaper.MIDI_DeleteNote(take, i) end
  for _, n in ipairs(notes) do reaper.MIDI_InsertNote(take, table.unpack(n)) end
end

-- the script
local function main()
  reaper.Undo_BeginBlock()
  for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
    local take = reaper.GetActiveTake(reaper.GetSelectedMediaItem(0, i))
    if take and reaper.TakeIsMIDI(take) then quantize(take, 0.25) end
  end
  reaper.Undo_EndBlock("Quantize note starts to 1/16", -1)
end

setup()
main()

local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")
local take = reaper.GetActiveTake(reaper.GetMediaItem(0, 0))
-- grid lines fall at ticks 48, 288, 528, 768, 1008 of this take
for i, want in ipairs({ { 48, 248, 60 }, { 48, 318, 64 }, { 528, 628, 67 }, { 1008, 1103, 72 } }) do
  local _, _, _, s, e, _, pitch = reaper.MIDI_GetNote(take, i - 1)
  t.near(s, want[1], "start of note " .. i, 1e-6)
  t.near(e, want[2], "end of note " .. i, 1e-6)
  t.eq(pitch, want[3], "pitch of note " .. i)
end
local _, _, _, s = reaper.MIDI_GetNote(reaper.GetActiveTake(reaper.GetMediaItem(0, 1)), 0)
t.eq(s, 7, "the unselected item is left alone")
t.eq(#sim.undo_points(), 1, "one undo point")
