-- MIDI takes: making them, ticks and time, and their notes.
local t = require "testlib"

-- A fresh project with one MIDI item from `start` to `stop` seconds on its
-- only track; its take.
local function midi_take(start, stop)
  t.fresh(1)
  local item = reaper.CreateNewMIDIItemInProj(reaper.GetTrack(0, 0), start or 0, stop or 4)
  return reaper.GetActiveTake(item), item
end

local function notes(take)
  local out = {}
  local _, count = reaper.MIDI_CountEvts(take)
  for i = 0, count - 1 do
    local _, sel, muted, s, e, chan, pitch, vel = reaper.MIDI_GetNote(take, i)
    out[#out + 1] = string.format("%s%s %g-%g c%d p%d v%d", sel and "S" or "-", muted and "M" or "-", s, e, chan,
      pitch, vel)
  end
  return table.concat(out, ", ")
end

-- A new MIDI item: one empty MIDI take, as long as asked, told from an audio take.
local take, item = midi_take(1, 3)
t.eq(reaper.GetMediaItemInfo_Value(item, "D_POSITION"), 1, "position")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_LENGTH"), 2, "length")
t.eq(reaper.GetMediaItemNumTakes(item), 1, "one take")
t.eq(reaper.TakeIsMIDI(take), true, "a MIDI take")
t.eq(reaper.GetMediaSourceType(reaper.GetMediaItemTake_Source(take), ""), "MIDI", "its source type")
t.eq(reaper.MIDI_CountEvts(take), 0, "no events")
local audio = reaper.GetActiveTake(t.item(0, 5, "mono"))
t.eq(reaper.TakeIsMIDI(audio), false, "an audio take")
t.eq(reaper.GetMediaItemNumTakes(reaper.AddMediaItemToTrack(reaper.GetTrack(0, 0))), 0, "an item without takes")
t.eq(reaper.CreateNewMIDIItemInProj(reaper.GetMasterTrack(0), 0, 1), nil, "none on the master")
t.eq(reaper.CreateNewMIDIItemInProj(reaper.GetTrack(0, 0), 2, 2), nil, "none without length")

-- Ticks: 960 to the quarter note from the source's start, which the take's
-- start offset moves and its play rate stretches. At 120 bpm a second is 1920 ticks.
for _, case in ipairs({
  -- tempo, item start, start offset, play rate, project time, ticks
  { 120, 1, 0, 1, 1, 0 },
  { 120, 1, 0, 1, 2.5, 2880 },
  { 120, 1, 0, 1, 0, -1920 },
  { 90, 0, 0, 1, 2, 2880 },
  { 120, 2, 0.5, 1, 2, 960 },
  { 120, 2, 0.5, 2, 3, 4800 },
}) do
  local tempo, pos, offs, rate, time, ticks = table.unpack(case)
  local label = table.concat(case, ",")
  take, item = midi_take(pos, pos + 4)
  sim.set_tempo(0, tempo)
  reaper.SetMediaItemTakeInfo_Value(take, "D_STARTOFFS", offs)
  reaper.SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", rate)
  t.near(reaper.MIDI_GetPPQPosFromProjTime(take, time), ticks, "ticks " .. label)
  t.near(reaper.MIDI_GetProjTimeFromPPQPos(take, ticks), time, "time " .. label)
  local qn = reaper.TimeMap2_timeToQN(0, time)
  t.near(reaper.MIDI_GetProjQNFromPPQPos(take, ticks), qn, "quarter notes " .. label)
  t.near(reaper.MIDI_GetPPQPosFromProjQN(take, qn), ticks, "ticks from quarter notes " .. label)
end

-- Order: notes by start, then pitch, whatever order they come in.
for _, case in ipairs({
  { "one", { { 0, 480, 60 } }, "-- 0-480 c0 p60 v100" },
  { "later first", { { 960, 1440, 62 }, { 0, 480, 60 } }, "-- 0-480 c0 p60 v100, -- 960-1440 c0 p62 v100" },
  { "a chord from the top", { { 0, 960, 67 }, { 0, 960, 64 }, { 0, 960, 60 } },
    "-- 0-960 c0 p60 v100, -- 0-960 c0 p64 v100, -- 0-960 c0 p67 v100" },
  { "same start and pitch, in the order made", { { 0, 240, 60 }, { 0, 960, 60 } },
    "-- 0-240 c0 p60 v100, -- 0-960 c0 p60 v100" },
}) do
  take = midi_take()
  for _, n in ipairs(case[2]) do
    t.eq(reaper.MIDI_InsertNote(take, false, false, n[1], n[2], 0, n[3], 100), true, case[1] .. ": inserted")
  end
  t.eq(notes(take), case[3], case[1])
end

-- What is kept of a note: channel, pitch and velocity within MIDI's ranges.
take = midi_take()
reaper.MIDI_InsertNote(take, true, true, 10, 20, 17, 130, 0)
reaper.MIDI_InsertNote(take, false, false, 30, 40, -1, -5, 200)
t.eq(notes(take), "SM 10-20 c15 p127 v1, -- 30-40 c0 p0 v127", "kept within range")
t.eq(reaper.MIDI_InsertNote(take, false, false, 0 / 0, 40, 0, 60, 100), false, "a start not a number")
t.eq(reaper.MIDI_InsertNote(take, false, false, 0, math.huge, 0, 60, 100), false, "an infinite end")

