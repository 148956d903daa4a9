---@meta
-- KORVANE_ORCHID for LuaLS: reaper.KO_* and KO_ORCHID.* with their parameters and results.
-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.
-- Put this file in a folder named in the workspace.library setting.

---@class ReaProject
---@class MediaTrack
---@class MediaItem

---A point of an item's peak envelope.
---@class KO_Peak
---@field Time number seconds from the item's start
---@field MaxPeak number the highest level in dB, never below -80
---@field MinPeak number the lowest level in dB, never below -80

---@class reaper
reaper = {}

---The functions of the Lua module, also added to reaper by require("reaper_KORVANE_ORCHID").
---@class KO_ORCHID
KO_ORCHID = {}

-- Selectors

---Get Media Item
---
---Hands over an item by index among all or among the selected items of a project. Error codes: 11 item not found; 19 a selector other than 0 (all) or 1 (selected); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among all items (mediaTypeID 0) or among the selected items (1), from 0
---@param mediaTypeID integer selector: 0 all items, 1 selected items
---@return MediaItem|nil item the item (nil, None or 0 when there is none)
function reaper.KO_GetMediaItemSelect(projID, itemID, mediaTypeID) end

---Get Media Item
---
---Hands over an item by index in a track found among all or among the selected tracks. Error codes: 11 item not found; 19 a selector other than 0 (all) or 1 (selected); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index among all tracks (mediaTypeID 0) or among the selected tracks (1), from 0
---@param itemID integer index of the item in the track, from 0
---@param mediaTypeID integer selector: 0 all tracks, 1 selected tracks
---@return MediaItem|nil item the item (nil, None or 0 when there is none; also when the track is missing)
function reaper.KO_GetMediaTrackItemSelect(projID, trackID, itemID, mediaTypeID) end

-- Source information

---Get type count of media
---
---Counts the items of a project, and among them those of one source type. Error codes: 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetMediaTypeCount(projID, mediaType) end

---Get type count of select media
---
---Counts the selected items, and among them those of one source type. Error codes: 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetSelectedMediaTypeCount(projID, mediaType) end

---Get type count of track item media
---
---Counts the items of a track, and among them those of one source type. Error codes: 10 track not found.
---@param track MediaTrack the track (a handle)
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetTrackItemMediaTypeCount(track, mediaType) end

---Get type count of track media
---
---Counts the items of a track found by index, and those of one source type. Error codes: 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetTrackMediaTypeCount(projID, trackID, mediaType) end

---Get type count of select track media
---
---Counts the items of a selected track found by index, and those of one source type. Error codes: 10 track not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param mediaType string source type: "WAV" (also counts "WAVE"), "WAVE", "MP3", "FLAC", "VORBIS", "MIDI", or "" for all items; case is ignored
---@return integer allCount how many items the scope holds
---@return integer typeCount how many of them play a source of mediaType
function reaper.KO_GetSelectedTrackMediaTypeCount(projID, selectTrackID, mediaType) end

---Get Bit rate of media Item
---
---Bits per sample of the source of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source.
---@param item MediaItem the item (a handle)
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetMediaItemBitRate(item) end

---Get Bit rate of media
---
---Bits per sample of the source of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetMediaBitRate(projID, itemID) end

---Get Bit rate of select media
---
---Bits per sample of the source of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetSelectedMediaBitRate(projID, selectItemID) end

---Get Bit rate of track media
---
---Bits per sample of the source of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetTrackMediaBitRate(projID, trackID, trackItemID) end

---Get Bit rate of select track media
---
---Bits per sample of the source of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer bitRate bits per sample (0 after a failure)
function reaper.KO_GetSelectedTrackMediaBitRate(projID, selectTrackID, trackItemID) end

---Get sample rate of media item
---
---Sample rate of the source of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source.
---@param item MediaItem the item (a handle)
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetMediaItemSampleRate(item) end

---Get sample rate of media
---
---Sample rate of the source of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetMediaSampleRate(projID, itemID) end

