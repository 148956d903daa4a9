-- Item state chunks: what they say of an item, what setting one changes,
-- and the chunks that are refused with the item left as it was.
local t = require "testlib"

t.fresh(1)
local item = t.item(0, 1.5, "stereo", 2)
local take = reaper.GetActiveTake(item)
reaper.SetMediaItemInfo_Value(item, "D_FADEINLEN", 0.25)
reaper.SetMediaItemInfo_Value(item, "C_FADEINSHAPE", 2)
reaper.SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", 1.5)
reaper.SetMediaItemSelected(item, true)
reaper.GetSetMediaItemInfo_String(item, "P_NOTES", "first\nsecond", true)

local ok, chunk = reaper.GetItemStateChunk(item, "", false)
t.truthy(ok, "GetItemStateChunk")
t.truthy(chunk:match("^<ITEM\n"), "opens with <ITEM")
t.truthy(chunk:match("\n>\n$"), "closes with >")
for _, line in ipairs({
  "POSITION 1.5", "LENGTH 2", "FADEIN 2 0.25 0 2 0 0 0", "MUTE 0 0", "SEL 1", 'NAME "stereo.wav"',
  "VOLPAN 1 0 1 %-1", "SOFFS 0", "PLAYRATE 1.5 0 0 %-1 0 0.0025", "<SOURCE WAVE", "<NOTES\n%s*|first\n%s*|second\n%s*>",
}) do
  t.truthy(chunk:match("\n%s*" .. line), "chunk holds " .. line)
end
local _, guid = reaper.GetSetMediaItemInfo_String(item, "GUID", "", false)
t.truthy(chunk:find("IGUID " .. guid, 1, true), "IGUID is the item's GUID")
t.truthy(chunk:find('FILE "' .. t.file("stereo") .. '"', 1, true), "FILE is the source's")

-- read, change with gsub, set back: each case changes what it says
local function set(from, to)
  local _, c = reaper.GetItemStateChunk(item, "", false)
  local changed, n = c:gsub(from, to)
  t.eq(n, 1, "pattern " .. from)
  return reaper.SetItemStateChunk(item, changed, false)
end
for _, case in ipairs({
  { "POSITION [^\n]+", "POSITION 4.25", function() return reaper.GetMediaItemInfo_Value(item, "D_POSITION") end, 4.25 },
  { "LENGTH [^\n]+", "LENGTH 0.5", function() return reaper.GetMediaItemInfo_Value(item, "D_LENGTH") end, 0.5 },
  { "MUTE 0", "MUTE 1", function() return reaper.GetMediaItemInfo_Value(item, "B_MUTE") end, 1 },
  { "SEL 1", "SEL 0", function() return reaper.IsMediaItemSelected(item) and 1 or 0 end, 0 },
  { "FADEOUT %d+ [%d.]+", "FADEOUT 3 0.125", function() return reaper.GetMediaItemInfo_Value(item, "D_FADEOUTLEN") end, 0.125 },
  { "PLAYRATE [%d.]+", "PLAYRATE 0.5", function() return reaper.GetMediaItemTakeInfo_Value(take, "D_PLAYRATE") end, 0.5 },
  { "SOFFS [^\n]+", "SOFFS 0.2", function() return reaper.GetMediaItemTakeInfo_Value(take, "D_STARTOFFS") end, 0.2 },
  { 'NAME "[^"]*"', 'NAME "Lead vocal"', function() return reaper.GetTakeName(take) end, "Lead vocal" },
}) do
  t.truthy(set(case[1], case[2]), "set " .. case[2])
  t.eq(case[3](), case[4], case[2])
end
t.eq(reaper.GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE"), 3, "fade-out shape")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_FADEINLEN"), 0.25, "an untouched field stays")

-- a value with more bits than 14 decimals hold survives a round trip untouched
reaper.SetMediaItemInfo_Value(item, "D_POSITION", 1 / 3)
local _, c = reaper.GetItemStateChunk(item, "", false)
t.truthy(reaper.SetItemStateChunk(item, c, false), "set as got")
t.eq(reaper.GetMediaItemInfo_Value(item, "D_POSITION"), 1 / 3, "position to the bit")

-- lines the host does not model stay where they were
local _, before = reaper.GetItemStateChunk(item, "", false)
local extra = before:gsub("(\n%s*IGUID [^\n]+)", "%1\n  IID 7\n  <PM_STRANGE x\n    1 2\n  >")
t.truthy(reaper.SetItemStateChunk(item, extra, false), "set with unknown lines")
local _, after = reaper.GetItemStateChunk(item, "", false)
t.eq(after, extra, "unknown lines come back in place")

-- refusals leave the item as it was
local _, kept = reaper.GetItemStateChunk(item, "", false)
for _, bad in ipairs({
  "", "ITEM\nPOSITION 2\n>", "<TRACK\n>", "<ITEM\nPOSITION 2\n", "<ITEM\nPOSITION 2\n>\n>",
  "<ITEM\n<SOURCE WAVE\n>", kept:gsub("POSITION [^\n]+", "POSITION nan"), kept:gsub("POSITION [^\n]+", "POSITION inf"),
  kept:gsub("LENGTH [^\n]+", "LENGTH two"), kept:gsub("PLAYRATE [%d.]+", "PLAYRATE 0"),
  kept:gsub("IGUID [^\n]+", "IGUID nope"), kept:gsub('FILE "[^"]*"', 'FILE "/no/such/file.wav"'),
  kept .. "POSITION 3\n", string.rep("<X\n", 300) .. string.rep(">\n", 300),
}) do
  t.eq(reaper.SetItemStateChunk(item, bad, false), false, "refused: " .. bad:sub(1, 30))
  local _, now = reaper.GetItemStateChunk(item, "", false)
  t.eq(now, kept, "unchanged after " .. bad:sub(1, 30))
end
t.eq(reaper.SetItemStateChunk(nil, kept, false), false, "no item")
t.eq(select(1, reaper.GetItemStateChunk(nil, "", false)), false, "no item to read")
local dead = t.item(0, 10, "mono")
reaper.DeleteTrackMediaItem(reaper.GetTrack(0, 0), dead)
t.eq(reaper.SetItemStateChunk(dead, kept, false), false, "a deleted item")
t.eq(sim.nonfinite_count and sim.nonfinite_count() or 0, 0, "no value that is not finite")

-- takes: a second take written with TAKE, made active with TAKE SEL
local two = t.item(0, 20, "stereo")
local second = reaper.AddTakeToMediaItem(two)
reaper.SetMediaItemTake_Source(second, reaper.PCM_Source_CreateFromFile(t.file("mono")))
reaper.GetSetMediaItemTakeInfo_String(second, "P_NAME", "mono take", true)
local _, tc = reaper.GetItemStateChunk(two, "", false)
t.truthy(tc:match("\n%s*TAKE SEL\n%s*NAME \"mono take\""), "active second take")
local first_active = tc:gsub("TAKE SEL", "TAKE")
t.truthy(reaper.SetItemStateChunk(two, first_active, false), "first take made active")
t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetActiveTake(two), "IP_TAKENUMBER"), 0, "first take active")
t.eq(reaper.SetItemStateChunk(two, first_active:gsub("\n%s*TAKE\n.*", "\n>\n"), false), false,
  "fewer takes than the item has")
t.eq(reaper.CountTakes(two), 2, "still two takes")
