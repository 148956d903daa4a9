// The script writer's reference: what the catalogue, the item families and
// the Lua module say, with the units, allowed values and error codes kept
// here per family or per operation, rendered as Markdown, HTML and LuaLS
// annotations.
#include "reference.h"

#include <lua.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/error.h"
#include "api/families.h"
#include "host/catalogue.h"

extern "C" int luaopen_reaper_KORVANE_ORCHID(lua_State* L);

namespace ko_doc {

namespace {

using ko_host::catalogue_row;
using codes = std::vector<int>;

// ---------------------------------------------------------------- the data

struct code_text {
    int code;
    const char* meaning;
};

const code_text k_codes[] = {
    {0, "success"},
    {ko_error::UNEXPECTED_ERROR, "unexpected error"},
    {ko_error::TRACK_NOT_FOUND, "track not found"},
    {ko_error::ITEM_NOT_FOUND, "item not found"},
    {ko_error::TAKE_NOT_FOUND, "the item has no active take"},
    {ko_error::SOURCE_NOT_FOUND, "the take has no source"},
    {ko_error::SET_VALUE_FAILED, "REAPER refused the value (or the value is not a finite number)"},
    {ko_error::NEGATIVE_POSITION, "a start before zero (or not a number)"},
    {ko_error::DELETE_ITEM_FAILED, "REAPER refused the deletion"},
    {ko_error::MOVE_ITEM_FAILED, "REAPER refused the move"},
    {ko_error::PEAKS_NOT_AVAILABLE, "no peaks available"},
    {ko_error::INVALID_SELECTOR, "a selector other than 0 (all) or 1 (selected)"},
    {ko_error::PROJECT_NOT_FOUND, "project not found (a pointer to a closed project tab)"},
    {ko_error::FILE_SKIPPED, "a file was skipped in a bulk insertion"},
};

const char* meaning_of(int code) {
    for (const auto& c : k_codes) {
        if (c.code == code) return c.meaning;
    }
    throw std::runtime_error("no meaning for error code " + std::to_string(code));
}

// A parameter's or a result's text, by its name; "return" is the value the
// function returns.
struct text_of {
    const char* name;
    const char* text;
};

// What an item family (key VERB PROP, as "GetVolume" or "Delete") or an
// operation of its own (key: the name without KO_) does, its parameters and
// results beyond the addressing ones, and the codes its work can leave.
struct op_text {
    const char* key;
    const char* summary;
    std::vector<text_of> texts;
    codes work;
    const char* result = nullptr;  // the name of the returned value in call forms
};

using namespace ko_error;

const char* const k_channel_modes =
    "channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels "
    "(from 67, pairs of channels)";
const char* const k_shapes = "fade shape, 0 to 6";
const char* const k_types =
    "source type: \"WAV\" (also counts \"WAVE\"), \"WAVE\", \"MP3\", \"FLAC\", \"VORBIS\", \"MIDI\", "
    "or \"\" for all items; case is ignored";
const char* const k_start_end = "0 measures the position from the project start, any other value from the project end";

const std::vector<op_text>& family_texts() {
    static const std::vector<op_text> texts = {
        {"GetBitRate",
         "Bits per sample of the source of the item's active take.",
         {{"return", "bits per sample (0 after a failure)"}},
         {TAKE_NOT_FOUND, SOURCE_NOT_FOUND},
         "bitRate"},
        {"GetSampleRate",
         "Sample rate of the source of the item's active take.",
         {{"return", "sample rate in Hz (0 after a failure)"}},
         {TAKE_NOT_FOUND, SOURCE_NOT_FOUND},
         "sampleRate"},
        {"GetNumChannels",
         "How many channels the active take plays under its channel mode.",
         {{"return",
           "channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, "
           "2 from mode 67 (0 after a failure)"}},
         {TAKE_NOT_FOUND, SOURCE_NOT_FOUND},
         "numChannels"},
        {"GetChannelMode",
         "The channel mode of the item's active take.",
         {{"return", k_channel_modes}},
         {TAKE_NOT_FOUND},
         "channelMode"},
        {"SetChannelMode",
         "Sets the channel mode of the item's active take.",
         {{"setChannelMode", k_channel_modes}},
         {TAKE_NOT_FOUND, SET_VALUE_FAILED}},
        {"GetName",
         "The name of the item's active take, each line cut at its first dot that has a character after it "
         "(take.01.wav gives take).",
         {{"nameOut", "the name (text)"}},
         {TAKE_NOT_FOUND}},
        {"SetName",
         "Names the item's active take.",
         {{"setName", "the new name (text, up to 1023 bytes kept)"}},
         {TAKE_NOT_FOUND, SET_VALUE_FAILED}},
        {"GetMute", "Whether the item is muted.", {{"return", "true when muted (false after a failure)"}}, {}, "mute"},
        {"SetMute", "Mutes or unmutes the item.", {{"setType", "true mutes, false unmutes"}}, {SET_VALUE_FAILED}},
        {"GetStartTimeSeconds", "The item's start.", {{"secondOut", "start in seconds from the project start"}}, {}},
        {"GetStartTimeFrame",
         "The item's start in video frames.",
         {{"return", "start in frames at the frame rate of the item's project, counted from 0"}},
         {},
         "startFrame"},
        {"SetStartTimeSeconds",
         "Moves the item to a new start.",
         {{"setSeconds", "new start in seconds, 0 or more"}},
         {NEGATIVE_POSITION, SET_VALUE_FAILED}},
        {"SetStartTimeFrame",
         "Moves the item to a new start given in video frames.",
         {{"setFrame", "new start in frames at the active project's frame rate, 0 or more"}},
         {NEGATIVE_POSITION, SET_VALUE_FAILED}},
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
         {{"inTypeOut", k_shapes},
          {"inLenOut", "fade-in length in seconds, to 2 decimals"},
          {"outTypeOut", k_shapes},
          {"outLenOut", "fade-out length in seconds, to 2 decimals"}},
         {}},
        {"SetFade",
         "Sets the item's fade-in and fade-out; the four values are written all or none.",
         {{"inType", k_shapes},
          {"inLen", "fade-in length in seconds"},
          {"outType", k_shapes},
          {"outLen", "fade-out length in seconds"}},
         {SET_VALUE_FAILED}},
        {"GetVolume", "The item's volume.", {{"volumeOut", "volume in dB, to 2 decimals (-inf: silence)"}}, {}},
        {"SetVolume", "Sets the item's volume.", {{"volume", "volume in dB (-inf: silence)"}}, {SET_VALUE_FAILED}},
        {"SetAddVolume",
         "Changes the item's volume by an amount.",
         {{"addVolume", "dB added to the current volume (negative: quieter)"}},
         {SET_VALUE_FAILED}},
        {"GetPitch",
         "The pitch shift of the item's active take.",
         {{"pitchOut", "pitch in semitones"}},
         {TAKE_NOT_FOUND}},
        {"SetPitch",
         "Sets the pitch shift of the item's active take.",
         {{"setPitch", "pitch in semitones"}},
         {TAKE_NOT_FOUND, SET_VALUE_FAILED}},
        {"SetAddPitch",
         "Changes the pitch shift of the item's active take by an amount.",
         {{"addPitch", "semitones added to the current pitch"}},
         {TAKE_NOT_FOUND, SET_VALUE_FAILED}},
        {"GetRate",
         "The playback rate of the item's active take.",
         {{"rateOut", "playback rate (1: normal speed)"}},
         {TAKE_NOT_FOUND}},
        {"SetRate",
         "Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new "
         "rate, so it covers the same stretch of its source.",
         {{"setRate", "playback rate, above 0 (1: normal speed)"}},
         {TAKE_NOT_FOUND, SET_VALUE_FAILED}},
        {"Delete", "Deletes the item.", {}, {DELETE_ITEM_FAILED}},
        {"SetMoveToTrack",
         "Moves the item to another track of its project.",
         {{"moveTrackID", "index of the destination track in the item's project, from 0"}},
         {TRACK_NOT_FOUND, MOVE_ITEM_FAILED}},
        {"SetActiveTakeCopy",
         "Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of "
         "the same project; a failure leaves nothing behind.",
         {{"setTrackID", "index of the track for the new item, from 0"},
          {"setPosition", "start of the new item in seconds"}},
         {TRACK_NOT_FOUND, NEGATIVE_POSITION, SET_VALUE_FAILED, UNEXPECTED_ERROR}},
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
         {PROJECT_NOT_FOUND, INVALID_SELECTOR, ITEM_NOT_FOUND},
         "item"},
        {"GetMediaTrackItemSelect",
         "Hands over an item by index in a track found among all or among the selected tracks.",
         {{"trackID", "index among all tracks (mediaTypeID 0) or among the selected tracks (1), from 0"},
          {"itemID", "index of the item in the track, from 0"},
          {"mediaTypeID", "selector: 0 all tracks, 1 selected tracks"},
          {"return", "the item (nil, None or 0 when there is none; also when the track is missing)"}},
         {PROJECT_NOT_FOUND, INVALID_SELECTOR, ITEM_NOT_FOUND},
         "item"},
        {"GetMediaTypeCount",
         "Counts the items of a project, and among them those of one source type.",
         {},
         {PROJECT_NOT_FOUND}},
        {"GetSelectedMediaTypeCount",
         "Counts the selected items, and among them those of one source type.",
         {},
         {PROJECT_NOT_FOUND}},
        {"GetTrackItemMediaTypeCount",
         "Counts the items of a track, and among them those of one source type.",
         {},
         {TRACK_NOT_FOUND}},
        {"GetTrackMediaTypeCount",
         "Counts the items of a track found by index, and those of one source type.",
         {},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND}},
        {"GetSelectedTrackMediaTypeCount",
         "Counts the items of a selected track found by index, and those of one source type.",
         {},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND}},
        {"DeleteAllMedia",
         "Deletes every item of the project; what REAPER deleted stays deleted.",
         {},
         {PROJECT_NOT_FOUND, DELETE_ITEM_FAILED}},
        {"DeleteAllSelectedMedia",
         "Deletes every selected item; what REAPER deleted stays deleted.",
         {},
         {PROJECT_NOT_FOUND, DELETE_ITEM_FAILED}},
        {"DeleteAllTrackMedia",
         "Deletes every item of a track; what REAPER deleted stays deleted.",
         {},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, DELETE_ITEM_FAILED}},
        {"DeleteAllSelectedTrackMedia",
         "Deletes every item of a selected track; what REAPER deleted stays deleted.",
         {},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, DELETE_ITEM_FAILED}},
        {"SetMediaSelected", "Selects or unselects an item found by index.", {}, {PROJECT_NOT_FOUND, ITEM_NOT_FOUND}},
        {"SetTrackMediaSelected",
         "Selects or unselects an item found by track and index in the track.",
         {},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, ITEM_NOT_FOUND}},
        {"SetAllMediaSelected",
         "Selects or unselects every item of the project.",
         {},
         {PROJECT_NOT_FOUND, ITEM_NOT_FOUND}},
        {"InsertMediaOutItem",
         "Inserts a media file where REAPER inserts it: at the edit cursor on the selected track; the new item is "
         "named after its file. A failed insertion leaves no trace.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {PROJECT_NOT_FOUND, UNEXPECTED_ERROR, SET_VALUE_FAILED, ITEM_NOT_FOUND, TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaTrackItemSecond",
         "Inserts a media file on a track at a time in seconds; the new item is named after its file. A failed "
         "insertion leaves no trace.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {TRACK_NOT_FOUND, UNEXPECTED_ERROR, NEGATIVE_POSITION, SET_VALUE_FAILED, ITEM_NOT_FOUND, TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaTrackIdSecond",
         "Inserts a media file on a track found by index, at a time in seconds.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR, NEGATIVE_POSITION, SET_VALUE_FAILED, ITEM_NOT_FOUND,
          TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaSelectedTrackIdSecond",
         "Inserts a media file on a selected track found by index, at a time in seconds.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR, NEGATIVE_POSITION, SET_VALUE_FAILED, ITEM_NOT_FOUND,
          TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaTrackItemFrame",
         "Inserts a media file on a track at a time in video frames; the new item is named after its file.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {TRACK_NOT_FOUND, UNEXPECTED_ERROR, SET_VALUE_FAILED, ITEM_NOT_FOUND, TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaTrackIdFrame",
         "Inserts a media file on a track found by index, at a time in video frames.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR, SET_VALUE_FAILED, ITEM_NOT_FOUND, TAKE_NOT_FOUND},
         "item"},
        {"InsertMediaSelectedTrackIdFrame",
         "Inserts a media file on a selected track found by index, at a time in video frames.",
         {{"return", "the new item (nil, None or 0 after a failure)"}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR, SET_VALUE_FAILED, ITEM_NOT_FOUND, TAKE_NOT_FOUND},
         "item"},
        {"GetPlayCursorPosition",
         "Where the project plays: the play position while the transport runs, the edit cursor otherwise.",
         {{"posOut", "position in seconds"}},
         {PROJECT_NOT_FOUND}},
        {"SetPlayCursorPosition",
         "Moves the edit cursor to a time in seconds from the project start or end, and reads the position back.",
         {{"setPos", "time in seconds, measured as startEndType says"},
          {"posOut", "position in seconds after the move"}},
         {PROJECT_NOT_FOUND, NEGATIVE_POSITION, SET_VALUE_FAILED}},
        {"SetPlayCursorPositionFrame",
         "Moves the edit cursor to a time in video frames from the project start or end.",
         {{"setFrame", "time in frames at the project's frame rate, measured as startEndType says"},
          {"posFrameOut", "the cursor's frame after the move"}},
         {PROJECT_NOT_FOUND, SET_VALUE_FAILED}},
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