---Get sample rate of selectMedia
---
---Sample rate of the source of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetSelectedMediaSampleRate(projID, selectItemID) end

---Get sample rate of trackMedia
---
---Sample rate of the source of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetTrackMediaSampleRate(projID, trackID, trackItemID) end

---Get sample rate of selectTrackMedia
---
---Sample rate of the source of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer sampleRate sample rate in Hz (0 after a failure)
function reaper.KO_GetSelectedTrackMediaSampleRate(projID, selectTrackID, trackItemID) end

---Get the number of media item channels
---
---How many channels the active take plays under its channel mode. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source.
---@param item MediaItem the item (a handle)
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetMediaItemNumChannels(item) end

---Get the number of media channels
---
---How many channels the active take plays under its channel mode. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetMediaNumChannels(projID, itemID) end

---Get the number of selectMedia channels
---
---How many channels the active take plays under its channel mode. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetSelectedMediaNumChannels(projID, selectItemID) end

---Get the number of trackMedia channels
---
---How many channels the active take plays under its channel mode. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetTrackMediaNumChannels(projID, trackID, trackItemID) end

---Get the number of selectTrackMedia channels
---
---How many channels the active take plays under its channel mode. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 13 the take has no source; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer numChannels channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, 2 from mode 67 (0 after a failure)
function reaper.KO_GetSelectedTrackMediaNumChannels(projID, selectTrackID, trackItemID) end

---Get media item channel mode
---
---The channel mode of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take.
---@param item MediaItem the item (a handle)
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetMediaItemChannelMode(item) end

---Get media channel mode
---
---The channel mode of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetMediaChannelMode(projID, itemID) end

---Get select media channel mode
---
---The channel mode of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetSelectedMediaChannelMode(projID, selectItemID) end

---Get track media channel mode
---
---The channel mode of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetTrackMediaChannelMode(projID, trackID, trackItemID) end

---Get select track media channel mode
---
---The channel mode of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param sselectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer channelMode channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_GetSelectedTrackMediaChannelMode(projID, sselectTrackID, trackItemID) end

---Set media item channel mode
---
---Sets the channel mode of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetMediaItemChannelMode(item, setChannelMode) end

---Set media channel mode
---
---Sets the channel mode of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetMediaChannelMode(projID, itemID, setChannelMode) end

---Set select media channel mode
---
---Sets the channel mode of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetSelectedMediaChannelMode(projID, selectItemID, setChannelMode) end

---Set track media channel mode
---
---Sets the channel mode of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetTrackMediaChannelMode(projID, trackID, trackItemID, setChannelMode) end

---Set select track media channel mode
---
---Sets the channel mode of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setChannelMode integer channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels (from 67, pairs of channels)
function reaper.KO_SetSelectedTrackMediaChannelMode(projID, selectTrackID, trackItemID, setChannelMode) end

-- Name and mute

---Get media item name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Item form.) Error codes: 11 item not found; 12 the item has no active take.
---@param item MediaItem the item (a handle)
---@return string name the name (text)
function reaper.KO_GetMediaItemName(item) end

---Get media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return string name the name (text)
function reaper.KO_GetMediaName(projID, itemID) end

---Get select media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@return string name the name (text)
function reaper.KO_GetSelectedMediaName(projID, itemID) end

---Get track media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return string name the name (text)
function reaper.KO_GetTrackMediaName(projID, trackID, trackItemID) end

---Get select track media name
---
---The name of the item's active take, each line cut at its first dot that has a character after it (take.01.wav gives take). (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return string name the name (text)
function reaper.KO_GetSelectedTrackMediaName(projID, selectTrackID, trackItemID) end

---Set media item name
---
---Names the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetMediaItemName(item, setName) end

---Set media name
---
---Names the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetMediaName(projID, itemID, setName) end

---Set select media name
---
---Names the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetSelectedMediaName(projID, itemID, setName) end

