-- Delete the notes quieter than a velocity the user gives from the MIDI
-- takes of the selected items; the count of deleted notes goes to the console.
local function setup()
  sim.reset()
  reaper.InsertTrackAtIndex(0, true)
  local track = reaper.GetTrack(0, 0)
  for i, velocities in ipairs({ { 10, 90, 39, 40, 127, 1 }, { 20, 30 } }) do
    local item = reaper.CreateNewMIDIItemInProj(track, (i - 1) * 4, i * 4)
    local take = reaper.GetActiveTake(item)
    for k, vel in ipairs(velocities) do
      reaper.MIDI_InsertNote(take, false, false, (k - 1) * 240, k * 240, 0, 60 + k, vel)
    end
    reaper.SetMediaItemSelected(item, i == 1)
  end
  sim.reply_user_inputs("40")
  sim.capture_console(true)
end

-- the script
local function main()
  local ok, answer = reaper.GetUserInputs("Delete quiet notes", 1, "Below velocity", "32")
  local threshold = ok and tonumber(answer)
  if not threshold then return end
  local deleted = 0
  reaper.Undo_BeginBlock()
  for i = 0, reaper.CountSelectedMediaItems(0) - 1 do
    local take = reaper.GetActiveTake(reaper.GetSelectedMediaItem(0, i))
    if take and reaper.TakeIsMIDI(take) then
      local _, count = reaper.MIDI_CountEvts(take)
      for k = count - 1, 0, -1 do
        local _, _, _, _, _, _, _, vel = reaper.MIDI_GetNote(take, k)
        if vel < threshold then
          reaper.MIDI_DeleteNote(take, k)
          deleted = deleted + 1
        end
      end
    end
  end
  reaper.Undo_EndBlock("Delete quiet notes", -1)
  reaper.ShowConsoleMsg(deleted .. " notes deleted\n")
end

setup()
main()

local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")
local function velocities(item)
  local take = reaper.GetActiveTake(item)
  local out = {}
  local _, count = reaper.MIDI_CountEvts(take)
  for k = 0, count - 1 do out[#out + 1] = select(8, reaper.MIDI_GetNote(take, k)) end
  return table.concat(out, " ")
end
t.eq(velocities(reaper.GetMediaItem(0, 0)), "90 40 127", "the quiet notes are gone")
t.eq(velocities(reaper.GetMediaItem(0, 1)), "20 30", "an unselected item keeps its notes")
t.eq(sim.console(), "3 notes deleted\n", "the count")