// The five addressing forms: the infix of their names and what their leading
// parameters mean, by position.
struct form_info {
    const char* infix;
    const char* title;
    std::vector<const char*> params;
    codes found;
};

const std::vector<form_info>& forms() {
    static const std::vector<form_info> all = {
        {"MediaItem", "Item", {"the item (a handle)"}, {ITEM_NOT_FOUND}},
        {"Media",
         "Media",
         {"the project (0 or nil: the active project)", "index of the item among all items of the project, from 0"},
         {PROJECT_NOT_FOUND, ITEM_NOT_FOUND}},
        {"SelectedMedia",
         "Selected Media",
         {"the project (0 or nil: the active project)", "index among the selected items of the project, from 0"},
         {PROJECT_NOT_FOUND, ITEM_NOT_FOUND}},
        {"TrackMedia",
         "Track Media",
         {"the project (0 or nil: the active project)", "index of the track in the project, from 0",
          "index of the item in the track, from 0"},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, ITEM_NOT_FOUND}},
        {"SelectedTrackMedia",
         "Selected Track Media",
         {"the project (0 or nil: the active project)", "index among the selected tracks of the project, from 0",
          "index of the item in the track, from 0"},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, ITEM_NOT_FOUND}},
    };
    return all;
}

// The families the library declares, from its one declaration of them.
struct family_decl {
    std::string verb, prop;
};
#define KO_DOC_FAMILY(R, VERB, PROP, SHAPE, N, PARAMS) {#VERB, #PROP},
const std::vector<family_decl>& families() {
    static const std::vector<family_decl> all = {KO_ITEM_FAMILIES(KO_DOC_FAMILY)};
    return all;
}
#undef KO_DOC_FAMILY

