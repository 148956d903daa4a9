-- Lays out the audio files of a folder on the first selected track (or on a
-- new track), in name order from the edit cursor, with a gap between them.
local DEFAULT_FOLDER = (os.getenv("HOME") or "") .. "/Music"
local DEFAULT_INTERVAL = 1.0 -- seconds after the end of each item
local AUDIO = { wav = true, flac = true, mp3 = true, ogg = true, aif = true, aiff = true }

-- KO_InsertMediaItems comes from the extension's Lua module.
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")

local ok, answer = reaper.GetUserInputs("Lay out a folder", 2, "Folder,Interval (seconds)",
  DEFAULT_FOLDER .. "," .. DEFAULT_INTERVAL)
if not ok then return end
local folder, interval = answer:match("^(.*),([^,]*)$")
interval = tonumber(interval) or DEFAULT_INTERVAL

local paths = {}
local i = 0
repeat
  local name = reaper.EnumerateFiles(folder, i)
  if name and AUDIO[(name:match("%.(%w+)$") or ""):lower()] then paths[#paths + 1] = folder .. "/" .. name end
  i = i + 1
until not name
table.sort(paths)

local start = reaper.GetCursorPosition()
reaper.Undo_BeginBlock()
reaper.PreventUIRefresh(1)
local track = reaper.GetSelectedTrack(0, 0)
if not track then
  reaper.InsertTrackAtIndex(reaper.CountTracks(0), true)
  track = reaper.GetTrack(0, reaper.CountTracks(0) - 1)
end
local items = reaper.KO_InsertMediaItems(track, paths, start, interval, 0)
local code = reaper.KO_GetErrorCode() -- 42: some file gave no item
reaper.PreventUIRefresh(-1)
reaper.UpdateArrange()
reaper.Undo_EndBlock("Lay out " .. folder, -1)

-- The answer is not one entry per path: a path that names no file has no
-- entry, and a file REAPER did not insert leaves a hole. So each item tells
-- its own name.
local inserted = 0
for n = 1, #paths do
  local item = items[n]
  if item then
    inserted = inserted + 1
    reaper.ShowConsoleMsg(string.format("%s at %.2f s\n", reaper.KO_GetMediaItemName(item),
      reaper.KO_GetMediaItemStartTimeSeconds(item)))
  end
end
if inserted < #paths then
  reaper.ShowConsoleMsg(string.format("%d of %d files not inserted (code %d)\n", #paths - inserted, #paths, code))
end
