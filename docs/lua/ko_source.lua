---@meta
-- KORVANE_ORCHID for LuaLS: Source information, reaper.KO_* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- The files of this folder go together: name the folder in the workspace.library setting.

---Get type count of media
---
---Counts the items of a project, and among them those of one source type.
---
---Error codes:
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetMediaTypeCount(projID, mediaType) end

---Get type count of select media
---
---Counts the selected items, and among them those of one source type.
---
---Error codes:
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetSelectedMediaTypeCount(projID, mediaType) end

---Get type count of track item media
---
---Counts the items of a track, and among them those of one source type.
---
---Error codes:
---* **10** track not found: the handle is not a live track: deleted, or not a track at all
---@param track MediaTrack the track (a handle)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetTrackItemMediaTypeCount(track, mediaType) end

---Get type count of track media
---
---Counts the items of a track found by index, and those of one source type.
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetTrackMediaTypeCount(projID, trackID, mediaType) end

---Get type count of select track media
---
---Counts the items of a selected track found by index, and those of one source type.
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetSelectedTrackMediaTypeCount(projID, selectTrackID, mediaType) end

---Get Bit rate of media Item
---
---Bits per sample of the source of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---@param item MediaItem the item (a handle)
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetMediaItemBitRate(item) end

---Get Bit rate of media
---
---Bits per sample of the source of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetMediaBitRate(projID, itemID) end

---Get Bit rate of select media
---
---Bits per sample of the source of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetSelectedMediaBitRate(projID, selectItemID) end

---Get Bit rate of track media
---
---Bits per sample of the source of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetTrackMediaBitRate(projID, trackID, trackItemID) end

---Get Bit rate of select track media
---
---Bits per sample of the source of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetSelectedTrackMediaBitRate(projID, selectTrackID, trackItemID) end

---Get sample rate of media item
---
---Sample rate of the source of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---@param item MediaItem the item (a handle)
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetMediaItemSampleRate(item) end

---Get sample rate of media
---
---Sample rate of the source of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetMediaSampleRate(projID, itemID) end

---Get sample rate of selectMedia
---
---Sample rate of the source of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetSelectedMediaSampleRate(projID, selectItemID) end

---Get sample rate of trackMedia
---
---Sample rate of the source of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetTrackMediaSampleRate(projID, trackID, trackItemID) end

---Get sample rate of selectTrackMedia
---
---Sample rate of the source of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetSelectedTrackMediaSampleRate(projID, selectTrackID, trackItemID) end

---Get the number of media item channels
---
---How many channels the active take plays under its channel mode. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---@param item MediaItem the item (a handle)
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetMediaItemNumChannels(item) end

---Get the number of media channels
---
---How many channels the active take plays under its channel mode. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetMediaNumChannels(projID, itemID) end

---Get the number of selectMedia channels
---
---How many channels the active take plays under its channel mode. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetSelectedMediaNumChannels(projID, selectItemID) end

---Get the number of trackMedia channels
---
---How many channels the active take plays under its channel mode. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetTrackMediaNumChannels(projID, trackID, trackItemID) end

---Get the number of selectTrackMedia channels
---
---How many channels the active take plays under its channel mode. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **13** the take has no source: the active take has no source
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetSelectedTrackMediaNumChannels(projID, selectTrackID, trackItemID) end

---Get media item channel mode
---
---The channel mode of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---@param item MediaItem the item (a handle)
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetMediaItemChannelMode(item) end

---Get media channel mode
---
---The channel mode of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetMediaChannelMode(projID, itemID) end

---Get select media channel mode
---
---The channel mode of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetSelectedMediaChannelMode(projID, selectItemID) end

---Get track media channel mode
---
---The channel mode of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetTrackMediaChannelMode(projID, trackID, trackItemID) end

---Get select track media channel mode
---
---The channel mode of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param sselectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetSelectedTrackMediaChannelMode(projID, sselectTrackID, trackItemID) end

---Set media item channel mode
---
---Sets the channel mode of the item's active take. (Item form.)
---
---Error codes:
---* **11** item not found: the handle is not a live item: deleted, or not an item at all
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the channel mode
---@param item MediaItem the item (a handle)
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetMediaItemChannelMode(item, setChannelMode) end

---Set media channel mode
---
---Sets the channel mode of the item's active take. (Media form.)
---
---Error codes:
---* **11** item not found: the project has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the channel mode
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetMediaChannelMode(projID, itemID, setChannelMode) end

---Set select media channel mode
---
---Sets the channel mode of the item's active take. (Selected Media form.)
---
---Error codes:
---* **11** item not found: fewer items than that are selected
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the channel mode
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetSelectedMediaChannelMode(projID, selectItemID, setChannelMode) end

---Set track media channel mode
---
---Sets the channel mode of the item's active take. (Track Media form.)
---
---Error codes:
---* **10** track not found: the project has no track at that index
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the channel mode
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetTrackMediaChannelMode(projID, trackID, trackItemID, setChannelMode) end

---Set select track media channel mode
---
---Sets the channel mode of the item's active take. (Selected Track Media form.)
---
---Error codes:
---* **10** track not found: fewer tracks than that are selected
---* **11** item not found: the track has no item at that index
---* **12** the item has no active take: the item has no active take (an empty item)
---* **14** REAPER refused the value (or the value is not a finite number): REAPER refused the channel mode
---* **20** project not found (a pointer to a closed project tab): the project given is neither 0 (nil) nor an open project: a closed tab's project
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetSelectedTrackMediaChannelMode(projID, selectTrackID, trackItemID, setChannelMode) end