// A value of the Lua module or of a list function: name, LuaLS type, text.
struct lua_value {
    const char* name;
    const char* type;
    const char* text;
};

struct module_text {
    const char* name;
    const char* summary;
    std::vector<lua_value> params;
    std::vector<lua_value> results;
    codes errors;
    const char* python;  // the Python module's call, or null
};

const char* const k_items_result = "the items, in index order (an empty table after a failure)";

const std::vector<module_text>& module_texts() {
    static const std::vector<module_text> texts = {
        {"KO_GetMediaItemList",
         "Every item of a project, in index order.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
         {{"items", "MediaItem[]", k_items_result}},
         {PROJECT_NOT_FOUND, UNEXPECTED_ERROR},
         "items = ko.get_media_item_list(projID)"},
        {"KO_GetSelectedMediaItemList",
         "The selected items of a project.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
         {{"items", "MediaItem[]", k_items_result}},
         {PROJECT_NOT_FOUND, UNEXPECTED_ERROR},
         "items = ko.get_selected_media_item_list(projID)"},
        {"KO_GetTrackMediaItemList",
         "The items of a track found by index.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
          {"trackID", "integer", "index of the track in the project, from 0"}},
         {{"items", "MediaItem[]", k_items_result}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR},
         "items = ko.get_track_media_item_list(projID, trackID)"},
        {"KO_GetSelectedTrackMediaItemList",
         "The items of a selected track found by index.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
          {"selectedTrackID", "integer", "index among the selected tracks of the project, from 0"}},
         {{"items", "MediaItem[]", k_items_result}},
         {PROJECT_NOT_FOUND, TRACK_NOT_FOUND, UNEXPECTED_ERROR},
         "items = ko.get_selected_track_media_item_list(projID, selectedTrackID)"},
        {"KO_SelectMediaItems",
         "Selects or unselects the items of a list; handles that are no longer items are passed over.",
         {{"itemList", "MediaItem[]", "the items"}, {"isSelected", "boolean", "true selects, false unselects"}},
         {},
         {UNEXPECTED_ERROR},
         "ko.select_media_items(itemList, isSelected)"},
        {"KO_InsertMediaItems",
         "Inserts files on a track one after another, each interval after the end of the previous item; paths "
         "that are not files are skipped.",
         {{"track", "MediaTrack", "the track (a handle)"},
          {"sourcePathList", "string[]", "paths of the media files"},
          {"startPos", "number", "where the first file goes: seconds, or frames when timeUnitType is 1"},
          {"interval", "number", "gap after the end of each item: seconds, or frames when timeUnitType is 1"},
          {"timeUnitType", "integer", "1: positions in frames at the project's frame rate; other values: seconds"}},
         {{"items", "(MediaItem|nil)[]", "one entry per file inserted, a hole where REAPER inserted nothing"}},
         {TRACK_NOT_FOUND, NEGATIVE_POSITION, SET_VALUE_FAILED, FILE_SKIPPED, UNEXPECTED_ERROR},
         "items = ko.insert_media_items(track, sourcePathList, startPos, interval, timeUnitType == 1)"},
        {"KO_GetMediaItemPeakList",
         "The item's peak envelope, one point per millisecond.",
         {{"item", "MediaItem", "the item (a handle)"}},
         {{"peaks", "KO_Peak[]",
           "{Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 "
           "(an empty table after a failure)"}},
         {ITEM_NOT_FOUND, TAKE_NOT_FOUND, PEAKS_NOT_AVAILABLE},
         "peaks = ko.peaks(item)"},
        {"KO_GetErrorCode",
         "The code the last KO_ call left: 0 after a success, and always 0 without the companion extension.",
         {},
         {{"code", "integer", "the error code"}},
         {},
         "code = ko.last_error()"},
    };
    return texts;
}