---Set track media name
---
---Names the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackId integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetTrackMediaName(projID, trackId, trackItemID, setName) end

---Set select track media name
---
---Names the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackId integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setName string the new name (text, up to 1023 bytes kept)
function reaper.KO_SetSelectedTrackMediaName(projID, selectTrackId, trackItemID, setName) end

---Get Media item Mute Type
---
---Whether the item is muted. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetMediaItemMute(item) end

---Get Media Mute Type
---
---Whether the item is muted. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetMediaMute(projID, itemID) end

---Get Select Media Mute Type
---
---Whether the item is muted. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetSelectedMediaMute(projID, selectItemID) end

---Get Track Media Mute Type
---
---Whether the item is muted. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetTrackMediaMute(projID, trackID, trackItemID) end

---Get Select Track Media Mute Type
---
---Whether the item is muted. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return boolean mute true when muted (false after a failure)
function reaper.KO_GetSelectedTrackMediaMute(projID, selectTrackID, trackItemID) end

---Get Media Item Mute Type
---
---Mutes or unmutes the item. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetMediaItemMute(item, setType) end

---Get Media Mute Type
---
---Mutes or unmutes the item. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetMediaMute(projID, itemID, setType) end

---Get Select Media Mute Type
---
---Mutes or unmutes the item. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetSelectedMediaMute(projID, selectItemID, setType) end

---Get Track Media Mute Type
---
---Mutes or unmutes the item. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetTrackMediaMute(projID, trackID, trackItemID, setType) end

---Get Select Track Media Mute Type
---
---Mutes or unmutes the item. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setType boolean true mutes, false unmutes
function reaper.KO_SetSelectedTrackMediaMute(projID, selectTrackID, trackItemID, setType) end

-- Position and length

---Get Media Item StartTime
---
---The item's start. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return number second start in seconds from the project start
function reaper.KO_GetMediaItemStartTimeSeconds(item) end

---Get Media StartTime
---
---The item's start. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetMediaStartTimeSeconds(projID, itemID) end

---Get select Media StartTime
---
---The item's start. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetSelectedMediaStartTimeSeconds(projID, selectItemID) end

---Get track Media StartTime
---
---The item's start. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetTrackMediaStartTimeSeconds(projID, trackID, trackItemID) end

---Get select track Media StartTime
---
---The item's start. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number second start in seconds from the project start
function reaper.KO_GetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID) end

---Get Media Item StartTime Frame
---
---The item's start in video frames. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetMediaItemStartTimeFrame(item) end

---Get Media StartTime Frame
---
---The item's start in video frames. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetMediaStartTimeFrame(projID, itemID) end

---Get Select Media StartTime Frame
---
---The item's start in video frames. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetSelectedMediaStartTimeFrame(projID, selectItemID) end

---Get Track Media StartTime Frame
---
---The item's start in video frames. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetTrackMediaStartTimeFrame(projID, trackID, trackItemID) end

---Get Select Track Media StartTime Frame
---
---The item's start in video frames. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer startFrame start in frames at the frame rate of the item's project, counted from 0
function reaper.KO_GetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID) end

---Set Media StartTime Seconds
---
---Moves the item to a new start. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number).
---@param item MediaItem the item (a handle)
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetMediaItemStartTimeSeconds(item, setSeconds) end

---Set Media StartTime Seconds
---
---Moves the item to a new start. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetMediaStartTimeSeconds(projID, itemID, setSeconds) end

---Set Select Media StartTime Seconds
---
---Moves the item to a new start. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetSelectedMediaStartTimeSeconds(projID, selectItemID, setSeconds) end

---Set Track Media StartTime Seconds
---
---Moves the item to a new start. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetTrackMediaStartTimeSeconds(projID, trackID, trackItemID, setSeconds) end

---Set Select Track Media StartTime Seconds
---
---Moves the item to a new start. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setSeconds number new start in seconds, 0 or more
function reaper.KO_SetSelectedTrackMediaStartTimeSeconds(projID, selectTrackID, trackItemID, setSeconds) end

