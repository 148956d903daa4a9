---@meta
-- KORVANE_ORCHID for LuaLS: Delete, select, move and copy, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Delete Media 
---
---Deletes the item. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **16** REAPER refused the deletion: REAPER refused to delete the item
---@param item MediaItem the item (a handle)
function reaper.KO_DeleteMediaItem(item) end

---Delete Media 
---
---Deletes the item. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **16** REAPER refused the deletion: REAPER refused to delete the item
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
function reaper.KO_DeleteMedia(projID, itemID) end

---Delete Select Media 
---
---Deletes the item. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **16** REAPER refused the deletion: REAPER refused to delete the item
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
function reaper.KO_DeleteSelectedMedia(projID, selectItemID) end

---Delete Track Media 
---
---Deletes the item. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **16** REAPER refused the deletion: REAPER refused to delete the item
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
function reaper.KO_DeleteTrackMedia(projID, trackID, trackItemID) end

---Delete Select Track Media 
---
---Deletes the item. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **16** REAPER refused the deletion: REAPER refused to delete the item
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
function reaper.KO_DeleteSelectedTrackMedia(projID, selectTrackID, trackItemID) end

---Delete All Media 
---
---Deletes every item of the project; what REAPER deleted stays deleted.
---
---Error codes:
---* **16** REAPER refused the deletion: REAPER refused to delete one or more of the items; the others are deleted all the same
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
function reaper.KO_DeleteAllMedia(projID) end

---Delete Select All Media 
---
---Deletes every selected item; what REAPER deleted stays deleted.
---
---Error codes:
---* **16** REAPER refused the deletion: REAPER refused to delete one or more of the items; the others are deleted all the same
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
function reaper.KO_DeleteAllSelectedMedia(projID) end

---Delete Track All Media 
---
---Deletes every item of a track; what REAPER deleted stays deleted.
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **16** REAPER refused the deletion: REAPER refused to delete one or more of the items; the others are deleted all the same
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
function reaper.KO_DeleteAllTrackMedia(projID, trackID) end

---Delete Select Track All Media 
---
---Deletes every item of a selected track; what REAPER deleted stays deleted.
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **16** REAPER refused the deletion: REAPER refused to delete one or more of the items; the others are deleted all the same
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
function reaper.KO_DeleteAllSelectedTrackMedia(projID, selectTrackID) end

---Set Media Selected
---
---Selects or unselects an item found by index.
---
---Error codes:
---* **11** item not found: the project has no item at itemID
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param selectType boolean true selects, false unselects
function reaper.KO_SetMediaSelected(projID, itemID, selectType) end

---Set Track Media Selected
---
---Selects or unselects an item found by track and index in the track.
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at trackItemID
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param selectType boolean true selects, false unselects
function reaper.KO_SetTrackMediaSelected(projID, trackID, trackItemID, selectType) end

---Set All Media Selected
---
---Selects or unselects every item of the project.
---
---Error codes:
---* **11** item not found: REAPER gave no item at an index below its count of items; the others are done all the same
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectType boolean true selects, false unselects
function reaper.KO_SetAllMediaSelected(projID, selectType) end

---Set Media Move Track
---
---Moves the item to another track of its project. (Item form.)
---
---Error codes:
---* **10** track not found: the item's project has no track at moveTrackID
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **17** REAPER refused the move: REAPER refused the move
---@param item MediaItem the item (a handle)
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetMediaItemMoveToTrack(item, moveTrackID) end

---Set Media Move Track
---
---Moves the item to another track of its project. (Media form.)
---
---Error codes:
---* **10** track not found: the item's project has no track at moveTrackID
---* **11** item not found: the project has no item at that index
---* **17** REAPER refused the move: REAPER refused the move
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetMediaMoveToTrack(projID, itemID, moveTrackID) end

---Set Select Media Move Track
---
---Moves the item to another track of its project. (Selected Media form.)
---
---Error codes:
---* **10** track not found: the item's project has no track at moveTrackID
---* **11** item not found: fewer items than that are selected
---* **17** REAPER refused the move: REAPER refused the move
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetSelectedMediaMoveToTrack(projID, selectItemID, moveTrackID) end

---Set Track Media Move Track
---
---Moves the item to another track of its project. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index; or the item's project has no track at moveTrackID
---* **11** item not found: the track has no item at that index
---* **17** REAPER refused the move: REAPER refused the move
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetTrackMediaMoveToTrack(projID, trackID, trackItemID, moveTrackID) end

---Set Track Media Move Track
---
---Moves the item to another track of its project. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected; or the item's project has no track at moveTrackID
---* **11** item not found: the track has no item at that index
---* **17** REAPER refused the move: REAPER refused the move
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetSelectedTrackMediaMoveToTrack(projID, selectTrackID, trackItemID, moveTrackID) end

---Set Media Item ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Item form.)
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER made no new item on the track
---* **10** track not found: the item's project has no track at setTrackID
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its source): the copy is taken away again
---* **15** a start before zero (or not a number): setPosition is not a number or is minus infinity
---@param item MediaItem the item (a handle)
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetMediaItemActiveTakeCopy(item, setTrackID, setPosition) end

---Set Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Media form.)
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER made no new item on the track
---* **10** track not found: the item's project has no track at setTrackID
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its source): the copy is taken away again
---* **15** a start before zero (or not a number): setPosition is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetMediaActiveTakeCopy(projID, itemID, setTrackID, setPosition) end

---Set Select Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Selected Media form.)
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER made no new item on the track
---* **10** track not found: the item's project has no track at setTrackID
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its source): the copy is taken away again
---* **15** a start before zero (or not a number): setPosition is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetSelectedMediaActiveTakeCopy(projID, selectItemID, setTrackID, setPosition) end

---Set Track Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Track Media form.)
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER made no new item on the track
---* **10** track not found: the project has no track at that index; or the item's project has no track at setTrackID
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its source): the copy is taken away again
---* **15** a start before zero (or not a number): setPosition is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetTrackMediaActiveTakeCopy(projID, trackID, trackItemID, setTrackID, setPosition) end

---Set Select Track Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Selected Track Media form.)
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER made no new item on the track
---* **10** track not found: fewer tracks than that are selected; or the item's project has no track at setTrackID
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its source): the copy is taken away again
---* **15** a start before zero (or not a number): setPosition is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetSelectedTrackMediaActiveTakeCopy(projID, selectTrackID, trackItemID, setTrackID, setPosition) end