struct python_text {
    const char* name;
    const char* call;
    const char* text;
};

const std::vector<python_text>& python_texts() {
    static const std::vector<python_text> texts = {
        {"get_media_item_list", "items = ko.get_media_item_list(project=0)",
         "Every item of a project (0 or None: the active one), in index order, as integers."},
        {"get_selected_media_item_list", "items = ko.get_selected_media_item_list(project=0)",
         "The selected items of a project."},
        {"get_track_media_item_list", "items = ko.get_track_media_item_list(project, track_index)",
         "The items of a track found by index from 0."},
        {"get_selected_track_media_item_list",
         "items = ko.get_selected_track_media_item_list(project, selected_track_index)",
         "The items of a selected track found by index from 0."},
        {"select_media_items", "ko.select_media_items(items, selected=True)",
         "Selects (or unselects) the live items of a list; others are passed over."},
        {"insert_media_items", "items = ko.insert_media_items(track, paths, start=0.0, interval=0.0, frames=False)",
         "Inserts the files on the track one after another, each interval after the end of the previous item, from "
         "start (seconds, or frames when frames is true). One entry per file tried, None where nothing was "
         "inserted; paths that are not files are skipped (last_error() 42)."},
        {"peaks", "points = ko.peaks(item)",
         "The item's peak envelope: one Peak(time, max_peak, min_peak) per millisecond, levels in dB (never below "
         "-80); an empty list on failure."},
        {"last_error", "code = ko.last_error()",
         "The code the last call left: 0 after a success, and always 0 without the companion extension."},
        {"version", "text = ko.version()", "The library's version."},
        {"library", "lib = ko.library()", "The library REAPER loaded (ctypes), from its UserPlugins folder."},
        {"Array", "with ko.Array([1, 2.5, \"a\"]) as values: ...",
         "An array of int, float, bool or str kept by the library; released when the with block ends or by "
         "release(); read with int(i), float(i), bool(i), str(i)."},
        {"Map", "with ko.Map({\"key\": 1}) as values: ...",
         "A map from text keys to values kept by the library, in key order; read with key(i), int(i), float(i), "
         "bool(i), str(i)."},
        {"Peak", "time, max_peak, min_peak = point", "One point of peaks(item), a named tuple."},
    };
    return texts;
}

struct group_info {
    const char* id;
    const char* title;
    const char* intro;
    std::vector<std::vector<catalogue_row> (*)()> parts;
};

const std::vector<group_info>& groups() {
    static const std::vector<group_info> all = {
        {"selectors", "Selectors", "Hand a script an item found by index.", {ko_host::rows::selectors}},
        {"source",
         "Source information",
         "Source types counted over a set of items; for one item its source's bits per sample, sample rate, "
         "channels and channel mode.",
         {ko_host::rows::source_info}},
        {"name-mute",
         "Name and mute",
         "An item's name (its active take's) and its mute state.",
         {ko_host::rows::name_mute}},
        {"position",
         "Position and length",
         "Start, length and end in seconds and in video frames; moving an item by its start.",
         {ko_host::rows::position}},
        {"cursor", "Play cursor", "Read where a project plays and place the edit cursor.", {ko_host::rows::cursor}},
        {"fades", "Fades", "Fade shapes 0 to 6 and lengths in seconds.", {ko_host::rows::fades}},
        {"volume", "Volume", "Item volume in dB.", {ko_host::rows::volume}},
        {"pitch-rate",
         "Pitch and rate",
         "Pitch in semitones and the playback rate of the active take.",
         {ko_host::rows::pitch_rate}},
        {"structure",
         "Delete, select, move and copy",
         "Deleting items, selecting them, moving an item to another track, copying its active take to a new item.",
         {ko_host::rows::deletion, ko_host::rows::selection, ko_host::rows::move_copy}},
        {"insertion",
         "Insertion",
         "Media files inserted as new items, at a time in seconds or in frames.",
         {ko_host::rows::insertion}},
        {"lists",
         "Lists",
         "Item lists, bulk selection and bulk insertion. Arrays cannot pass through REAPER's own calls: REAPER "
         "lists these functions, but called through REAPER they do nothing. They work through the Lua module and "
         "the Python module.",
         {ko_host::rows::lists}},
    };
    return all;
}

// ---------------------------------------------------------------- the model

struct value_doc {
    std::string name, c_type, lua_type, text;
};

struct entry {
    std::string name;  // KO_...
    std::string group;
    std::string help;     // the catalogue's
    std::string summary;  // with its family and form when it has one
    std::string definition;
    std::vector<value_doc> params;
    std::vector<value_doc> results;
    codes errors;
    std::string lua, eel, py_reaper, py_module;
};

struct definition {
    std::string return_type;
    std::vector<std::string> types, names;
    std::string help;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        out.push_back(piece);
    }
    return out;
}