---Set Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number).
---@param item MediaItem the item (a handle)
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetMediaItemStartTimeFrame(item, setFrame) end

---Set Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetMediaStartTimeFrame(projID, itemID, setFrame) end

---Set Select Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetSelectedMediaStartTimeFrame(projID, selectItemID, setFrame) end

---Set Track Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetTrackMediaStartTimeFrame(projID, trackID, trackItemID, setFrame) end

---Set Select Track Media StartTime Frame
---
---Moves the item to a new start given in video frames. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setFrame number new start in frames at the active project's frame rate, 0 or more
function reaper.KO_SetSelectedTrackMediaStartTimeFrame(projID, selectTrackID, trackItemID, setFrame) end

---Get Media item Length
---
---The item's length. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return number length length in seconds
function reaper.KO_GetMediaItemLength(item) end

---Get Media Length
---
---The item's length. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number length length in seconds
function reaper.KO_GetMediaLength(projID, itemID) end

---Get Select Media Length
---
---The item's length. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number length length in seconds
function reaper.KO_GetSelectedMediaLength(projID, selectItemID) end

---Get Track Media Length
---
---The item's length. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number length length in seconds
function reaper.KO_GetTrackMediaLength(projID, trackID, trackItemID) end

---Get Select Track Media Length
---
---The item's length. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number length length in seconds
function reaper.KO_GetSelectedTrackMediaLength(projID, selectTrackID, trackItemID) end

---Get Media Item EndTime
---
---The item's end (start plus length). (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return number endTime end in seconds from the project start
function reaper.KO_GetMediaItemEndTime(item) end

---Get Media EndTime
---
---The item's end (start plus length). (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetMediaEndTime(projID, itemID) end

---Get Select Media EndTime
---
---The item's end (start plus length). (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetSelectedMediaEndTime(projID, selectItemID) end

---Get Track Media EndTime
---
---The item's end (start plus length). (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetTrackMediaEndTime(projID, trackID, trackItemID) end

---Get Select Track Media EndTime
---
---The item's end (start plus length). (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number endTime end in seconds from the project start
function reaper.KO_GetSelectedTrackMediaEndTime(projID, selectTrackID, trackItemID) end

---Get end frame of mediaItem
---
---The item's end in video frames. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetMediaItemEndTimeFrame(item) end

---Get end frame of mediaItem specified by itemID
---
---The item's end in video frames. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetMediaEndTimeFrame(projID, itemID) end

---Get end frame of mediaItem specified by selectItemID
---
---The item's end in video frames. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetSelectedMediaEndTimeFrame(projID, selectItemID) end

---Get end frame of mediaItem specified by trackID and trackItemID
---
---The item's end in video frames. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetTrackMediaEndTimeFrame(projID, trackID, trackItemID) end

---Get end frame of mediaItem specified by selectTrackID and trackItemID
---
---The item's end in video frames. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer endFrame end in frames at the frame rate of the item's project (0 after a failure)
function reaper.KO_GetSelectedTrackMediaEndTimeFrame(projID, selectTrackID, trackItemID) end

-- Play cursor

---Get playcursol position
---
---Where the project plays: the play position while the transport runs, the edit cursor otherwise. Error codes: 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@return number pos position in seconds
function reaper.KO_GetPlayCursorPosition(projID) end

---Set playcursol position 0:start 1:end
---
---Moves the edit cursor to a time in seconds from the project start or end, and reads the position back. Error codes: 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setPos number time in seconds, measured as startEndType says
---@return number pos position in seconds after the move
function reaper.KO_SetPlayCursorPosition(projID, startEndType, setPos) end

---Set playcursol position Frame 0:start 1:end
---
---Moves the edit cursor to a time in video frames from the project start or end. Error codes: 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param startEndType integer 0 measures the position from the project start, any other value from the project end
---@param setFrame integer time in frames at the project's frame rate, measured as startEndType says
---@return integer posFrame the cursor's frame after the move
function reaper.KO_SetPlayCursorPositionFrame(projID, startEndType, setFrame) end

