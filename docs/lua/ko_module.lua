---@meta
-- KORVANE_ORCHID for LuaLS: the types, the reaper and KO_ORCHID tables and the Lua module's own functions.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---@class ReaProject
---@class MediaTrack
---@class MediaItem

---A point of an item's peak envelope.
---@class KO_Peak
---@field Time number seconds from the item's start
---@field MaxPeak number the highest level in dB, never below -80
---@field MinPeak number the lowest level in dB, never below -80

---@class reaper
reaper = {}

---The functions of the Lua module, also added to reaper by require("reaper_KORVANE_ORCHID").
---@class KO_ORCHID
KO_ORCHID = {}

---The code the last KO_ call left: 0 after a success, and always 0 without the companion extension. Error codes: none.
---@return integer code the error code
function reaper.KO_GetErrorCode() end

---The code the last KO_ call left: 0 after a success, and always 0 without the companion extension. Error codes: none.
---@return integer code the error code
function KO_ORCHID.KO_GetErrorCode() end

---The item's peak envelope, one point per millisecond. Error codes: 1 unexpected error; 11 item not found; 12 the item has no active take; 18 no peaks available; 22 peak list too long: the item is longer than one hour.
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function reaper.KO_GetMediaItemPeakList(item) end

---The item's peak envelope, one point per millisecond. Error codes: 1 unexpected error; 11 item not found; 12 the item has no active take; 18 no peaks available; 22 peak list too long: the item is longer than one hour.
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function KO_ORCHID.KO_GetMediaItemPeakList(item) end