definition definition_of(const catalogue_row& row) {
    api_define record = row.record;
    record.set_str();
    const char* p = record.def_buffer.data();
    std::string fields[4];
    for (auto& field : fields) {
        field = p;
        p += field.size() + 1;
    }
    return {fields[0], split(fields[1]), split(fields[2]), fields[3]};
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lua_type(const std::string& c_type, bool result) {
    if (c_type == "ReaProject*") return "ReaProject|0|nil";
    if (c_type == "MediaItem*") return result ? "MediaItem|nil" : "MediaItem";
    if (c_type == "MediaTrack*") return "MediaTrack";
    if (c_type == "int" || c_type == "int*") return "integer";
    if (c_type == "double" || c_type == "double*") return "number";
    if (c_type == "bool" || c_type == "bool*") return "boolean";
    if (c_type == "const char*" || c_type == "char*") return "string";
    throw std::runtime_error("no Lua type for " + c_type);
}

std::string joined(const std::vector<std::string>& parts, const char* separator = ", ") {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += separator;
        out += p;
    }
    return out;
}

const char* find_text(const std::vector<text_of>& texts, const std::string& name) {
    for (const auto& t : texts) {
        if (name == t.name) return t.text;
    }
    return nullptr;
}

template <class T>
const T* find_key(const std::vector<T>& all, const std::string& key) {
    for (const auto& t : all) {
        if (key == t.key) return &t;
    }
    return nullptr;
}

const module_text* find_module(const std::string& name) {
    for (const auto& m : module_texts()) {
        if (name == m.name) return &m;
    }
    return nullptr;
}

// The family and form of a name, when it is one of a family's five.
bool family_of(const std::string& name, const family_decl** family, const form_info** form) {
    for (const auto& f : families()) {
        for (const auto& fm : forms()) {
            if (name == f.verb + fm.infix + f.prop) {
                *family = &f;
                *form = &fm;
                return true;
            }
        }
    }
    return false;
}

void add_codes(codes& to, const codes& more) {
    for (int c : more) {
        if (std::find(to.begin(), to.end(), c) == to.end()) to.push_back(c);
    }
}

// A catalogue row a script calls through REAPER.
entry catalogue_entry(const catalogue_row& row, const std::string& group) {
    const definition d = definition_of(row);
    entry e;
    e.name = "KO_" + row.name;
    e.group = group;
    e.help = d.help;
    const family_decl* family = nullptr;
    const form_info* form = nullptr;
    const op_text* op = nullptr;
    std::size_t leading = 0;
    if (family_of(row.name, &family, &form)) {
        op = find_key(family_texts(), family->verb + family->prop);
        if (op == nullptr) throw std::runtime_error("no text for the family " + family->verb + family->prop);
        leading = form->params.size();
        e.summary = std::string(op->summary) + " (" + form->title + " form.)";
        add_codes(e.errors, form->found);
    } else {
        op = find_key(operation_texts(), row.name);
        if (op == nullptr) throw std::runtime_error("no text for " + e.name);
        e.summary = op->summary;
    }
    add_codes(e.errors, op->work);
    std::sort(e.errors.begin(), e.errors.end());

    auto text = [&](std::size_t i, const std::string& name) -> std::string {
        if (i < leading) return form->params[i];
        if (const char* t = find_text(op->texts, name)) return t;
        if (const char* t = find_text(common_texts(), name)) return t;
        throw std::runtime_error("no text for the parameter " + name + " of " + e.name);
    };

    std::vector<std::string> inputs, lua_results, eel_args, py_args, py_tuple, signature;
    bool has_out = false;
    std::string result_name;
    if (d.return_type != "void") {
        if (op->result == nullptr) throw std::runtime_error("no result name for " + e.name);
        result_name = op->result;
        const char* t = find_text(op->texts, "return");
        if (t == nullptr) throw std::runtime_error("no text for the result of " + e.name);
        e.results.push_back({result_name, d.return_type, lua_type(d.return_type, true), t});
        lua_results.push_back(result_name);
    }
    for (std::size_t i = 0; i < d.types.size() && i < d.names.size(); ++i) {
        const std::string& type = d.types[i];
        const std::string& name = d.names[i];
        signature.push_back(type + " " + name);
        const bool text_out = type == "char*" && i + 1 < d.names.size() && d.names[i + 1] == name + "_sz";
        const bool size = i > 0 && ends_with(name, "_sz") && d.names[i - 1] + "_sz" == name;
        const bool out_value = ends_with(name, "Out") && (type == "int*" || type == "double*" || type == "bool*");
        if (size) {
            py_args.push_back("4096");
            py_tuple.push_back(name);
            continue;
        }
        if (text_out || out_value) {
            has_out = true;
            const std::string var = name.substr(0, name.size() - 3);
            e.results.push_back({var, type, lua_type(type, true), text(i, name)});
            lua_results.push_back(var);
            eel_args.push_back(text_out ? "#" + var : var);
            py_args.push_back(text_out ? "\"\"" : "0");
            py_tuple.push_back(var);
            continue;
        }
        e.params.push_back({name, type, lua_type(type, false), text(i, name)});
        inputs.push_back(name);
        eel_args.push_back(type == "const char*" ? "#" + name : name);
        py_args.push_back(name);
        py_tuple.push_back(name);
    }
    e.definition = d.return_type + " " + e.name + "(" + joined(signature) + ")";
    const std::string args = "(" + joined(inputs) + ")";
    const std::string assign = lua_results.empty() ? "" : joined(lua_results) + " = ";
    e.lua = (lua_results.empty() ? "" : "local ") + assign + "reaper." + e.name + args;
    e.eel = (result_name.empty() ? "" : result_name + " = ") + e.name + "(" + joined(eel_args) + ");";
    if (has_out) {
        if (!result_name.empty()) py_tuple.insert(py_tuple.begin(), result_name);
        e.py_reaper = "(" + joined(py_tuple) + ") = RPR_" + e.name + "(" + joined(py_args) + ")";
    } else {
        e.py_reaper = (result_name.empty() ? "" : result_name + " = ") + "RPR_" + e.name + "(" + joined(py_args) + ")";
    }
    e.py_module = assign + "ko." + row.name + args;
    return e;
}

