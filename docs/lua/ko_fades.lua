---@meta
-- KORVANE_ORCHID for LuaLS: Fades, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item Fade
---
---The item's fade-in and fade-out. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaItemFade(item) end

---Get Media Fade
---
---The item's fade-in and fade-out. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaFade(projID, itemID) end

---Get Select Media Fade
---
---The item's fade-in and fade-out. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedMediaFade(projID, selectItemID) end

---Get Track Media Fade
---
---The item's fade-in and fade-out. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetTrackMediaFade(projID, trackID, trackItemID) end

---Get Select Track Media Fade
---
---The item's fade-in and fade-out. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedTrackMediaFade(projID, selectTrackID, trackItemID) end

---Set Media Item Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaItemFade(item, inType, inLen, outType, outLen) end

---Set Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaFade(projID, itemID, inType, inLen, outType, outLen) end

---Set Select Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedMediaFade(projID, selectItemID, inType, inLen, outType, outLen) end

---Set Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetTrackMediaFade(projID, trackID, trackItemID, inType, inLen, outType, outLen) end

---Set Select Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedTrackMediaFade(projID, selectTrackID, trackItemID, inType, inLen, outType, outLen) end

