---@meta
-- KORVANE_ORCHID for LuaLS: Pitch and rate, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get Media Item Pitch
---
---The pitch shift of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---@param item MediaItem the item (a handle)
---@return number pitch pitch in semitones
function reaper.KO_GetMediaItemPitch(item) end

---Get Media Pitch
---
---The pitch shift of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetMediaPitch(projID, itemID) end

---Get Select Media Pitch
---
---The pitch shift of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetSelectedMediaPitch(projID, selectItemID) end

---Get Track Media Pitch
---
---The pitch shift of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetTrackMediaPitch(projID, trackID, trackItemID) end

---Get Track Media Pitch
---
---The pitch shift of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID) end

---Set Media Item Pitch
---
---Sets the pitch shift of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setPitch is not a finite number, or REAPER refused the pitch
---@param item MediaItem the item (a handle)
---@param setPitch number pitch in semitones
function reaper.KO_SetMediaItemPitch(item, setPitch) end

---Set Media Pitch
---
---Sets the pitch shift of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setPitch is not a finite number, or REAPER refused the pitch
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetMediaPitch(projID, itemID, setPitch) end

---Set Select Media Pitch
---
---Sets the pitch shift of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setPitch is not a finite number, or REAPER refused the pitch
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetSelectedMediaPitch(projID, selectItemID, setPitch) end

---Set Track Media Pitch
---
---Sets the pitch shift of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setPitch is not a finite number, or REAPER refused the pitch
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetTrackMediaPitch(projID, trackID, trackItemID, setPitch) end

---Set Select Track Media Pitch
---
---Sets the pitch shift of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setPitch is not a finite number, or REAPER refused the pitch
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID, setPitch) end

---Set Media Item Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): the new pitch is not a finite number, or REAPER refused it
---@param item MediaItem the item (a handle)
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetMediaItemAddPitch(item, addPitch) end

---Set Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): the new pitch is not a finite number, or REAPER refused it
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetMediaAddPitch(projID, itemID, addPitch) end

---Set Select Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): the new pitch is not a finite number, or REAPER refused it
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetSelectedMediaAddPitch(projID, selectItemID, addPitch) end

---Set Track Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): the new pitch is not a finite number, or REAPER refused it
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetTrackMediaAddPitch(projID, trackID, trackItemID, addPitch) end

---Set Select Track Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): the new pitch is not a finite number, or REAPER refused it
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetSelectedTrackMediaAddPitch(projID, selectTrackID, trackItemID, addPitch) end

---Get Media Item Rate
---
---The playback rate of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---@param item MediaItem the item (a handle)
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetMediaItemRate(item) end

---Get Media Rate
---
---The playback rate of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetMediaRate(projID, itemID) end

---Get Select Media Rate
---
---The playback rate of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetSelectedMediaRate(projID, itemID) end

---Get Track Media Rate
---
---The playback rate of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetTrackMediaRate(projID, trackID, trackItemID) end

---Get Select Track Media Rate
---
---The playback rate of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetSelectedTrackMediaRate(projID, selectTrackID, trackItemID) end

---Set Media Item Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setRate or the take's current rate is not a finite number above 0, the new length or fades would not be finite, or REAPER refused one of the writes: then nothing is changed
---@param item MediaItem the item (a handle)
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetMediaItemRate(item, setRate) end

---Set Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setRate or the take's current rate is not a finite number above 0, the new length or fades would not be finite, or REAPER refused one of the writes: then nothing is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetMediaRate(projID, itemID, setRate) end

---Set Select Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setRate or the take's current rate is not a finite number above 0, the new length or fades would not be finite, or REAPER refused one of the writes: then nothing is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetSelectedMediaRate(projID, selectItemID, setRate) end

---Set Track Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setRate or the take's current rate is not a finite number above 0, the new length or fades would not be finite, or REAPER refused one of the writes: then nothing is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetTrackMediaRate(projID, trackID, trackItemID, setRate) end

---Set Select Track Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): setRate or the take's current rate is not a finite number above 0, the new length or fades would not be finite, or REAPER refused one of the writes: then nothing is changed
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetSelectedTrackMediaRate(projID, trackID, trackItemID, setRate) end