// A function of the Lua module.
entry module_entry(const module_text& m, const std::string& group) {
    entry e;
    e.name = m.name;
    e.group = group;
    e.summary = m.summary;
    std::vector<std::string> inputs, outputs;
    for (const auto& p : m.params) {
        e.params.push_back({p.name, "", p.type, p.text});
        inputs.push_back(p.name);
    }
    for (const auto& r : m.results) {
        e.results.push_back({r.name, "", r.type, r.text});
        outputs.push_back(r.name);
    }
    e.errors = m.errors;
    std::sort(e.errors.begin(), e.errors.end());
    const std::string call = e.name + "(" + joined(inputs) + ")";
    e.lua = (outputs.empty() ? "" : "local " + joined(outputs) + " = ") + "reaper." + call;
    if (m.python != nullptr) e.py_module = m.python;
    return e;
}

// The functions the Lua module sets, read from the module itself.
std::vector<std::string> module_functions() {
    lua_State* L = luaL_newstate();
    if (L == nullptr) throw std::runtime_error("no Lua state");
    std::vector<std::string> names;
    lua_pushcfunction(L, luaopen_reaper_KORVANE_ORCHID);
    if (lua_pcall(L, 0, 1, 0) == LUA_OK && lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) names.push_back(lua_tostring(L, -2));
            lua_pop(L, 1);
        }
    }
    lua_close(L);
    std::sort(names.begin(), names.end());
    if (names.empty()) throw std::runtime_error("the Lua module sets no functions");
    return names;
}

struct model {
    struct group_entries {
        const group_info* info;
        std::vector<entry> entries;
    };
    std::vector<group_entries> groups;
    std::vector<entry> lua_module;        // the module's functions not under Lists
    std::vector<std::string> lua_listed;  // the module's functions under Lists
};

const char* const k_lua_group = "Lua module";

model build() {
    model m;
    std::set<std::string> seen;
    for (const auto& g : groups()) {
        model::group_entries ge{&g, {}};
        for (auto part : g.parts) {
            for (const auto& row : part()) {
                seen.insert(row.name);
                const definition d = definition_of(row);
                bool array = false;
                for (const auto& t : d.types) array = array || t.find("rray*") != std::string::npos;
                if (!array) {
                    ge.entries.push_back(catalogue_entry(row, g.title));
                    continue;
                }
                const module_text* mt = find_module("KO_" + row.name);
                if (mt == nullptr) throw std::runtime_error("no Lua module text for KO_" + row.name);
                entry e = module_entry(*mt, g.title);
                e.help = d.help;
                std::vector<std::string> signature;
                for (std::size_t i = 0; i < d.types.size() && i < d.names.size(); ++i) {
                    signature.push_back(d.types[i] + " " + d.names[i]);
                }
                e.definition = d.return_type + " " + e.name + "(" + joined(signature) + ")";
                ge.entries.push_back(e);
            }
        }
        m.groups.push_back(ge);
    }
    for (const auto& row : ko_host::catalogue()) {
        if (seen.count(row.name) == 0) throw std::runtime_error("KO_" + row.name + " is in no group");
    }
    for (const auto& f : family_texts()) {
        bool used = false;
        for (const auto& fam : families()) used = used || f.key == fam.verb + fam.prop;
        if (!used) throw std::runtime_error(std::string("text for no family: ") + f.key);
    }
    for (const auto& o : operation_texts()) {
        if (seen.count(o.key) == 0) throw std::runtime_error(std::string("text for no function: KO_") + o.key);
    }
    const std::vector<std::string> live = module_functions();
    for (const auto& name : live) {
        const module_text* mt = find_module(name);
        if (mt == nullptr) throw std::runtime_error("no text for the Lua module's " + name);
        if (seen.count(name.substr(3)) != 0) {
            m.lua_listed.push_back(name);
        } else {
            m.lua_module.push_back(module_entry(*mt, k_lua_group));
        }
    }
    for (const auto& mt : module_texts()) {
        if (std::find(live.begin(), live.end(), mt.name) == live.end()) {
            throw std::runtime_error(std::string("the Lua module has no ") + mt.name);
        }
    }
    return m;
}

std::string codes_text(const codes& c) {
    if (c.empty()) return "none";
    std::vector<std::string> parts;
    for (int code : c) parts.push_back(std::to_string(code) + " " + meaning_of(code));
    return joined(parts, "; ");
}

const char* const k_title = "KORVANE_ORCHID API reference";
const char* const k_not_through_reaper = "not callable: arrays cannot pass through REAPER's calls";

// ---------------------------------------------------------------- Markdown

std::string md_cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += "\\";
        out += c;
    }
    return out;
}

void md_values(std::ostringstream& out, const char* title, const std::vector<value_doc>& values, bool c_types) {
    if (values.empty()) return;
    out << "\n" << title << ":\n\n| name | type | meaning |\n|---|---|---|\n";
    for (const auto& v : values) {
        out << "| `" << v.name << "` | `" << md_cell(c_types && !v.c_type.empty() ? v.c_type : v.lua_type) << "` | "
            << md_cell(v.text) << " |\n";
    }
}

void md_entry(std::ostringstream& out, const entry& e) {
    out << "\n### " << e.name << "\n\n";
    if (!e.help.empty()) out << "Help: \"" << e.help << "\". ";
    out << e.summary << "\n\n";
    if (!e.definition.empty()) out << "Definition: `" << e.definition << "`\n\n";
    out << "- Lua: `" << e.lua << "`\n";
    if (e.group != k_lua_group) {
        out << "- EEL: " << (e.eel.empty() ? k_not_through_reaper : "`" + e.eel + "`") << "\n";
        out << "- Python through REAPER: " << (e.py_reaper.empty() ? k_not_through_reaper : "`" + e.py_reaper + "`")
            << "\n";
    }
    if (!e.py_module.empty()) out << "- Python module: `" << e.py_module << "`\n";
    const bool c_types = e.group != k_lua_group && !e.eel.empty();
    md_values(out, "Parameters", e.params, c_types);
    md_values(out, "Results", e.results, c_types);
    out << "\nError codes: " << codes_text(e.errors) << ".\n";
}

