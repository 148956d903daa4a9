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

---The item's peak envelope, one point per millisecond.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **18** no peaks available: the item is shorter than half a millisecond, or REAPER delivered no peaks for its take (no peak file yet, a source without audio)
---* **22** peak list too long: the item is longer than one hour: the item is longer than one hour (3,600,000 points): nothing is read
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function reaper.KO_GetMediaItemPeakList(item) end

---The item's peak envelope, one point per millisecond.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **18** no peaks available: the item is shorter than half a millisecond, or REAPER delivered no peaks for its take (no peak file yet, a source without audio)
---* **22** peak list too long: the item is longer than one hour: the item is longer than one hour (3,600,000 points): nothing is read
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function KO_ORCHID.KO_GetMediaItemPeakList(item) end

