-- Duplicate each selected item right after itself through its state chunk,
-- with new GUIDs, and halve the copies' playrate, as published scripts do.
local _, path = reaper.get_action_context()
package.path = path:match("(.*[/\\])") .. "../?.lua;" .. package.path
local t = require("testlib")

t.fresh(1)
local a = t.item(0, 0, "stereo", 1)
local b = t.item(0, 3, "mono", 1)
reaper.SetMediaItemSelected(a, true)
reaper.SetMediaItemSelected(b, true)

-- the script
local serial = 0
-- a new GUID each call (the host serves no genGuid)
local function new_guid()
  serial = serial + 1
  return string.format("{%08X-1111-4222-8333-%012X}", serial, serial)
end
local function new_guids(chunk)
  return (chunk:gsub("(%u*GUID) {[%x-]+}", function(key) return key .. " " .. new_guid() end))
end

local items = {}
for i = 0, reaper.CountSelectedMediaItems(0) - 1 do items[#items + 1] = reaper.GetSelectedMediaItem(0, i) end
reaper.Undo_BeginBlock()
for _, item in ipairs(items) do
  local _, chunk = reaper.GetItemStateChunk(item, "", false)
  local pos = reaper.GetMediaItemInfo_Value(item, "D_POSITION")
  local len = reaper.GetMediaItemInfo_Value(item, "D_LENGTH")
  chunk = new_guids(chunk):gsub("(\n%s*POSITION )[^\n]+", function(key) return key .. (pos + len) end, 1)
  chunk = chunk:gsub("(\n%s*PLAYRATE )[%d.]+", "%10.5")
  local copy = reaper.AddMediaItemToTrack(reaper.GetMediaItem_Track(item))
  reaper.SetItemStateChunk(copy, chunk, false)
end
reaper.Undo_EndBlock("Duplicate items", -1)

-- what it left
t.eq(reaper.CountMediaItems(0), 4, "two copies")
local copy = reaper.GetMediaItem(0, 1)
t.eq(reaper.GetMediaItemInfo_Value(copy, "D_POSITION"), 1, "copy after the first")
t.eq(reaper.GetTakeName(reaper.GetActiveTake(copy)), "stereo.wav", "copy's take name")
t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetActiveTake(copy), "D_PLAYRATE"), 0.5, "copy's playrate")
t.eq(reaper.GetMediaItemTakeInfo_Value(reaper.GetActiveTake(a), "D_PLAYRATE"), 1, "original's playrate")
local _, g1 = reaper.GetSetMediaItemInfo_String(a, "GUID", "", false)
local _, g2 = reaper.GetSetMediaItemInfo_String(copy, "GUID", "", false)
t.truthy(g1 ~= g2, "copy has its own GUID")
local file = reaper.GetMediaSourceFileName(reaper.GetMediaItemTake_Source(reaper.GetActiveTake(copy)), "")
t.eq(file, t.file("stereo"), "copy plays the same file")
t.eq(reaper.IsMediaItemSelected(copy), true, "copy selected as its chunk says")