const char* const k_reading =
    "Calls are shown as a script writer writes them. Lua: out-values come back as extra results after the "
    "return value, a text buffer as a string. EEL: out-values are variables passed by reference, text "
    "buffers `#string` variables. Python through REAPER (`RPR_`): every parameter is passed, out-values as 0 "
    "and text buffers as \"\" with a size; a function with out-values returns the tuple of its result (unless "
    "void) and all its arguments. Python module (`import korvane_orchid as ko`): inputs only, results as values. "
    "Indices count from 0; positions are seconds; frames are counted at the project's frame rate; volumes are in "
    "dB; pitch is in semitones. A failed call returns a neutral value (nothing, 0, false, nil) and leaves its "
    "error code in the companion extension reaper_TIDEWELL, read with `KO_GetErrorCode()` (Lua module) or "
    "`ko.last_error()`; every call clears it first.";

}  // namespace

std::string reference_markdown() {
    const model m = build();
    std::ostringstream out;
    out << "# " << k_title << "\n\n"
        << "Generated from the catalogue by `tools/catalogue_doc --reference`; do not edit.\n\n"
        << k_reading << "\n\n## Error codes\n\n| code | meaning |\n|---|---|\n";
    for (const auto& c : k_codes) out << "| " << c.code << " | " << c.meaning << " |\n";
    out << "\n## Contents\n\n";
    for (const auto& g : m.groups) out << "- [" << g.info->title << "](#" << g.info->id << ")\n";
    out << "- [Lua module](#lua-module)\n- [Python module](#python-module)\n";
    for (const auto& g : m.groups) {
        out << "\n<a id=\"" << g.info->id << "\"></a>\n\n## " << g.info->title << "\n\n" << g.info->intro << "\n";
        for (const auto& e : g.entries) md_entry(out, e);
    }
    out << "\n<a id=\"lua-module\"></a>\n\n## Lua module\n\n"
        << "`require(\"reaper_KORVANE_ORCHID\")` (with REAPER's UserPlugins folder on `package.cpath`) adds these "
           "functions to `reaper` and to the global `KO_ORCHID`: the list functions under [Lists](#lists) (";
    for (std::size_t i = 0; i < m.lua_listed.size(); ++i) out << (i > 0 ? ", " : "") << "`" << m.lua_listed[i] << "`";
    out << ") and these.\n";
    for (const auto& e : m.lua_module) md_entry(out, e);
    out << "\n<a id=\"python-module\"></a>\n\n## Python module\n\n"
        << "`python/korvane_orchid.py`, put beside the script: `import korvane_orchid as ko`. Every function "
           "above that REAPER can call is there under its name without `KO_` (see each function's Python module "
           "call); besides:\n\n| function | call | meaning |\n|---|---|---|\n";
    for (const auto& p : python_texts()) {
        out << "| `" << p.name << "` | `" << md_cell(p.call) << "` | " << md_cell(p.text) << " |\n";
    }
    return out.str();
}