-- Fades

---Get Media Item Fade
---
---The item's fade-in and fade-out. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaItemFade(item) end

---Get Media Fade
---
---The item's fade-in and fade-out. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetMediaFade(projID, itemID) end

---Get Select Media Fade
---
---The item's fade-in and fade-out. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedMediaFade(projID, selectItemID) end

---Get Track Media Fade
---
---The item's fade-in and fade-out. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetTrackMediaFade(projID, trackID, trackItemID) end

---Get Select Track Media Fade
---
---The item's fade-in and fade-out. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return integer inType fade shape, 0 to 6
---@return number inLen fade-in length in seconds, to 2 decimals
---@return integer outType fade shape, 0 to 6
---@return number outLen fade-out length in seconds, to 2 decimals
function reaper.KO_GetSelectedTrackMediaFade(projID, selectTrackID, trackItemID) end

---Set Media Item Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaItemFade(item, inType, inLen, outType, outLen) end

---Set Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetMediaFade(projID, itemID, inType, inLen, outType, outLen) end

---Set Select Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedMediaFade(projID, selectItemID, inType, inLen, outType, outLen) end

---Set Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetTrackMediaFade(projID, trackID, trackItemID, inType, inLen, outType, outLen) end

---Set Select Track Media Fade
---
---Sets the item's fade-in and fade-out; the four values are written all or none. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param inType integer fade shape, 0 to 6
---@param inLen number fade-in length in seconds
---@param outType integer fade shape, 0 to 6
---@param outLen number fade-out length in seconds
function reaper.KO_SetSelectedTrackMediaFade(projID, selectTrackID, trackItemID, inType, inLen, outType, outLen) end

-- Volume

---Get Media Item Volume
---
---The item's volume. (Item form.) Error codes: 11 item not found.
---@param item MediaItem the item (a handle)
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetMediaItemVolume(item) end

---Get Media Volume
---
---The item's volume. (Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetMediaVolume(projID, itemID) end

---Get Select Media Volume
---
---The item's volume. (Selected Media form.) Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetSelectedMediaVolume(projID, selectItemID) end

---Get Track Media Volume
---
---The item's volume. (Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetTrackMediaVolume(projID, trackID, trackItemID) end

---Get Select Track Media Volume
---
---The item's volume. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number volume volume in dB, to 2 decimals (-inf: silence)
function reaper.KO_GetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID) end

---Set Media item Volume
---
---Sets the item's volume. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetMediaItemVolume(item, volume) end

---Set Media Volume
---
---Sets the item's volume. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetMediaVolume(projID, itemID, volume) end

---Set Select Media Volume
---
---Sets the item's volume. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetSelectedMediaVolume(projID, selectItemID, volume) end

---Set Track Media Volume
---
---Sets the item's volume. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetTrackMediaVolume(projID, trackID, trackItemID, volume) end

---Set Select Track Media Volume
---
---Sets the item's volume. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param volume number volume in dB (-inf: silence)
function reaper.KO_SetSelectedTrackMediaVolume(projID, selectTrackID, trackItemID, volume) end

---Set Media item Add Volume
---
---Changes the item's volume by an amount. (Item form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetMediaItemAddVolume(item, addVolume) end

---Set Media Add Volume
---
---Changes the item's volume by an amount. (Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetMediaAddVolume(projID, itemID, addVolume) end

---Set Select Media Add Volume
---
---Changes the item's volume by an amount. (Selected Media form.) Error codes: 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetSelectedMediaAddVolume(projID, selectItemID, addVolume) end

---Set Track Media Add Volume
---
---Changes the item's volume by an amount. (Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetTrackMediaAddVolume(projID, trackID, trackItemID, addVolume) end

