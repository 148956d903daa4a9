---@meta
-- KORVANE_ORCHID for LuaLS: Position and length, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item StartTime
---
---The item's start. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return number second start in seconds from the project start
function reaper.KO_GetMediaItemStartTimeSeconds(item) end

---Get Media StartTime
---
---The item's start. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetMediaStartTimeSeconds(projID, itemID) end

---Get select Media StartTime
---
---The item's start. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetSelectedMediaStartTimeSeconds(projID, selectItemID) end

---Get track Media StartTime
---
---The item's start. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetTrackMediaStartTimeSeconds(projID, trackID, trackItemID) end

---Get select track Media StartTime
---
---The item's start. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID) end

---Get Media Item StartTime Frame
---
---The item's start in video frames. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetMediaItemStartTimeFrame(item) end

---Get Media StartTime Frame
---
---The item's start in video frames. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetMediaStartTimeFrame(projID, itemID) end

---Get Select Media StartTime Frame
---
---The item's start in video frames. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetSelectedMediaStartTimeFrame(projID, selectItemID) end

---Get Track Media StartTime Frame
---
---The item's start in video frames. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetTrackMediaStartTimeFrame(projID, trackID, trackItemID) end

---Get Select Track Media StartTime Frame
---
---The item's start in video frames. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID) end

---Set Media StartTime Seconds
---
---Moves the item to a new start. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): setSeconds is plus infinity, or REAPER refused the position
---* **15** a start before zero (or not a number): setSeconds is below 0, not a number or minus infinity
---@param item MediaItem the item (a handle)
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetMediaItemStartTimeSeconds(item, setSeconds) end

---Set Media StartTime Seconds
---
---Moves the item to a new start. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setSeconds is plus infinity, or REAPER refused the position
---* **15** a start before zero (or not a number): setSeconds is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetMediaStartTimeSeconds(projID, itemID, setSeconds) end

---Set Select Media StartTime Seconds
---
---Moves the item to a new start. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): setSeconds is plus infinity, or REAPER refused the position
---* **15** a start before zero (or not a number): setSeconds is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetSelectedMediaStartTimeSeconds(projID, selectItemID, setSeconds) end

---Set Track Media StartTime Seconds
---
---Moves the item to a new start. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setSeconds is plus infinity, or REAPER refused the position
---* **15** a start before zero (or not a number): setSeconds is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetTrackMediaStartTimeSeconds(projID, trackID, trackItemID, setSeconds) end

---Set Select Track Media StartTime Seconds
---
---Moves the item to a new start. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setSeconds is plus infinity, or REAPER refused the position
---* **15** a start before zero (or not a number): setSeconds is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID, setSeconds) end

---Set Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): setFrame is plus infinity, the active project has no frame rate (the frame gives no time), or REAPER refused the position
---* **15** a start before zero (or not a number): setFrame is below 0, not a number or minus infinity
---@param item MediaItem the item (a handle)
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetMediaItemStartTimeFrame(item, setFrame) end

---Set Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setFrame is plus infinity, the active project has no frame rate (the frame gives no time), or REAPER refused the position
---* **15** a start before zero (or not a number): setFrame is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetMediaStartTimeFrame(projID, itemID, setFrame) end

---Set Select Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): setFrame is plus infinity, the active project has no frame rate (the frame gives no time), or REAPER refused the position
---* **15** a start before zero (or not a number): setFrame is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetSelectedMediaStartTimeFrame(projID, selectItemID, setFrame) end

---Set Track Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setFrame is plus infinity, the active project has no frame rate (the frame gives no time), or REAPER refused the position
---* **15** a start before zero (or not a number): setFrame is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetTrackMediaStartTimeFrame(projID, trackID, trackItemID, setFrame) end

---Set Select Track Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): setFrame is plus infinity, the active project has no frame rate (the frame gives no time), or REAPER refused the position
---* **15** a start before zero (or not a number): setFrame is below 0, not a number or minus infinity
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID, setFrame) end

---Get Media item Length
---
---The item's length. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return number length length in seconds
function reaper.KO_GetMediaItemLength(item) end

---Get Media Length
---
---The item's length. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number length length in seconds
function reaper.KO_GetMediaLength(projID, itemID) end

---Get Select Media Length
---
---The item's length. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number length length in seconds
function reaper.KO_GetSelectedMediaLength(projID, selectItemID) end

---Get Track Media Length
---
---The item's length. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number length length in seconds
function reaper.KO_GetTrackMediaLength(projID, trackID, trackItemID) end

---Get Select Track Media Length
---
---The item's length. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number length length in seconds
function reaper.KO_GetSelectedTrackMediaLength(projID, selectTrackID, trackItemID) end

---Get Media Item EndTime
---
---The item's end (start plus length). (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return number endTime end in seconds from the project start
function reaper.KO_GetMediaItemEndTime(item) end

---Get Media EndTime
---
---The item's end (start plus length). (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetMediaEndTime(projID, itemID) end

---Get Select Media EndTime
---
---The item's end (start plus length). (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetSelectedMediaEndTime(projID, selectItemID) end

---Get Track Media EndTime
---
---The item's end (start plus length). (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetTrackMediaEndTime(projID, trackID, trackItemID) end

---Get Select Track Media EndTime
---
---The item's end (start plus length). (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetSelectedTrackMediaEndTime(projID, selectTrackID, trackItemID) end

---Get end frame of mediaItem
---
---The item's end in video frames. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetMediaItemEndTimeFrame(item) end

---Get end frame of mediaItem specified by itemID
---
---The item's end in video frames. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetMediaEndTimeFrame(projID, itemID) end

---Get end frame of mediaItem specified by selectItemID
---
---The item's end in video frames. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetSelectedMediaEndTimeFrame(projID, selectItemID) end

---Get end frame of mediaItem specified by trackID and trackItemID
---
---The item's end in video frames. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetTrackMediaEndTimeFrame(projID, trackID, trackItemID) end

---Get end frame of mediaItem specified by selectTrackID and trackItemID
---
---The item's end in video frames. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetSelectedTrackMediaEndTimeFrame(projID, selectTrackID, trackItemID) end

