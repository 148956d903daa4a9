-- Controller events of MIDI takes, and sorting held off while events are added.
local t = require "testlib"

local function midi_take()
  t.fresh(1)
  return reaper.GetActiveTake(reaper.CreateNewMIDIItemInProj(reaper.GetTrack(0, 0), 0, 4))
end

local function ccs(take)
  local out = {}
  local _, _, count = reaper.MIDI_CountEvts(take)
  for i = 0, count - 1 do
    local _, sel, muted, ppq, chanmsg, chan, msg2, msg3 = reaper.MIDI_GetCC(take, i)
    out[#out + 1] = string.format("%s%s %g %X c%d %d %d", sel and "S" or "-", muted and "M" or "-", ppq, chanmsg,
      chan, msg2, msg3)
  end
  return table.concat(out, ", ")
end

-- What an event keeps of what it is given; messages that are not for a
-- controller lane are refused.
for _, case in ipairs({
  -- ppq, chanmsg, chan, msg2, msg3, inserted, what is kept
  { 0, 0xB0, 0, 7, 100, true, "-- 0 B0 c0 7 100" },
  { 480, 0xE0, 3, 0, 64, true, "-- 480 E0 c3 0 64" },
  { 10, 0xC0, 15, 5, 0, true, "-- 10 C0 c15 5 0" },
  { 10, 0xB5, 20, 200, -1, true, "-- 10 B0 c15 127 0" },
  { 10, 0xA0, 0, 60, 30, true, "-- 10 A0 c0 60 30" },
  { 10, 0xD0, 0, 90, 0, true, "-- 10 D0 c0 90 0" },
  { 0, 0x90, 0, 60, 100, false, "" },
  { 0, 0xF0, 0, 0, 0, false, "" },
  { 0, 0x40, 0, 0, 0, false, "" },
  { 0 / 0, 0xB0, 0, 1, 1, false, "" },
}) do
  local take = midi_take()
  local label = string.format("%g %X", case[1], case[2])
  t.eq(reaper.MIDI_InsertCC(take, false, false, case[1], case[2], case[3], case[4], case[5]), case[6], label)
  t.eq(ccs(take), case[7], label .. " kept")
end

-- Events by position, those at one position in the order made; selection and deletion.
local take = midi_take()
reaper.MIDI_InsertCC(take, true, false, 960, 0xB0, 0, 1, 10)
reaper.MIDI_InsertCC(take, false, true, 0, 0xB0, 0, 1, 20)
reaper.MIDI_InsertCC(take, true, false, 960, 0xB0, 0, 11, 30)
t.eq(ccs(take), "-M 0 B0 c0 1 20, S- 960 B0 c0 1 10, S- 960 B0 c0 11 30", "in order")
t.eq(reaper.MIDI_EnumSelCC(take, -1), 1, "first selected")
t.eq(reaper.MIDI_EnumSelCC(take, 1), 2, "next selected")
t.eq(reaper.MIDI_EnumSelCC(take, 2), -1, "no more")
reaper.MIDI_InsertNote(take, false, false, 0, 960, 0, 60, 100)
local total, notes, cc_count = reaper.MIDI_CountEvts(take)
t.eq(notes, 1, "a note among them")
t.eq(cc_count, 3, "controller events")
t.eq(total, 4, "all events")
reaper.MIDI_SelectAll(take, false)
t.eq(reaper.MIDI_EnumSelCC(take, -1), -1, "unselected")
t.eq(reaper.MIDI_DeleteCC(take, 0), true, "deleted")
t.eq(reaper.MIDI_DeleteCC(take, 2), false, "past the last")
t.eq(reaper.MIDI_GetCC(take, 2), false, "nothing there")
t.eq(ccs(take), "-- 960 B0 c0 1 10, -- 960 B0 c0 11 30", "two left")

-- Sorting held: events stay in the order added until MIDI_Sort.
take = midi_take()
reaper.MIDI_DisableSort(take)
reaper.MIDI_InsertNote(take, false, false, 960, 1440, 0, 64, 100)
reaper.MIDI_InsertNote(take, false, false, 0, 480, 0, 60, 100)
reaper.MIDI_InsertCC(take, false, false, 480, 0xB0, 0, 1, 1)
reaper.MIDI_InsertCC(take, false, false, 0, 0xB0, 0, 1, 2)
t.eq(select(4, reaper.MIDI_GetNote(take, 0)), 960, "notes as added")
t.eq(select(4, reaper.MIDI_GetCC(take, 0)), 480, "controller events as added")
reaper.MIDI_Sort(take)
t.eq(select(4, reaper.MIDI_GetNote(take, 0)), 0, "notes sorted")
t.eq(select(4, reaper.MIDI_GetCC(take, 0)), 0, "controller events sorted")
reaper.MIDI_InsertNote(take, false, false, 240, 480, 0, 62, 100)
t.eq(select(4, reaper.MIDI_GetNote(take, 1)), 240, "sorting again after MIDI_Sort")

-- Not a MIDI take: neutral answers.
local audio = reaper.GetActiveTake(t.item(0, 0, "mono"))
for _, tk in ipairs({ audio, 0 }) do
  t.eq(reaper.MIDI_InsertCC(tk, false, false, 0, 0xB0, 0, 1, 1), false, "insert")
  t.eq(reaper.MIDI_GetCC(tk, 0), false, "get")
  t.eq(reaper.MIDI_DeleteCC(tk, 0), false, "delete")
  t.eq(reaper.MIDI_EnumSelCC(tk, -1), -1, "enumerate")
end
