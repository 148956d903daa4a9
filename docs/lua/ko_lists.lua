---@meta
-- KORVANE_ORCHID for LuaLS: Lists, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get list of mediaitems
---
---Every item of a project, in index order.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetMediaItemList(projID) end

---Get list of mediaitems
---
---Every item of a project, in index order.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetMediaItemList(projID) end

---Get list of selected mediaitems
---
---The selected items of a project.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetSelectedMediaItemList(projID) end

---Get list of selected mediaitems
---
---The selected items of a project.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetSelectedMediaItemList(projID) end

---Get list of mediaitems in track specified by trackID
---
---The items of a track found by index.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **10** track not found: the project has no track at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetTrackMediaItemList(projID, trackID) end

---Get list of mediaitems in track specified by trackID
---
---The items of a track found by index.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **10** track not found: the project has no track at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetTrackMediaItemList(projID, trackID) end

---Get list of mediaitems in selected track specified by selectedTrackID
---
---The items of a selected track found by index.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **10** track not found: fewer tracks than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectedTrackID integer index among the selected tracks of the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetSelectedTrackMediaItemList(projID, selectedTrackID) end

---Get list of mediaitems in selected track specified by selectedTrackID
---
---The items of a selected track found by index.
---
---Error codes:
---* **1** unexpected error: what should not happen: Lua could not allocate the answer (a script under a memory limit): an empty table
---* **10** track not found: fewer tracks than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectedTrackID integer index among the selected tracks of the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetSelectedTrackMediaItemList(projID, selectedTrackID) end

---Switch mediaitem selected true: selected / false: unselected
---
---Selects or unselects the items of a list; handles that are no longer items are passed over. Only the boolean `true` selects: `1` unselects, unlike REAPER's own functions, which take any number but 0 as true. (The Python module's `select_media_items` takes `selected` by its truth, so there 1 selects.)
---
---Error codes:
---* **1** unexpected error: what should not happen: memory ran out reading the list
---* **21** invalid list: list text that is not valid JSON, or a list argument that is not a list: itemList is not a table: nothing is selected or unselected
---@param itemList MediaItem[] the items (a table; anything else selects nothing and leaves 21)
---@param isSelected boolean `true` selects; anything else unselects: `false`, nil, and numbers, 1 included
function reaper.KO_SelectMediaItems(itemList, isSelected) end

---Switch mediaitem selected true: selected / false: unselected
---
---Selects or unselects the items of a list; handles that are no longer items are passed over. Only the boolean `true` selects: `1` unselects, unlike REAPER's own functions, which take any number but 0 as true. (The Python module's `select_media_items` takes `selected` by its truth, so there 1 selects.)
---
---Error codes:
---* **1** unexpected error: what should not happen: memory ran out reading the list
---* **21** invalid list: list text that is not valid JSON, or a list argument that is not a list: itemList is not a table: nothing is selected or unselected
---@param itemList MediaItem[] the items (a table; anything else selects nothing and leaves 21)
---@param isSelected boolean `true` selects; anything else unselects: `false`, nil, and numbers, 1 included
function KO_ORCHID.KO_SelectMediaItems(itemList, isSelected) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item. A path that names no regular file gets no entry in the answer; a file REAPER does not insert leaves a hole, and the next file goes where it would have gone; either leaves 42. A position that leaves the range of places stops the insertion there with 14. What was inserted stays inserted and is answered, whatever the code.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs, or memory ran out building the answer
---* **10** track not found: the handle is not a live track: nothing is inserted
---* **14** REAPER refused the value (or the value is not a finite number): before anything is inserted: startPos is plus infinity, interval is not a finite number, in frames startPos lies beyond the range of a 32-bit integer, or REAPER did not make the track's project the active tab; later: the next position left that range or is no longer finite, and the insertion stopped before that file
---* **15** a start before zero (or not a number): startPos is not a number or is minus infinity: nothing is inserted
---* **21** invalid list: list text that is not valid JSON, or a list argument that is not a list: sourcePathList is not a table: nothing is inserted
---* **42** a file gave no item in a bulk insertion: a path names no regular file (missing, a folder, a link loop, a name too long; it gets no entry), or REAPER inserted nothing from a file (a hole); the other files are inserted
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files (a table; anything else inserts nothing and leaves 21)
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items an entry per path that names a file: the item, or a hole where REAPER inserted nothing
function reaper.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item. A path that names no regular file gets no entry in the answer; a file REAPER does not insert leaves a hole, and the next file goes where it would have gone; either leaves 42. A position that leaves the range of places stops the insertion there with 14. What was inserted stays inserted and is answered, whatever the code.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs, or memory ran out building the answer
---* **10** track not found: the handle is not a live track: nothing is inserted
---* **14** REAPER refused the value (or the value is not a finite number): before anything is inserted: startPos is plus infinity, interval is not a finite number, in frames startPos lies beyond the range of a 32-bit integer, or REAPER did not make the track's project the active tab; later: the next position left that range or is no longer finite, and the insertion stopped before that file
---* **15** a start before zero (or not a number): startPos is not a number or is minus infinity: nothing is inserted
---* **21** invalid list: list text that is not valid JSON, or a list argument that is not a list: sourcePathList is not a table: nothing is inserted
---* **42** a file gave no item in a bulk insertion: a path names no regular file (missing, a folder, a link loop, a name too long; it gets no entry), or REAPER inserted nothing from a file (a hole); the other files are inserted
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files (a table; anything else inserts nothing and leaves 21)
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items an entry per path that names a file: the item, or a hole where REAPER inserted nothing
function KO_ORCHID.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

