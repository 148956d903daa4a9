---@meta
-- KORVANE_ORCHID for LuaLS: Fades, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item Fade
---
---The item's fade-in and fade-out. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return integer inType fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaItemFade(item) end

---Get Media Fade
---
---The item's fade-in and fade-out. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer inType fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaFade(projID, itemID) end

---Get Select Media Fade
---
---The item's fade-in and fade-out. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer inType fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedMediaFade(projID, selectItemID) end

---Get Track Media Fade
---
---The item's fade-in and fade-out. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetTrackMediaFade(projID, trackID, trackItemID) end

---Get Select Track Media Fade
---
---The item's fade-in and fade-out. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedTrackMediaFade(projID, selectTrackID, trackItemID) end

---Set Media Item Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): a length is not a finite number, or REAPER refused one of the four values: then none is changed
---@param item MediaItem the item (a handle)
---@param inType integer fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param inLen number fade-in length in seconds
---@param outType integer fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaItemFade(item, inType, inLen, outType, outLen) end

---Set Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): a length is not a finite number, or REAPER refused one of the four values: then none is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param inType integer fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param inLen number fade-in length in seconds
---@param outType integer fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaFade(projID, itemID, inType, inLen, outType, outLen) end

---Set Select Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): a length is not a finite number, or REAPER refused one of the four values: then none is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param inType integer fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param inLen number fade-in length in seconds
---@param outType integer fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedMediaFade(projID, selectItemID, inType, inLen, outType, outLen) end

---Set Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): a length is not a finite number, or REAPER refused one of the four values: then none is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param inLen number fade-in length in seconds
---@param outType integer fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param outLen number fade-out length in seconds
function reaper.KO_SetTrackMediaFade(projID, trackID, trackItemID, inType, inLen, outType, outLen) end

---Set Select Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): a length is not a finite number, or REAPER refused one of the four values: then none is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param inLen number fade-in length in seconds
---@param outType integer fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedTrackMediaFade(projID, selectTrackID, trackItemID, inType, inLen, outType, outLen) end

