// The error codes' meanings, the addressing forms, the families the library
// declares, the Lua and Python modules' own functions, and the groups of the
// reference.
#include <stdexcept>
#include <string>
#include <vector>

#include "api/error.h"
#include "api/families.h"
#include "reference_data.h"

namespace ko_doc {

using namespace ko_error;

const std::vector<code_text>& error_codes() {
    static const std::vector<code_text> all = {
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
        {ko_error::INVALID_LIST,
         "invalid list: list text that is not valid JSON, or a list argument that is not a list"},
        {ko_error::PEAK_LIST_TOO_LONG, "peak list too long: the item is longer than one hour"},
        {ko_error::FILE_SKIPPED, "a file gave no item in a bulk insertion"},
    };
    return all;
}

const char* meaning_of(int code) {
    for (const auto& c : error_codes()) {
        if (c.code == code) return c.meaning;
    }
    throw std::runtime_error("no meaning for error code " + std::to_string(code));
}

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

#define KO_DOC_FAMILY(R, VERB, PROP, SHAPE, N, PARAMS) {#VERB, #PROP},
const std::vector<family_decl>& families() {
    static const std::vector<family_decl> all = {KO_ITEM_FAMILIES(KO_DOC_FAMILY)};
    return all;
}
#undef KO_DOC_FAMILY

namespace {

const char* const k_items_result = "the items, in index order (an empty table after a failure)";

}  // namespace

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
         {{"itemList", "MediaItem[]", "the items (a table; anything else selects nothing and leaves 21)"},
          {"isSelected", "boolean", "only the boolean true selects; anything else, 1 included, unselects"}},
         {},
         {INVALID_LIST, UNEXPECTED_ERROR},
         "ko.select_media_items(itemList, isSelected)"},
        {"KO_InsertMediaItems",
         "Inserts files on a track one after another, each interval after the end of the previous item. A path "
         "that names no regular file gets no entry in the answer; a file REAPER does not insert leaves a hole, and "
         "the next file goes where it would have gone; either leaves 42. A position that leaves the range of "
         "places stops the insertion there with 14. What was inserted stays inserted and is answered, whatever "
         "the code.",
         {{"track", "MediaTrack", "the track (a handle)"},
          {"sourcePathList", "string[]",
           "paths of the media files (a table; anything else inserts nothing and leaves 21)"},
          {"startPos", "number", "where the first file goes: seconds, or frames when timeUnitType is 1"},
          {"interval", "number", "gap after the end of each item: seconds, or frames when timeUnitType is 1"},
          {"timeUnitType", "integer", "1: positions in frames at the project's frame rate; other values: seconds"}},
         {{"items", "(MediaItem|nil)[]",
           "an entry per path that names a file: the item, or a hole where REAPER inserted nothing"}},
         {TRACK_NOT_FOUND, NEGATIVE_POSITION, SET_VALUE_FAILED, INVALID_LIST, FILE_SKIPPED, UNEXPECTED_ERROR},
         "items = ko.insert_media_items(track, sourcePathList, startPos, interval, timeUnitType == 1)"},
        {"KO_GetMediaItemPeakList",
         "The item's peak envelope, one point per millisecond.",
         {{"item", "MediaItem", "the item (a handle)"}},
         {{"peaks", "KO_Peak[]",
           "{Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 "
           "(an empty table after a failure)"}},
         {ITEM_NOT_FOUND, TAKE_NOT_FOUND, PEAKS_NOT_AVAILABLE, PEAK_LIST_TOO_LONG, UNEXPECTED_ERROR},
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
         "start (seconds, or frames when frames is true). Paths may be str, bytes or path objects. An entry per "
         "path that names a file: the item, or None where REAPER inserted nothing; a path that names no file gets "
         "no entry. Either leaves last_error() 42."},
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

}  // namespace ko_doc