---Set Select Track Media Add Volume
---
---Changes the item's volume by an amount. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addVolume number dB added to the current volume (negative: quieter)
function reaper.KO_SetSelectedTrackMediaAddVolume(projID, selectTrackID, trackItemID, addVolume) end

-- Pitch and rate

---Get Media Item Pitch
---
---The pitch shift of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take.
---@param item MediaItem the item (a handle)
---@return number pitch pitch in semitones
function reaper.KO_GetMediaItemPitch(item) end

---Get Media Pitch
---
---The pitch shift of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetMediaPitch(projID, itemID) end

---Get Select Media Pitch
---
---The pitch shift of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetSelectedMediaPitch(projID, selectItemID) end

---Get Track Media Pitch
---
---The pitch shift of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetTrackMediaPitch(projID, trackID, trackItemID) end

---Get Track Media Pitch
---
---The pitch shift of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number pitch pitch in semitones
function reaper.KO_GetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID) end

---Set Media Item Pitch
---
---Sets the pitch shift of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param setPitch number pitch in semitones
function reaper.KO_SetMediaItemPitch(item, setPitch) end

---Set Media Pitch
---
---Sets the pitch shift of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetMediaPitch(projID, itemID, setPitch) end

---Set Select Media Pitch
---
---Sets the pitch shift of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetSelectedMediaPitch(projID, selectItemID, setPitch) end

---Set Track Media Pitch
---
---Sets the pitch shift of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetTrackMediaPitch(projID, trackID, trackItemID, setPitch) end

---Set Select Track Media Pitch
---
---Sets the pitch shift of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setPitch number pitch in semitones
function reaper.KO_SetSelectedTrackMediaPitch(projID, selectTrackID, trackItemID, setPitch) end

---Set Media Item Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetMediaItemAddPitch(item, addPitch) end

---Set Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetMediaAddPitch(projID, itemID, addPitch) end

---Set Select Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetSelectedMediaAddPitch(projID, selectItemID, addPitch) end

---Set Track Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetTrackMediaAddPitch(projID, trackID, trackItemID, addPitch) end

---Set Select Track Media Add Pitch
---
---Changes the pitch shift of the item's active take by an amount. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param addPitch number semitones added to the current pitch
function reaper.KO_SetSelectedTrackMediaAddPitch(projID, selectTrackID, trackItemID, addPitch) end

---Get Media Item Rate
---
---The playback rate of the item's active take. (Item form.) Error codes: 11 item not found; 12 the item has no active take.
---@param item MediaItem the item (a handle)
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetMediaItemRate(item) end

---Get Media Rate
---
---The playback rate of the item's active take. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetMediaRate(projID, itemID) end

---Get Select Media Rate
---
---The playback rate of the item's active take. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index among the selected items of the project, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetSelectedMediaRate(projID, itemID) end

---Get Track Media Rate
---
---The playback rate of the item's active take. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetTrackMediaRate(projID, trackID, trackItemID) end

---Get Select Track Media Rate
---
---The playback rate of the item's active take. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@return number rate playback rate (1: normal speed)
function reaper.KO_GetSelectedTrackMediaRate(projID, selectTrackID, trackItemID) end

---Set Media Item Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Item form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number).
---@param item MediaItem the item (a handle)
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetMediaItemRate(item, setRate) end

---Set Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetMediaRate(projID, itemID, setRate) end

---Set Select Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Selected Media form.) Error codes: 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetSelectedMediaRate(projID, selectItemID, setRate) end

---Set Track Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetTrackMediaRate(projID, trackID, trackItemID, setRate) end

