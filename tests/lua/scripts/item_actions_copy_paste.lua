-- Duplicate the selected items at the edit cursor through the clipboard, as
-- "copy items to cursor" scripts do: copy, move the cursor, paste; then the
-- pasted items are the selection and the cursor stands at their end.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

t.fresh(3)
local tone = sim.tmpdir .. "/tone.wav"
sim.write_tone(tone, "wav", 44100, 2, 2.0, 440, 0.5)
local function add(track_index, position, length, name)
  local item = reaper.AddMediaItemToTrack(reaper.GetTrack(0, track_index))
  reaper.SetMediaItemInfo_Value(item, "D_POSITION", position)
  reaper.SetMediaItemInfo_Value(item, "D_LENGTH", length)
  local take = reaper.AddTakeToMediaItem(item)
  reaper.SetMediaItemTake_Source(take, reaper.PCM_Source_CreateFromFile(tone))
  reaper.GetSetMediaItemTakeInfo_String(take, "P_NAME", name, true)
  return item
end
local a = add(0, 2, 1, "kick")
local b = add(1, 3, 1.5, "snare")
add(2, 0, 1, "left alone")
reaper.GetSetMediaItemInfo_String(a, "P_NOTES", "first hit", true)
reaper.SetMediaItemInfo_Value(a, "D_VOL", 0.5)
reaper.SetMediaItemSelected(a, true)
reaper.SetMediaItemSelected(b, true)
reaper.SetTrackSelected(reaper.GetTrack(0, 2), true) -- paste lands from here down

-- the script
reaper.Undo_BeginBlock()
reaper.Main_OnCommand(40698, 0) -- Edit: Copy items
reaper.SetEditCurPos(10, false, false)
reaper.Main_OnCommand(42398, 0) -- Item: Paste items/tracks
reaper.Undo_EndBlock("Duplicate items at cursor", -1)

-- the copies: the earliest at the cursor, the other as it lay, one track down
-- each, on a track the paste added below the last
t.eq(reaper.CountTracks(0), 4, "a track added for the lower copy")
t.eq(reaper.CountMediaItems(0), 5, "two copies")
t.eq(reaper.CountSelectedMediaItems(0), 2, "only the copies selected")
local want = {
  { track = 2, position = 10, length = 1, name = "kick", vol = 0.5, notes = "first hit" },
  { track = 3, position = 11, length = 1.5, name = "snare", vol = 1, notes = "" },
}
for i, w in ipairs(want) do
  local copy = reaper.GetSelectedMediaItem(0, i - 1)
  t.eq(reaper.GetMediaTrackInfo_Value(reaper.GetMediaItem_Track(copy), "IP_TRACKNUMBER"), w.track + 1, "track " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(copy, "D_POSITION"), w.position, "position " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(copy, "D_LENGTH"), w.length, "length " .. i)
  t.eq(reaper.GetMediaItemInfo_Value(copy, "D_VOL"), w.vol, "volume " .. i)
  local take = reaper.GetActiveTake(copy)
  t.eq(reaper.GetTakeName(take), w.name, "take name " .. i)
  t.eq(select(2, reaper.GetSetMediaItemInfo_String(copy, "P_NOTES", "", false)), w.notes, "notes " .. i)
  local source = reaper.GetMediaItemTake_Source(take)
  t.eq(reaper.GetMediaSourceFileName(source, ""), tone, "source " .. i)
  t.truthy(source ~= reaper.GetMediaItemTake_Source(reaper.GetActiveTake(i == 1 and a or b)), "a source of its own " .. i)
end
t.eq(reaper.GetCursorPosition(), 12.5, "the cursor at the end of the pasted items")
t.eq(#sim.undo_points(), 1, "one undo point")

-- pasting again pastes the same items at the new cursor; the originals are untouched
reaper.Main_OnCommand(40058, 0) -- Item: Paste items/tracks (old-style)
t.eq(reaper.CountMediaItems(0), 7, "pasted twice")
t.eq(reaper.GetMediaItemInfo_Value(reaper.GetSelectedMediaItem(0, 0), "D_POSITION"), 12.5, "second paste at the cursor")
t.eq(reaper.GetMediaItemInfo_Value(a, "D_POSITION"), 2, "the original stays")

-- copying with nothing selected keeps the clipboard; a reset empties it
reaper.Main_OnCommand(40289, 0)
reaper.Main_OnCommand(40698, 0)
reaper.Main_OnCommand(42398, 0)
t.eq(reaper.CountMediaItems(0), 9, "the clipboard kept the copies")
t.fresh(1)
reaper.Main_OnCommand(42398, 0)
t.eq(reaper.CountMediaItems(0), 0, "nothing to paste after a reset")
t.eq(sim.live_sources(), 0, "no source left behind")
