---@meta
-- KORVANE_ORCHID for LuaLS: Insertion, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Insert Media Out Item 
---
---Inserts a media file where REAPER inserts it: at the edit cursor on the selected track; the new item is named after its file. A failed insertion leaves no trace. Error codes: 1 unexpected error; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param filePath string path of the media file
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaOutItem(projID, filePath) end

---Insert Media Second Track Item Out Item 
---
---Inserts a media file on a track at a time in seconds; the new item is named after its file. A failed insertion leaves no trace. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number).
---@param track MediaTrack the track (a handle)
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackItemSecond(track, filePath, startEndType, setSecond) end

---Insert Media Second Track Id Out Item 
---
---Inserts a media file on a track found by index, at a time in seconds. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackIdSecond(projID, trackID, filePath, startEndType, setSecond) end

---Insert Media Second Select Track Id Out Item 
---
---Inserts a media file on a selected track found by index, at a time in seconds. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaSelectedTrackIdSecond(projID, selectTrackID, filePath, startEndType, setSecond) end

---Insert Media Frame Track Item Out Item 
---
---Inserts a media file on a track at a time in video frames; the new item is named after its file. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param track MediaTrack the track (a handle)
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackItemFrame(track, filePath, startEndType, setFrame) end

---Insert Media Frame Track Id Out Item 
---
---Inserts a media file on a track found by index, at a time in video frames. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackIdFrame(projID, trackID, filePath, startEndType, setFrame) end

---Insert Media Frame Select Track Id Out Item 
---
---Inserts a media file on a selected track found by index, at a time in video frames. Error codes: 1 unexpected error; 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaSelectedTrackIdFrame(projID, selectTrackID, filePath, startEndType, setFrame) end

