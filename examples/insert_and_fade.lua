-- Inserts a media file on the second track 2 s after the project end, fades
-- it in and out, and lowers it by 3 dB. Every KO_ function clears the error
-- code and leaves one behind when it fails: reaper.KO_GetErrorCode() reads it.

-- KO_GetErrorCode comes with the extension's Lua module.
local plugins = reaper.GetResourcePath() .. "/UserPlugins/"
package.cpath = plugins .. "?.dylib;" .. plugins .. "?.so;" .. plugins .. "?.dll;" .. package.cpath
require("reaper_KORVANE_ORCHID")

local ok, path = reaper.GetUserFileNameForRead("", "Media file to insert", "")
if not ok then return end

reaper.Undo_BeginBlock()
local item = reaper.KO_InsertMediaTrackIdSecond(0, 1, path, 1, 2.0)
if item then
  reaper.KO_SetMediaItemFade(item, 1, 0.5, 1, 1.0)
  reaper.KO_SetMediaItemAddVolume(item, -3)
end
reaper.Undo_EndBlock("Insert with fades", -1)
if not item then
  reaper.ShowConsoleMsg("nothing inserted, error code " .. reaper.KO_GetErrorCode() .. "\n")
  return
end

local start = reaper.KO_GetMediaItemStartTimeSeconds(item)
local _, inLen, _, outLen = reaper.KO_GetMediaItemFade(item)
reaper.ShowConsoleMsg(string.format("%s at %.2f s, fades %.2f/%.2f s, %.2f dB\n", reaper.KO_GetMediaItemName(item),
  start, inLen, outLen, reaper.KO_GetMediaItemVolume(item)))

-- A track that does not exist: nothing happens, code 10.
reaper.KO_InsertMediaTrackIdSecond(0, 9, path, 0, 0.0)
local code = reaper.KO_GetErrorCode() -- read right away: the next KO_ call clears it
reaper.ShowConsoleMsg("inserting on track 10 leaves error code " .. code .. "\n")