---Set Select Track Media Rate
---
---Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new rate, so it covers the same stretch of its source. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 12 the item has no active take; 14 REAPER refused the value (or the value is not a finite number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setRate number playback rate, above 0 (1: normal speed)
function reaper.KO_SetSelectedTrackMediaRate(projID, trackID, trackItemID, setRate) end

-- Delete, select, move and copy

---Delete Media 
---
---Deletes the item. (Item form.) Error codes: 11 item not found; 16 REAPER refused the deletion.
---@param item MediaItem the item (a handle)
function reaper.KO_DeleteMediaItem(item) end

---Delete Media 
---
---Deletes the item. (Media form.) Error codes: 11 item not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
function reaper.KO_DeleteMedia(projID, itemID) end

---Delete Select Media 
---
---Deletes the item. (Selected Media form.) Error codes: 11 item not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
function reaper.KO_DeleteSelectedMedia(projID, selectItemID) end

---Delete Track Media 
---
---Deletes the item. (Track Media form.) Error codes: 10 track not found; 11 item not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
function reaper.KO_DeleteTrackMedia(projID, trackID, trackItemID) end

---Delete Select Track Media 
---
---Deletes the item. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
function reaper.KO_DeleteSelectedTrackMedia(projID, selectTrackID, trackItemID) end

---Delete All Media 
---
---Deletes every item of the project; what REAPER deleted stays deleted. Error codes: 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
function reaper.KO_DeleteAllMedia(projID) end

---Delete Select All Media 
---
---Deletes every selected item; what REAPER deleted stays deleted. Error codes: 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
function reaper.KO_DeleteAllSelectedMedia(projID) end

---Delete Track All Media 
---
---Deletes every item of a track; what REAPER deleted stays deleted. Error codes: 10 track not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
function reaper.KO_DeleteAllTrackMedia(projID, trackID) end

---Delete Select Track All Media 
---
---Deletes every item of a selected track; what REAPER deleted stays deleted. Error codes: 10 track not found; 16 REAPER refused the deletion; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
function reaper.KO_DeleteAllSelectedTrackMedia(projID, selectTrackID) end

---Set Media Selected
---
---Selects or unselects an item found by index. Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param selectType boolean true selects, false unselects
function reaper.KO_SetMediaSelected(projID, itemID, selectType) end

---Set Track Media Selected
---
---Selects or unselects an item found by track and index in the track. Error codes: 10 track not found; 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param selectType boolean true selects, false unselects
function reaper.KO_SetTrackMediaSelected(projID, trackID, trackItemID, selectType) end

---Set All Media Selected
---
---Selects or unselects every item of the project. Error codes: 11 item not found; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectType boolean true selects, false unselects
function reaper.KO_SetAllMediaSelected(projID, selectType) end

---Set Media Move Track
---
---Moves the item to another track of its project. (Item form.) Error codes: 10 track not found; 11 item not found; 17 REAPER refused the move.
---@param item MediaItem the item (a handle)
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetMediaItemMoveToTrack(item, moveTrackID) end

---Set Media Move Track
---
---Moves the item to another track of its project. (Media form.) Error codes: 10 track not found; 11 item not found; 17 REAPER refused the move; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetMediaMoveToTrack(projID, itemID, moveTrackID) end

---Set Select Media Move Track
---
---Moves the item to another track of its project. (Selected Media form.) Error codes: 10 track not found; 11 item not found; 17 REAPER refused the move; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetSelectedMediaMoveToTrack(projID, selectItemID, moveTrackID) end

---Set Track Media Move Track
---
---Moves the item to another track of its project. (Track Media form.) Error codes: 10 track not found; 11 item not found; 17 REAPER refused the move; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetTrackMediaMoveToTrack(projID, trackID, trackItemID, moveTrackID) end

---Set Track Media Move Track
---
---Moves the item to another track of its project. (Selected Track Media form.) Error codes: 10 track not found; 11 item not found; 17 REAPER refused the move; 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param moveTrackID integer index of the destination track in the item's project, from 0
function reaper.KO_SetSelectedTrackMediaMoveToTrack(projID, selectTrackID, trackItemID, moveTrackID) end

---Set Media Item ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Item form.) Error codes: 1 unexpected error; 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number).
---@param item MediaItem the item (a handle)
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetMediaItemActiveTakeCopy(item, setTrackID, setPosition) end

