---@meta
-- KORVANE_ORCHID for LuaLS: Volume, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item Volume
---
---The item's volume. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetMediaItemVolume(item) end

---Get Media Volume
---
---The item's volume. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetMediaVolume(projID, itemID) end

---Get Select Media Volume
---
---The item's volume. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetSelectedMediaVolume(projID, selectItemID) end

---Get Track Media Volume
---
---The item's volume. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetTrackMediaVolume(projID, trackID, trackItemID) end

---Get Select Track Media Volume
---
---The item's volume. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID) end

---Set Media item Volume
---
---Sets the item's volume. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---@param item MediaItem the item (a handle)
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetMediaItemVolume(item, volume) end

---Set Media Volume
---
---Sets the item's volume. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetMediaVolume(projID, itemID, volume) end

---Set Select Media Volume
---
---Sets the item's volume. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetSelectedMediaVolume(projID, selectItemID, volume) end

---Set Track Media Volume
---
---Sets the item's volume. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetTrackMediaVolume(projID, trackID, trackItemID, volume) end

---Set Select Track Media Volume
---
---Sets the item's volume. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID, volume) end

---Set Media item Add Volume
---
---Changes the item's volume by an amount. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): the new level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---@param item MediaItem the item (a handle)
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetMediaItemAddVolume(item, addVolume) end

---Set Media Add Volume
---
---Changes the item's volume by an amount. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the new level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetMediaAddVolume(projID, itemID, addVolume) end

---Set Select Media Add Volume
---
---Changes the item's volume by an amount. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): the new level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetSelectedMediaAddVolume(projID, selectItemID, addVolume) end

---Set Track Media Add Volume
---
---Changes the item's volume by an amount. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the new level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetTrackMediaAddVolume(projID, trackID, trackItemID, addVolume) end

---Set Select Track Media Add Volume
---
---Changes the item's volume by an amount. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): the new level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or REAPER refused the volume
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetSelectedTrackMediaAddVolume(projID, selectTrackID, trackItemID, addVolume) end