-- Counting, deleting, selecting, enumerating the selected.
take = midi_take()
for i = 0, 4 do reaper.MIDI_InsertNote(take, i % 2 == 0, false, i * 240, i * 240 + 120, 0, 60 + i, 100) end
local total, note_count, cc_count, text_count = reaper.MIDI_CountEvts(take)
t.eq(note_count, 5, "notes")
t.eq(cc_count, 0, "controller events")
t.eq(text_count, 0, "text events")
t.eq(total, 5, "all events")
local selected = {}
local i = reaper.MIDI_EnumSelNotes(take, -1)
while i ~= -1 do
  selected[#selected + 1] = i
  i = reaper.MIDI_EnumSelNotes(take, i)
end
t.eq(table.concat(selected, " "), "0 2 4", "selected notes")
t.eq(reaper.MIDI_DeleteNote(take, 2), true, "deleted")
t.eq(reaper.MIDI_DeleteNote(take, 4), false, "past the last")
t.eq(select(2, reaper.MIDI_CountEvts(take)), 4, "one fewer")
t.eq(select(7, reaper.MIDI_GetNote(take, 2)), 63, "the next took its place")
reaper.MIDI_SelectAll(take, false)
t.eq(reaper.MIDI_EnumSelNotes(take, -1), -1, "none selected")
reaper.MIDI_SelectAll(take, true)
t.eq(reaper.MIDI_EnumSelNotes(take, 2), 3, "all selected")

-- A split keeps the notes on both sides at their times.
take, item = midi_take(1, 5)
reaper.MIDI_InsertNote(take, false, false, 960, 1440, 0, 60, 100)    -- at 1.5 s
reaper.MIDI_InsertNote(take, false, false, 5760, 6240, 0, 72, 100)   -- at 4 s
local right = reaper.GetActiveTake(reaper.SplitMediaItem(item, 3))
t.eq(reaper.TakeIsMIDI(right), true, "the right part is MIDI")
t.eq(select(2, reaper.MIDI_CountEvts(right)), 2, "its own copy of the notes")
t.eq(reaper.MIDI_DeleteNote(right, 0), true, "deleted from the right part")
t.eq(select(2, reaper.MIDI_CountEvts(take)), 2, "the left part keeps its notes")
local _, _, _, start = reaper.MIDI_GetNote(right, 0)
t.near(reaper.MIDI_GetProjTimeFromPPQPos(right, start), 4, "the note plays when it did")

-- Takes that are not MIDI, and no take at all: neutral answers.
t.fresh(1)
audio = reaper.GetActiveTake(t.item(0, 0, "mono"))
for _, tk in ipairs({ audio, 0 }) do
  local what = tk == 0 and "no take" or "an audio take"
  t.eq(reaper.MIDI_CountEvts(tk), 0, what .. ": count")
  t.eq(reaper.MIDI_InsertNote(tk, false, false, 0, 960, 0, 60, 100), false, what .. ": insert")
  t.eq(reaper.MIDI_GetNote(tk, 0), false, what .. ": get")
  t.eq(reaper.MIDI_DeleteNote(tk, 0), false, what .. ": delete")
  t.eq(reaper.MIDI_EnumSelNotes(tk, -1), -1, what .. ": enumerate")
  t.eq(reaper.MIDI_GetPPQPosFromProjTime(tk, 1), 0, what .. ": ticks")
  reaper.MIDI_SelectAll(tk, true)
  reaper.MIDI_Sort(tk)
  reaper.MIDI_DisableSort(tk)
end
take = midi_take()
reaper.DeleteTrackMediaItem(reaper.GetTrack(0, 0), reaper.GetMediaItemTake_Item(take))
t.eq(reaper.MIDI_InsertNote(take, false, false, 0, 960, 0, 60, 100), false, "a deleted take")
t.eq(reaper.MIDI_GetNote(midi_take(), -1), false, "a negative index")

-- Values behind pointers, as scripts pass them: given or left out (nil).
take = midi_take(0, 4)
reaper.MIDI_InsertNote(take, false, false, 960, 1920, 0, 60, 100, true) -- no sort asked
reaper.MIDI_InsertNote(take, false, false, 0, 480, 0, 64, 100, true)
t.eq(notes(take), "-- 960-1920 c0 p60 v100, -- 0-480 c0 p64 v100", "left unsorted as asked")
t.eq(reaper.MIDI_SetNote(take, 0, true, nil, nil, nil, nil, 62, nil), true, "some values set")
t.eq(notes(take), "-- 0-480 c0 p64 v100, S- 960-1920 c0 p62 v100", "the others as they were, sorted")
local quarter_notes = reaper.CreateNewMIDIItemInProj(reaper.GetTrack(0, 0), 4, 8, true)
t.eq(reaper.GetMediaItemInfo_Value(quarter_notes, "D_POSITION"), 2, "made in quarter notes")
t.eq(reaper.GetMediaItemInfo_Value(quarter_notes, "D_LENGTH"), 2, "four quarter notes at 120 bpm")
