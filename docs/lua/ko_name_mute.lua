---@meta
-- KORVANE_ORCHID for LuaLS: Name and mute, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get media item name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---@param item MediaItem the item (a handle)
---@return string name the name (text)
function reaper.KO_GetMediaItemName(item) end

---Get media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return string name the name (text)
function reaper.KO_GetMediaName(projID, itemID) end

---Get select media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@return string name the name (text)
function reaper.KO_GetSelectedMediaName(projID, itemID) end

---Get track media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return string name the name (text)
function reaper.KO_GetTrackMediaName(projID, trackID, trackItemID) end

---Get select track media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return string name the name (text)
function reaper.KO_GetSelectedTrackMediaName(projID, selectTrackID, trackItemID) end

---Set media item name
---
---Names the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the name
---@param item MediaItem the item (a handle)
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetMediaItemName(item, setName) end

---Set media name
---
---Names the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetMediaName(projID, itemID, setName) end

---Set select media name
---
---Names the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetSelectedMediaName(projID, itemID, setName) end

---Set track media name
---
---Names the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackId integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetTrackMediaName(projID, trackId, trackItemID, setName) end

---Set select track media name
---
---Names the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the name
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackId integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetSelectedTrackMediaName(projID, selectTrackId, trackItemID, setName) end

---Get Media item Mute Type
---
---Whether the item is muted. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---@param item MediaItem the item (a handle)
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetMediaItemMute(item) end

---Get Media Mute Type
---
---Whether the item is muted. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetMediaMute(projID, itemID) end

---Get Select Media Mute Type
---
---Whether the item is muted. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetSelectedMediaMute(projID, selectItemID) end

---Get Track Media Mute Type
---
---Whether the item is muted. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetTrackMediaMute(projID, trackID, trackItemID) end

---Get Select Track Media Mute Type
---
---Whether the item is muted. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetSelectedTrackMediaMute(projID, selectTrackID, trackItemID) end

---Get Media Item Mute Type
---
---Mutes or unmutes the item. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the mute state
---@param item MediaItem the item (a handle)
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetMediaItemMute(item, setType) end

---Get Media Mute Type
---
---Mutes or unmutes the item. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the mute state
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetMediaMute(projID, itemID, setType) end

---Get Select Media Mute Type
---
---Mutes or unmutes the item. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the mute state
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetSelectedMediaMute(projID, selectItemID, setType) end

---Get Track Media Mute Type
---
---Mutes or unmutes the item. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the mute state
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetTrackMediaMute(projID, trackID, trackItemID, setType) end

---Get Select Track Media Mute Type
---
---Mutes or unmutes the item. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the mute state
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetSelectedTrackMediaMute(projID, selectTrackID, trackItemID, setType) end