namespace {

// ---------------------------------------------------------------- HTML

std::string esc(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

void html_values(std::ostringstream& out, const char* title, const std::vector<value_doc>& values, bool c_types) {
    if (values.empty()) return;
    out << "<h4>" << title << "</h4>\n<table><tr><th>name</th><th>type</th><th>meaning</th></tr>\n";
    for (const auto& v : values) {
        out << "<tr><td><code>" << esc(v.name) << "</code></td><td><code>"
            << esc(c_types && !v.c_type.empty() ? v.c_type : v.lua_type) << "</code></td><td>" << esc(v.text)
            << "</td></tr>\n";
    }
    out << "</table>\n";
}

void html_call(std::ostringstream& out, const char* language, const std::string& call) {
    out << "<dt>" << language << "</dt><dd>"
        << (call.empty() ? std::string("<em>") + k_not_through_reaper + "</em>" : "<code>" + esc(call) + "</code>")
        << "</dd>\n";
}

void html_entry(std::ostringstream& out, const entry& e) {
    const std::string search = lower(e.name + " " + e.group + " " + e.help);
    out << "<section class=\"fn\" id=\"" << esc(e.name) << "\" data-name=\"" << esc(e.name) << "\" data-search=\""
        << esc(search) << "\">\n<h3>" << esc(e.name) << "</h3>\n<p>";
    if (!e.help.empty()) out << "<span class=\"help\">\"" << esc(e.help) << "\"</span> ";
    out << esc(e.summary) << "</p>\n";
    if (!e.definition.empty()) out << "<p class=\"def\"><code>" << esc(e.definition) << "</code></p>\n";
    out << "<dl>\n";
    html_call(out, "Lua", e.lua);
    if (e.group != k_lua_group) {
        html_call(out, "EEL", e.eel);
        html_call(out, "Python (REAPER)", e.py_reaper);
    }
    if (!e.py_module.empty()) html_call(out, "Python (module)", e.py_module);
    out << "</dl>\n";
    const bool c_types = e.group != k_lua_group && !e.eel.empty();
    html_values(out, "Parameters", e.params, c_types);
    html_values(out, "Results", e.results, c_types);
    out << "<p class=\"codes\">Error codes: " << esc(codes_text(e.errors)) << "</p>\n</section>\n";
}

const char* const k_style =
    R"(body{font-family:system-ui,sans-serif;margin:0 auto;max-width:60em;padding:0 1em;color:#222}
header{position:sticky;top:0;background:#fff;padding:.5em 0;border-bottom:1px solid #ccc}
#q{font-size:1.1em;width:100%;box-sizing:border-box;padding:.3em}
code{font-family:ui-monospace,monospace;background:#f3f3f3;padding:0 .2em}
section.fn{border-top:1px solid #ddd;padding:.3em 0}
h3{margin:.4em 0;font-family:ui-monospace,monospace}
h4{margin:.5em 0 .2em}
dl{display:grid;grid-template-columns:max-content auto;gap:.2em 1em}
dt{font-weight:bold}dd{margin:0}
table{border-collapse:collapse}td,th{border:1px solid #ddd;padding:.2em .4em;text-align:left;vertical-align:top}
.help{color:#555}.codes{color:#733}
[hidden]{display:none!important}
)";

const char* const k_script = R"((function () {
  var box = document.getElementById('q');
  var count = document.getElementById('count');
  function apply() {
    var terms = box.value.toLowerCase().split(/\s+/).filter(function (t) { return t.length > 0; });
    var fns = document.querySelectorAll('section.fn');
    var shown = 0;
    for (var i = 0; i < fns.length; ++i) {
      var text = fns[i].getAttribute('data-search');
      var ok = terms.every(function (t) { return text.indexOf(t) >= 0; });
      fns[i].hidden = !ok;
      if (ok) ++shown;
    }
    var groups = document.querySelectorAll('section.group');
    for (var j = 0; j < groups.length; ++j) {
      groups[j].hidden = groups[j].querySelector('section.fn:not([hidden])') === null;
    }
    count.textContent = shown + ' of ' + fns.length + ' functions';
  }
  var q = new URLSearchParams(window.location.search).get('q');
  if (q !== null) box.value = q;
  box.addEventListener('input', apply);
  apply();
})();
)";

}  // namespace

std::string reference_html() {
    const model m = build();
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << k_title
        << "</title>\n<!-- Generated from the catalogue by tools/catalogue_doc --html; do not edit. -->\n<style>\n"
        << k_style << "</style>\n</head>\n<body>\n<header>\n<h1>" << k_title << "</h1>\n"
        << "<input id=\"q\" type=\"search\" placeholder=\"Search functions (name, family, help)\" "
           "autocomplete=\"off\" autofocus>\n<p id=\"count\"></p>\n</header>\n<p>"
        << esc(k_reading) << "</p>\n<nav><ul>\n";
    for (const auto& g : m.groups) out << "<li><a href=\"#" << g.info->id << "\">" << g.info->title << "</a></li>\n";
    out << "<li><a href=\"#lua-module\">Lua module</a></li>\n<li><a href=\"#python-module\">Python module</a></li>\n"
        << "</ul></nav>\n<h2>Error codes</h2>\n<table><tr><th>code</th><th>meaning</th></tr>\n";
    for (const auto& c : k_codes) out << "<tr><td>" << c.code << "</td><td>" << esc(c.meaning) << "</td></tr>\n";
    out << "</table>\n";
    for (const auto& g : m.groups) {
        out << "<section class=\"group\" id=\"" << g.info->id << "\">\n<h2>" << esc(g.info->title) << "</h2>\n<p>"
            << esc(g.info->intro) << "</p>\n";
        for (const auto& e : g.entries) html_entry(out, e);
        out << "</section>\n";
    }
    out << "<section class=\"group\" id=\"lua-module\">\n<h2>Lua module</h2>\n<p><code>require(\"reaper_KORVANE_"
           "ORCHID\")</code> (with REAPER's UserPlugins folder on <code>package.cpath</code>) adds these functions "
           "to <code>reaper</code> and to the global <code>KO_ORCHID</code>: the list functions under <a "
           "href=\"#lists\">Lists</a> (";
    for (std::size_t i = 0; i < m.lua_listed.size(); ++i) {
        out << (i > 0 ? ", " : "") << "<a href=\"#" << m.lua_listed[i] << "\"><code>" << m.lua_listed[i]
            << "</code></a>";
    }
    out << ") and these.</p>\n";
    for (const auto& e : m.lua_module) html_entry(out, e);
    out << "</section>\n<section class=\"group\" id=\"python-module\">\n<h2>Python module</h2>\n<p><code>python/"
           "korvane_orchid.py</code>, put beside the script: <code>import korvane_orchid as ko</code>. Every function "
           "above that REAPER can call is there under its name without <code>KO_</code>; besides:</p>\n";
    for (const auto& p : python_texts()) {
        out << "<section class=\"fn\" id=\"py-" << p.name << "\" data-name=\"" << p.name << "\" data-search=\""
            << esc(lower(std::string(p.name) + " python module")) << "\">\n<h3>" << p.name << "</h3>\n<p><code>"
            << esc(p.call) << "</code></p>\n<p>" << esc(p.text) << "</p>\n</section>\n";
    }
    out << "</section>\n<script>\n" << k_script << "</script>\n</body>\n</html>\n";
    return out.str();
}

namespace {

// ---------------------------------------------------------------- LuaLS

void lua_function(std::ostringstream& out, const std::string& table, const entry& e) {
    if (!e.help.empty()) out << "---" << e.help << "\n---\n";
    out << "---" << e.summary << " Error codes: " << codes_text(e.errors) << ".\n";
    std::vector<std::string> names;
    for (const auto& p : e.params) {
        out << "---@param " << p.name << " " << p.lua_type << " " << p.text << "\n";
        names.push_back(p.name);
    }
    for (const auto& r : e.results) out << "---@return " << r.lua_type << " " << r.name << " " << r.text << "\n";
    out << "function " << table << "." << e.name << "(" << joined(names) << ") end\n\n";
}

}  // namespace

std::string lua_annotations() {
    const model m = build();
    std::ostringstream out;
    out << "---@meta\n"
        << "-- KORVANE_ORCHID for LuaLS: reaper.KO_* and KO_ORCHID.* with their parameters and results.\n"
        << "-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.\n"
        << "-- Put this file in a folder named in the workspace.library setting.\n\n"
        << "---@class ReaProject\n---@class MediaTrack\n---@class MediaItem\n\n"
        << "---A point of an item's peak envelope.\n---@class KO_Peak\n"
        << "---@field Time number seconds from the item's start\n"
        << "---@field MaxPeak number the highest level in dB, never below -80\n"
        << "---@field MinPeak number the lowest level in dB, never below -80\n\n"
        << "---@class reaper\nreaper = {}\n\n"
        << "---The functions of the Lua module, also added to reaper by require(\"reaper_KORVANE_ORCHID\").\n"
        << "---@class KO_ORCHID\nKO_ORCHID = {}\n\n";
    for (const auto& g : m.groups) {
        out << "-- " << g.info->title << "\n\n";
        for (const auto& e : g.entries) {
            lua_function(out, "reaper", e);
            // the list functions work through the Lua module, which sets them in both tables
            if (e.eel.empty()) lua_function(out, "KO_ORCHID", e);
        }
    }
    out << "-- Lua module\n\n";
    for (const auto& e : m.lua_module) {
        lua_function(out, "reaper", e);
        lua_function(out, "KO_ORCHID", e);
    }
    return out.str();
}

}  // namespace ko_doc
