-- Track state chunks: the track's lines and its items, applied back.
local t = require "testlib"

local serial = 0
-- a new GUID each call (the host serves no genGuid)
local function new_guid()
  serial = serial + 1
  return string.format("{%08X-1111-4222-8333-%012X}", serial, serial)
end

t.fresh(2)
local track = reaper.GetTrack(0, 0)
reaper.GetSetMediaTrackInfo_String(track, "P_NAME", "Drums", true)
reaper.SetMediaTrackInfo_Value(track, "D_VOL", 0.5)
reaper.SetMediaTrackInfo_Value(track, "B_MUTE", 1)
reaper.SetMediaTrackInfo_Value(track, "I_FOLDERDEPTH", 1)
t.item(0, 0, "stereo", 1)
t.item(0, 2, "mono", 1)

local ok, chunk = reaper.GetTrackStateChunk(track, "", false)
t.truthy(ok, "GetTrackStateChunk")
local _, guid = reaper.GetSetMediaTrackInfo_String(track, "GUID", "", false)
t.truthy(chunk:find("<TRACK " .. guid .. "\n", 1, true), "opens with <TRACK and its GUID")
for _, line in ipairs({ 'NAME "Drums"', "VOLPAN 0.5 0 %-1", "MUTESOLO 1 0 0", "ISBUS 1 1", "TRACKID {" }) do
  t.truthy(chunk:match("\n%s*" .. line), "chunk holds " .. line)
end
local _, n = chunk:gsub("\n%s*<ITEM", "")
t.eq(n, 2, "the items as ITEM blocks")

-- rename, unmute, drop the second item: the track's items are the chunk's
local changed = chunk:gsub('NAME "Drums"', 'NAME "Kit"'):gsub("MUTESOLO 1", "MUTESOLO 0")
changed = changed:gsub("(\n%s*<ITEM.-\n  >)(\n%s*<ITEM.-\n  >)", "%1")
t.truthy(reaper.SetTrackStateChunk(track, changed, false), "SetTrackStateChunk")
local _, name = reaper.GetTrackName(track)
t.eq(name, "Kit", "renamed")
t.eq(reaper.GetMediaTrackInfo_Value(track, "B_MUTE"), 0, "unmuted")
t.eq(reaper.GetMediaTrackInfo_Value(track, "D_VOL"), 0.5, "volume as it was")
t.eq(reaper.CountTrackMediaItems(track), 1, "one item left")
t.eq(reaper.GetMediaItemInfo_Value(reaper.GetTrackMediaItem(track, 0), "D_POSITION"), 0, "the first item")

-- a copy of the track's chunk on another track, with a new GUID
local _, again = reaper.GetTrackStateChunk(track, "", false)
local other = reaper.GetTrack(0, 1)
t.truthy(reaper.SetTrackStateChunk(other, again:gsub("{[%x-]+}", function() return new_guid() end), false),
  "copied to track 2")
t.eq(reaper.CountTrackMediaItems(other), 1, "with its item")

-- refusals leave the track and its items as they were
local _, kept = reaper.GetTrackStateChunk(track, "", false)
for _, bad in ipairs({
  "<ITEM\n>", "<TRACK\nNAME x\n", kept:gsub("VOLPAN [^ ]+", "VOLPAN nan"),
  kept:gsub("\n(%s*)POSITION [^\n]+", "\n%1POSITION x"), (kept:gsub("TRACKID [^\n]+", "TRACKID 12")),
}) do
  t.eq(reaper.SetTrackStateChunk(track, bad, false), false, "refused: " .. bad:sub(1, 24))
  local _, now = reaper.GetTrackStateChunk(track, "", false)
  t.eq(now, kept, "unchanged")
end
t.eq(reaper.SetTrackStateChunk(nil, kept, false), false, "no track")

-- A track chunk longer than an ordinary text buffer comes back whole, as
-- REAPER sizes a ...NeedBig buffer itself.
t.fresh(1)
local long = reaper.GetTrack(0, 0)
for i = 1, 40 do
  local it = reaper.AddMediaItemToTrack(long)
  reaper.SetMediaItemInfo_Value(it, "D_POSITION", i)
  reaper.SetMediaItemInfo_Value(it, "D_LENGTH", 0.5)
  reaper.AddTakeToMediaItem(it)
end
local got, text = reaper.GetTrackStateChunk(long, "", false)
t.truthy(got and #text > 4096, "a chunk past 4 KB: " .. #text .. " bytes")
t.eq(reaper.SetTrackStateChunk(long, text, false), true, "set back")
t.eq(reaper.CountTrackMediaItems(long), 40, "its items back")
