---@meta
-- KORVANE_ORCHID for LuaLS: Selectors, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item
---
---Hands over an item by index among all or among the selected items of a project.
---
---Error codes:
---* **11** item not found: no item at itemID among all items (0) or among the selected items (1)
---* **19** a selector other than 0 (all) or 1 (selected): mediaTypeID is neither 0 nor 1: nothing is looked up
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among all items (mediaTypeID 0) or among the selected items (1), from 0
---@param mediaTypeID integer selector: 0 all items, 1 selected items
---@return MediaItem|nil item the item (nil, None or 0 when there is none)
function reaper.KO_GetMediaItemSelect(projID, itemID, mediaTypeID) end

---Get Media Item
---
---Hands over an item by index in a track found among all or among the selected tracks.
---
---Error codes:
---* **11** item not found: no track at trackID (among all tracks or the selected ones), or the track has no item at itemID
---* **19** a selector other than 0 (all) or 1 (selected): mediaTypeID is neither 0 nor 1: nothing is looked up
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index among all tracks (mediaTypeID 0) or among the selected tracks (1), from 0
---@param itemID integer index of the item in the track, from 0
---@param mediaTypeID integer selector: 0 all tracks, 1 selected tracks
---@return MediaItem|nil item the item (nil, None or 0 when there is none; also when the track is missing)
function reaper.KO_GetMediaTrackItemSelect(projID, trackID, itemID, mediaTypeID) end

