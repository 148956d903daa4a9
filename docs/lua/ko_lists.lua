---@meta
-- KORVANE_ORCHID for LuaLS: Lists, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get list of mediaitems
---
---Every item of a project, in index order. Error codes: 1 unexpected error; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetMediaItemList(projID) end

---Get list of mediaitems
---
---Every item of a project, in index order. Error codes: 1 unexpected error; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetMediaItemList(projID) end

---Get list of selected mediaitems
---
---The selected items of a project. Error codes: 1 unexpected error; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetSelectedMediaItemList(projID) end

---Get list of selected mediaitems
---
---The selected items of a project. Error codes: 1 unexpected error; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetSelectedMediaItemList(projID) end

---Get list of mediaitems in track specified by trackID
---
---The items of a track found by index. Error codes: 1 unexpected error; 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetTrackMediaItemList(projID, trackID) end

---Get list of mediaitems in track specified by trackID
---
---The items of a track found by index. Error codes: 1 unexpected error; 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetTrackMediaItemList(projID, trackID) end

---Get list of mediaitems in selected track specified by selectedTrackID
---
---The items of a selected track found by index. Error codes: 1 unexpected error; 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectedTrackID integer index among the selected tracks of the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function reaper.KO_GetSelectedTrackMediaItemList(projID, selectedTrackID) end

---Get list of mediaitems in selected track specified by selectedTrackID
---
---The items of a selected track found by index. Error codes: 1 unexpected error; 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectedTrackID integer index among the selected tracks of the project, from 0
---@return MediaItem[] items the items, in index order (an empty table after a failure)
function KO_ORCHID.KO_GetSelectedTrackMediaItemList(projID, selectedTrackID) end

---Switch mediaitem selected true: selected / false: unselected
---
---Selects or unselects the items of a list; handles that are no longer items are passed over. Error codes: 1 unexpected error; 21 invalid list: list text that is not valid JSON, or a list argument that is not a list.
---@param itemList MediaItem[] the items (a table; anything else selects nothing and leaves 21)
---@param isSelected boolean only the boolean true selects; anything else, 1 included, unselects
function reaper.KO_SelectMediaItems(itemList, isSelected) end

---Switch mediaitem selected true: selected / false: unselected
---
---Selects or unselects the items of a list; handles that are no longer items are passed over. Error codes: 1 unexpected error; 21 invalid list: list text that is not valid JSON, or a list argument that is not a list.
---@param itemList MediaItem[] the items (a table; anything else selects nothing and leaves 21)
---@param isSelected boolean only the boolean true selects; anything else, 1 included, unselects
function KO_ORCHID.KO_SelectMediaItems(itemList, isSelected) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item. A path that names no regular file gets no entry in the answer; a file REAPER does not insert leaves a hole, and the next file goes where it would have gone; either leaves 42. A position that leaves the range of places stops the insertion there with 14. What was inserted stays inserted and is answered, whatever the code. Error codes: 1 unexpected error; 10 track not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 21 invalid list: list text that is not valid JSON, or a list argument that is not a list; 42 a file gave no item in a bulk insertion.
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files (a table; anything else inserts nothing and leaves 21)
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items an entry per path that names a file: the item, or a hole where REAPER inserted nothing
function reaper.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item. A path that names no regular file gets no entry in the answer; a file REAPER does not insert leaves a hole, and the next file goes where it would have gone; either leaves 42. A position that leaves the range of places stops the insertion there with 14. What was inserted stays inserted and is answered, whatever the code. Error codes: 1 unexpected error; 10 track not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 21 invalid list: list text that is not valid JSON, or a list argument that is not a list; 42 a file gave no item in a bulk insertion.
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files (a table; anything else inserts nothing and leaves 21)
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items an entry per path that names a file: the item, or a hole where REAPER inserted nothing
function KO_ORCHID.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

