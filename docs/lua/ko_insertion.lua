---@meta
-- KORVANE_ORCHID for LuaLS: Insertion, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Insert Media Out Item 
---
---Inserts a media file where REAPER inserts it: at the edit cursor on the selected track; the new item is named after its file. A failed insertion leaves no trace.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): REAPER did not make the project's tab active, or refused the new item's name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param filePath string path of the media file
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaOutItem(projID, filePath) end

---Insert Media Second Track Item Out Item 
---
---Inserts a media file on a track at a time in seconds; the new item is named after its file. A failed insertion leaves no trace.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: the handle is not a live track: deleted, or not a track at all
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): setSecond is plus infinity, or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---* **15** a start before zero (or not a number): setSecond is not a number or is minus infinity
---@param track MediaTrack the track (a handle)
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackItemSecond(track, filePath, startEndType, setSecond) end

---Insert Media Second Track Id Out Item 
---
---Inserts a media file on a track found by index, at a time in seconds.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: the project has no track at that index
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): setSecond is plus infinity, or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---* **15** a start before zero (or not a number): setSecond is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackIdSecond(projID, trackID, filePath, startEndType, setSecond) end

---Insert Media Second Select Track Id Out Item 
---
---Inserts a media file on a selected track found by index, at a time in seconds.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): setSecond is plus infinity, or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---* **15** a start before zero (or not a number): setSecond is not a number or is minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setSecond number time in seconds, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaSelectedTrackIdSecond(projID, selectTrackID, filePath, startEndType, setSecond) end

---Insert Media Frame Track Item Out Item 
---
---Inserts a media file on a track at a time in video frames; the new item is named after its file.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: the handle is not a live track: deleted, or not a track at all
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): the track's project has no frame rate (the frame gives no time), or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---@param track MediaTrack the track (a handle)
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackItemFrame(track, filePath, startEndType, setFrame) end

---Insert Media Frame Track Id Out Item 
---
---Inserts a media file on a track found by index, at a time in video frames.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: the project has no track at that index
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): the track's project has no frame rate (the frame gives no time), or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaTrackIdFrame(projID, trackID, filePath, startEndType, setFrame) end

---Insert Media Frame Select Track Id Out Item 
---
---Inserts a media file on a selected track found by index, at a time in video frames.
---
---Error codes:
---* **1** unexpected error: what should not happen: REAPER lacks a function an insertion needs: nothing is tried
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER inserted nothing from the file (one it cannot read or does not take)
---* **12** the item has no active take: the new item has no active take to name after the file
---* **14** REAPER refused the value (or the value is not a finite number): the track's project has no frame rate (the frame gives no time), or counted from the project end (startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active tab, or refused the new item's name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param filePath string path of the media file
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return MediaItem|nil item the new item (nil, None or 0 after a failure)
function reaper.KO_InsertMediaSelectedTrackIdFrame(projID, selectTrackID, filePath, startEndType, setFrame) end