---Set Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Media form.) Error codes: 1 unexpected error; 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param itemID integer index of the item among all items of the project, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetMediaActiveTakeCopy(projID, itemID, setTrackID, setPosition) end

---Set Select Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Selected Media form.) Error codes: 1 unexpected error; 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectItemID integer index among the selected items of the project, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetSelectedMediaActiveTakeCopy(projID, selectItemID, setTrackID, setPosition) end

---Set Track Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Track Media form.) Error codes: 1 unexpected error; 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param trackID integer index of the track in the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetTrackMediaActiveTakeCopy(projID, trackID, trackItemID, setTrackID, setPosition) end

---Set Select Track Media ActiveTake copy
---
---Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of the same project; a failure leaves nothing behind. (Selected Track Media form.) Error codes: 1 unexpected error; 10 track not found; 11 item not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 20 project not found (a pointer to a closed project tab).
---@param projID ReaProject|0|nil the project (0 or nil: the active project)
---@param selectTrackID integer index among the selected tracks of the project, from 0
---@param trackItemID integer index of the item in the track, from 0
---@param setTrackID integer index of the track for the new item, from 0
---@param setPosition number start of the new item in seconds
function reaper.KO_SetSelectedTrackMediaActiveTakeCopy(projID, selectTrackID, trackItemID, setTrackID, setPosition) end

-- Insertion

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

-- Lists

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
---Selects or unselects the items of a list; handles that are no longer items are passed over. Error codes: 1 unexpected error.
---@param itemList MediaItem[] the items
---@param isSelected boolean true selects, false unselects
function reaper.KO_SelectMediaItems(itemList, isSelected) end

---Switch mediaitem selected true: selected / false: unselected
---
---Selects or unselects the items of a list; handles that are no longer items are passed over. Error codes: 1 unexpected error.
---@param itemList MediaItem[] the items
---@param isSelected boolean true selects, false unselects
function KO_ORCHID.KO_SelectMediaItems(itemList, isSelected) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item; paths that are not files are skipped. Error codes: 1 unexpected error; 10 track not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 42 a file was skipped in a bulk insertion.
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items one entry per file inserted, a hole where REAPER inserted nothing
function reaper.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

---Insert audio files as mediaitem in bulk
---
---Inserts files on a track one after another, each interval after the end of the previous item; paths that are not files are skipped. Error codes: 1 unexpected error; 10 track not found; 14 REAPER refused the value (or the value is not a finite number); 15 a start before zero (or not a number); 42 a file was skipped in a bulk insertion.
---@param track MediaTrack the track (a handle)
---@param sourcePathList string[] paths of the media files
---@param startPos number where the first file goes: seconds, or frames when timeUnitType is 1
---@param interval number gap after the end of each item: seconds, or frames when timeUnitType is 1
---@param timeUnitType integer 1: positions in frames at the project's frame rate; other values: seconds
---@return (MediaItem|nil)[] items one entry per file inserted, a hole where REAPER inserted nothing
function KO_ORCHID.KO_InsertMediaItems(track, sourcePathList, startPos, interval, timeUnitType) end

-- Lua module

---The code the last KO_ call left: 0 after a success, and always 0 without the companion extension. Error codes: none.
---@return integer code the error code
function reaper.KO_GetErrorCode() end

---The code the last KO_ call left: 0 after a success, and always 0 without the companion extension. Error codes: none.
---@return integer code the error code
function KO_ORCHID.KO_GetErrorCode() end

---The item's peak envelope, one point per millisecond. Error codes: 11 item not found; 12 the item has no active take; 18 no peaks available.
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function reaper.KO_GetMediaItemPeakList(item) end

---The item's peak envelope, one point per millisecond. Error codes: 11 item not found; 12 the item has no active take; 18 no peaks available.
---@param item MediaItem the item (a handle)
---@return KO_Peak[] peaks {Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 (an empty table after a failure)
function KO_ORCHID.KO_GetMediaItemPeakList(item) end

