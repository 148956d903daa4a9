// The texts of the item families and of the operations of their own: what
// each does, its parameters and results, and the codes its work can leave,
// each with its cause.
#include <vector>

#include "api/error.h"
#include "reference_data.h"

namespace ko_doc {

namespace {

using namespace ko_error;

const char* const k_channel_modes =
    "channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels "
    "(from 67, pairs of channels)";
// REAPER's API documentation gives the shapes' range and names 0 alone.
const char* const k_in_shape =
    "fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)";
const char* const k_out_shape =
    "fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)";
const char* const k_types =
    "source type: \"WAV\" (also counts \"WAVE\"), \"WAVE\", \"MP3\", \"FLAC\", \"VORBIS\", \"MIDI\", "
    "or \"\" for all items; case is ignored";
const char* const k_start_end = "0 measures the position from the project start, any other value from the project end";

// The causes the families and operations share.
const cause k_no_take{TAKE_NOT_FOUND, "the item has no active take (an empty item)"};
const cause k_no_source{SOURCE_NOT_FOUND, "the active take has no source"};
const cause k_project{PROJECT_NOT_FOUND, k_no_project};
const cause k_track_at{TRACK_NOT_FOUND, "the project has no track at that index"};
const cause k_selected_track_at{TRACK_NOT_FOUND, "fewer tracks than that are selected"};
const cause k_dead_track{TRACK_NOT_FOUND, "the handle is not a live track: deleted, or not a track at all"};
cause refused(const char* what) {
    return {SET_VALUE_FAILED, what};
}
const cause k_deletions{DELETE_ITEM_FAILED,
                        "REAPER refused to delete one or more of the items; the others are deleted all the same"};
// The single insertions.
const cause k_insert_missing{
    ITEM_NOT_FOUND,
    "the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER "
    "inserted nothing from the file (one it cannot read or does not take)"};
const cause k_insert_no_take{TAKE_NOT_FOUND, "the new item has no active take to name after the file"};
const cause k_insert_host{UNEXPECTED_ERROR, "REAPER lacks a function an insertion needs: nothing is tried"};
const cause k_insert_second_nan{NEGATIVE_POSITION, "setSecond is not a number or is minus infinity"};
const char* const k_insert_after = "REAPER did not make the project's tab active, or refused the new item's name";
const char* const k_insert_second_after =
    "setSecond is plus infinity, or counted from the project end (startEndType not 0) the time is not a finite "
    "number; REAPER did not make the track's project the active tab, or refused the new item's name";
const char* const k_insert_frame_after =
    "the track's project has no frame rate (the frame gives no time), or counted from the project end "
    "(startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active "
    "tab, or refused the new item's name";

}  // namespace

const std::vector<op_text>& family_texts() {
    static const std::vector<op_text> texts = {
        {"GetBitRate",
         "Bits per sample of the source of the item's active take.",
         {{"return", "bits per sample (0 after a failure)"}},
         {k_no_take, k_no_source},
         "bitRate"},
        {"GetSampleRate",
         "Sample rate of the source of the item's active take.",
         {{"return", "sample rate in Hz (0 after a failure)"}},
         {k_no_take, k_no_source},
         "sampleRate"},
        {"GetNumChannels",
         "How many channels the active take plays under its channel mode.",
         {{"return",
           "channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, "
           "2 from mode 67 (0 after a failure)"}},
         {k_no_take, k_no_source},
         "numChannels"},
        {"GetChannelMode",
         "The channel mode of the item's active take.",
         {{"return", k_channel_modes}},
         {k_no_take},
         "channelMode"},
        {"SetChannelMode",
         "Sets the channel mode of the item's active take.",
         {{"setChannelMode", k_channel_modes}},
         {k_no_take, refused("REAPER refused the channel mode")}},
        {"GetName",
         "The name of the item's active take, each line cut at its first dot that has a character after it "
         "(take.01.wav gives take).",
         {{"nameOut", "the name (text)"}},
         {k_no_take}},
        {"SetName",
         "Names the item's active take.",
         {{"setName", "the new name (text, up to 1023 bytes kept)"}},
         {k_no_take, refused("REAPER refused the name")}},
        {"GetMute", "Whether the item is muted.", {{"return", "true when muted (false after a failure)"}}, {}, "mute"},
        {"SetMute",
         "Mutes or unmutes the item.",
         {{"setType", "true mutes, false unmutes"}},
         {refused("REAPER refused the mute state")}},
        {"GetStartTimeSeconds", "The item's start.", {{"secondOut", "start in seconds from the project start"}}, {}},
        {"GetStartTimeFrame",
         "The item's start in video frames.",
         {{"return", "start in frames at the frame rate of the item's project, counted from 0"}},
         {},
         "startFrame"},
        {"SetStartTimeSeconds",
         "Moves the item to a new start.",
         {{"setSeconds", "new start in seconds, 0 or more"}},
         {{NEGATIVE_POSITION, "setSeconds is below 0, not a number or minus infinity"},
          refused("setSeconds is plus infinity, or REAPER refused the position")}},
        {"SetStartTimeFrame",
         "Moves the item to a new start given in video frames.",
         {{"setFrame", "new start in frames at the active project's frame rate, 0 or more"}},
         {{NEGATIVE_POSITION, "setFrame is below 0, not a number or minus infinity"},
          refused("setFrame is plus infinity, the active project has no frame rate (the frame gives no time), "
                  "or REAPER refused the position")}},
        {"GetLength", "The item's length.", {{"lengthOut", "length in seconds"}}, {}},
        {"GetEndTime",
         "The item's end (start plus length).",
         {{"endTimeOut", "end in seconds from the project start"}},
         {}},
        {"GetEndTimeFrame",
         "The item's end in video frames.",
         {{"return", "end in frames at the frame rate of the item's project (0 after a failure)"}},
         {},
         "endFrame"},
        {"GetFade",
         "The item's fade-in and fade-out.",
         {{"inTypeOut", k_in_shape},
          {"inLenOut", "fade-in length in seconds, to 2 decimals"},
          {"outTypeOut", k_out_shape},
          {"outLenOut", "fade-out length in seconds, to 2 decimals"}},
         {}},
        {"SetFade",
         "Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given.",
         {{"inType", k_in_shape},
          {"inLen", "fade-in length in seconds"},
          {"outType", k_out_shape},
          {"outLen", "fade-out length in seconds"}},
         {refused("a length is not a finite number, or REAPER refused one of the four values: then none is "
                  "changed")}},
        {"GetVolume", "The item's volume.", {{"volumeOut", "volume in dB, to 2 decimals (-inf: silence)"}}, {}},
        {"SetVolume",
         "Sets the item's volume.",
         {{"volume", "volume in dB (-inf: silence)"}},
         {refused("the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or "
                  "REAPER refused the volume")}},
        {"SetAddVolume",
         "Changes the item's volume by an amount.",
         {{"addVolume", "dB added to the current volume (negative: quieter)"}},
         {refused("the new level gives no finite factor (not a number, plus infinity, or above about +6000 "
                  "dB), or REAPER refused the volume")}},
        {"GetPitch", "The pitch shift of the item's active take.", {{"pitchOut", "pitch in semitones"}}, {k_no_take}},
        {"SetPitch",
         "Sets the pitch shift of the item's active take.",
         {{"setPitch", "pitch in semitones"}},
         {k_no_take, refused("setPitch is not a finite number, or REAPER refused the pitch")}},
        {"SetAddPitch",
         "Changes the pitch shift of the item's active take by an amount.",
         {{"addPitch", "semitones added to the current pitch"}},
         {k_no_take, refused("the new pitch is not a finite number, or REAPER refused it")}},
        {"GetRate",
         "The playback rate of the item's active take.",
         {{"rateOut", "playback rate (1: normal speed)"}},
         {k_no_take}},
        {"SetRate",
         "Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new "
         "rate, so it covers the same stretch of its source.",
         {{"setRate", "playback rate, above 0 (1: normal speed)"}},
         {k_no_take,
          refused("setRate or the take's current rate is not a finite number above 0, the new length or fades "
                  "would not be finite, or REAPER refused one of the writes: then nothing is changed")}},
        {"Delete", "Deletes the item.", {}, {{DELETE_ITEM_FAILED, "REAPER refused to delete the item"}}},
        {"SetMoveToTrack",
         "Moves the item to another track of its project.",
         {{"moveTrackID", "index of the destination track in the item's project, from 0"}},
         {{TRACK_NOT_FOUND, "the item's project has no track at moveTrackID"},
          {MOVE_ITEM_FAILED, "REAPER refused the move"}}},
        {"SetActiveTakeCopy",
         "Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of "
         "the same project; a failure leaves nothing behind.",
         {{"setTrackID", "index of the track for the new item, from 0"},
          {"setPosition", "start of the new item in seconds"}},
         {{TRACK_NOT_FOUND, "the item's project has no track at setTrackID"},
          {NEGATIVE_POSITION, "setPosition is not a number or is minus infinity"},
          refused("setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its "
                  "source): the copy is taken away again"),
          {UNEXPECTED_ERROR, "REAPER made no new item on the track"}}},
    };
    return texts;
}

const std::vector<op_text>& operation_texts() {
    static const std::vector<op_text> texts = {
        {"GetMediaItemSelect",
         "Hands over an item by index among all or among the selected items of a project.",
         {{"itemID", "index among all items (mediaTypeID 0) or among the selected items (1), from 0"},
          {"mediaTypeID", "selector: 0 all items, 1 selected items"},
          {"return", "the item (nil, None or 0 when there is none)"}},
         {k_project,
          {INVALID_SELECTOR, "mediaTypeID is neither 0 nor 1: nothing is looked up"},
          {ITEM_NOT_FOUND, "no item at itemID among all items (0) or among the selected items (1)"}},
         "item"},
        {"GetMediaTrackItemSelect",
         "Hands over an item by index in a track found among all or among the selected tracks.",
         {{"trackID", "index among all tracks (mediaTypeID 0) or among the selected tracks (1), from 0"},
          {"itemID", "index of the item in the track, from 0"},
          {"mediaTypeID", "selector: 0 all tracks, 1 selected tracks"},
          {"return", "the item (nil, None or 0 when there is none; also when the track is missing)"}},
         {k_project,
          {INVALID_SELECTOR, "mediaTypeID is neither 0 nor 1: nothing is looked up"},
          {ITEM_NOT_FOUND,
           "no track at trackID (among all tracks or the selected ones), or the track has no item "
           "at itemID"}},
         "item"},
        {"GetMediaTypeCount",
         "Counts the items of a project, and among them those of one source type.",
         {},
         {k_project}},
        {"GetSelectedMediaTypeCount",
         "Counts the selected items, and among them those of one source type.",
         {},
         {k_project}},
        {"GetTrackItemMediaTypeCount",
         "Counts the items of a track, and among them those of one source type.",
         {},
         {k_dead_track}},
        {"GetTrackMediaTypeCount",
         "Counts the items of a track found by index, and those of one source type.",
         {},
         {k_project, k_track_at}},
        {"GetSelectedTrackMediaTypeCount",
         "Counts the items of a selected track found by index, and those of one source type.",
         {},
         {k_project, k_selected_track_at}},
        {"DeleteAllMedia",
         "Deletes every item of the project; what REAPER deleted stays deleted.",
         {},
         {k_project, k_deletions}},
        {"DeleteAllSelectedMedia",
         "Deletes every selected item; what REAPER deleted stays deleted.",
         {},
         {k_project, k_deletions}},
        {"DeleteAllTrackMedia",
         "Deletes every item of a track; what REAPER deleted stays deleted.",
         {},
         {k_project, k_track_at, k_deletions}},
        {"DeleteAllSelectedTrackMedia",
         "Deletes every item of a selected track; what REAPER deleted stays deleted.",
         {},
         {k_project, k_selected_track_at, k_deletions}},
        {"SetMediaSelected",
         "Selects or unselects an item found by index.",
         {},
         {k_project, {ITEM_NOT_FOUND, "the project has no item at itemID"}}},
        {"SetTrackMediaSelected",
         "Selects or unselects an item found by track and index in the track.",
         {},
         {k_project, k_track_at, {ITEM_NOT_FOUND, "the track has no item at trackItemID"}}},
        {"SetAllMediaSelected",
         "Selects or unselects every item of the project.",
         {},
         {k_project,
          {ITEM_NOT_FOUND,
           "REAPER gave no item at an index below its count of items; the others are done all "
           "the same"}}},
        {"InsertMediaOutItem",
         "Inserts a media file where REAPER inserts it: at the edit cursor on the selected track; the new item is "
         "named after its file. A failed insertion leaves no trace.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_project, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_after)},
         "item"},
        {"InsertMediaTrackItemSecond",
         "Inserts a media file on a track at a time in seconds; the new item is named after its file. A failed "
         "insertion leaves no trace.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_dead_track, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
          refused(k_insert_second_after)},
         "item"},
        {"InsertMediaTrackIdSecond",
         "Inserts a media file on a track found by index, at a time in seconds.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_project, k_track_at, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
          refused(k_insert_second_after)},
         "item"},
        {"InsertMediaSelectedTrackIdSecond",
         "Inserts a media file on a selected track found by index, at a time in seconds.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_project, k_selected_track_at, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
          refused(k_insert_second_after)},
         "item"},
        {"InsertMediaTrackItemFrame",
         "Inserts a media file on a track at a time in video frames; the new item is named after its file.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_dead_track, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_frame_after)},
         "item"},
        {"InsertMediaTrackIdFrame",
         "Inserts a media file on a track found by index, at a time in video frames.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_project, k_track_at, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_frame_after)},
         "item"},
        {"InsertMediaSelectedTrackIdFrame",
         "Inserts a media file on a selected track found by index, at a time in video frames.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {k_project, k_selected_track_at, k_insert_host, k_insert_missing, k_insert_no_take,
          refused(k_insert_frame_after)},
         "item"},
        {"GetPlayCursorPosition",
         "Where the project plays: the play position while the transport runs, the edit cursor otherwise.",
         {{"posOut", "position in seconds"}},
         {k_project}},
        {"SetPlayCursorPosition",
         "Moves the edit cursor to a time in seconds from the project start or end, and reads the position back.",
         {{"setPos", "time in seconds, measured as startEndType says"},
          {"posOut", "position in seconds after the move"}},
         {k_project,
          {NEGATIVE_POSITION, "setPos is not a number or is minus infinity: the cursor stays"},
          refused("setPos is plus infinity, or counted from the project end the time is not a finite number: the "
                  "cursor stays")}},
        {"SetPlayCursorPositionFrame",
         "Moves the edit cursor to a time in video frames from the project start or end.",
         {{"setFrame", "time in frames at the project's frame rate, measured as startEndType says"},
          {"posFrameOut", "the cursor's frame after the move"}},
         {k_project,
          refused("the project has no frame rate (the frame gives no time), or counted from the project end the "
                  "time is not a finite number: the cursor stays")}},
        {"GetErrorCode",
         "The code the last KO_ call left: 0 after a success. Reading it neither clears nor sets it, so it can be "
         "read as often as a script likes; the extension keeps it itself, with or without the companion extension "
         "reaper_TIDEWELL.",
         {{"return", "the error code (see the table of codes)"}},
         {},
         "code"},
    };
    return texts;
}

// Parameters whose meaning is the same wherever they appear.
const std::vector<text_of>& common_texts() {
    static const std::vector<text_of> texts = {
        {"projID", "the project (0 or nil: the active project)"},
        {"track", "the track (a handle)"},
        {"item", "the item (a handle)"},
        {"trackID", "index of the track in the project, from 0"},
        {"selectTrackID", "index among the selected tracks of the project, from 0"},
        {"itemID", "index of the item among all items of the project, from 0"},
        {"selectItemID", "index among the selected items of the project, from 0"},
        {"trackItemID", "index of the item in the track, from 0"},
        {"mediaType", k_types},
        {"allCountOut", "how many items the scope holds"},
        {"typeCountOut", "how many of them play a source of mediaType"},
        {"selectType", "true selects, false unselects"},
        {"filePath", "path of the media file"},
        {"startEndType", k_start_end},
        {"setSecond", "time in seconds, measured as startEndType says"},
        {"setFrame", "time in frames at the project's frame rate, measured as startEndType says"},
    };
    return texts;
}

}  // namespace ko_doc
