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
        {ko_error::UNEXPECTED_ERROR, "unexpected error: what should not happen"},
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

const char* const k_no_project = "the project given is neither 0 (nil) nor an open project: a closed tab's project";

namespace {
const char* const k_no_track_item = "the track has no item at that index";
}  // namespace

const std::vector<form_info>& forms() {
    static const std::vector<form_info> all = {
        {"MediaItem",
         "Item",
         {"the item (a handle)"},
         {{ITEM_NOT_FOUND, "the handle is not a live item: deleted, or not an item at all"}}},
        {"Media",
         "Media",
         {"the project (0 or nil: the active project)", "index of the item among all items of the project, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project}, {ITEM_NOT_FOUND, "the project has no item at that index"}}},
        {"SelectedMedia",
         "Selected Media",
         {"the project (0 or nil: the active project)", "index among the selected items of the project, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project}, {ITEM_NOT_FOUND, "fewer items than that are selected"}}},
        {"TrackMedia",
         "Track Media",
         {"the project (0 or nil: the active project)", "index of the track in the project, from 0",
          "index of the item in the track, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "the project has no track at that index"},
          {ITEM_NOT_FOUND, k_no_track_item}}},
        {"SelectedTrackMedia",
         "Selected Track Media",
         {"the project (0 or nil: the active project)", "index among the selected tracks of the project, from 0",
          "index of the item in the track, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "fewer tracks than that are selected"},
          {ITEM_NOT_FOUND, k_no_track_item}}},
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
const char* const k_no_memory = "Lua could not allocate the answer (a script under a memory limit): an empty table";

}  // namespace

const std::vector<module_text>& module_texts() {
    static const std::vector<module_text> texts = {
        {"KO_GetMediaItemList",
         "Every item of a project, in index order.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
         {{"items", "MediaItem[]", k_items_result}},
         {{PROJECT_NOT_FOUND, k_no_project}, {UNEXPECTED_ERROR, k_no_memory}},
         "items = ko.get_media_item_list(projID)"},
        {"KO_GetSelectedMediaItemList",
         "The selected items of a project.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
         {{"items", "MediaItem[]", k_items_result}},
         {{PROJECT_NOT_FOUND, k_no_project}, {UNEXPECTED_ERROR, k_no_memory}},
         "items = ko.get_selected_media_item_list(projID)"},
        {"KO_GetTrackMediaItemList",
         "The items of a track found by index.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
          {"trackID", "integer", "index of the track in the project, from 0"}},
         {{"items", "MediaItem[]", k_items_result}},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "the project has no track at that index"},
          {UNEXPECTED_ERROR, k_no_memory}},
         "items = ko.get_track_media_item_list(projID, trackID)"},
        {"KO_GetSelectedTrackMediaItemList",
         "The items of a selected track found by index.",
         {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
          {"selectedTrackID", "integer", "index among the selected tracks of the project, from 0"}},
         {{"items", "MediaItem[]", k_items_result}},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "fewer tracks than that are selected"},
          {UNEXPECTED_ERROR, k_no_memory}},
         "items = ko.get_selected_track_media_item_list(projID, selectedTrackID)"},
        {"KO_SelectMediaItems",
         "Selects or unselects the items of a list; handles that are no longer items are passed over. Only the "
         "boolean `true` selects: `1` unselects, unlike REAPER's own functions, which take any number but 0 as "
         "true. (The Python module's `select_media_items` takes `selected` by its truth, so there 1 selects.)",
         {{"itemList", "MediaItem[]", "the items (a table; anything else selects nothing and leaves 21)"},
          {"isSelected", "boolean", "`true` selects; anything else unselects: `false`, nil, and numbers, 1 included"}},
         {},
         {{INVALID_LIST, "itemList is not a table: nothing is selected or unselected"},
          {UNEXPECTED_ERROR, "memory ran out reading the list"}},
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
         {{TRACK_NOT_FOUND, "the handle is not a live track: nothing is inserted"},
          {NEGATIVE_POSITION, "startPos is not a number or is minus infinity: nothing is inserted"},
          {SET_VALUE_FAILED,
           "before anything is inserted: startPos is plus infinity, interval is not a finite number, in frames "
           "startPos lies beyond the range of a 32-bit integer, or REAPER did not make the track's project the "
           "active tab; later: the next position left that range or is no longer finite, and the insertion "
           "stopped before that file"},
          {INVALID_LIST, "sourcePathList is not a table: nothing is inserted"},
          {FILE_SKIPPED,
           "a path names no regular file (missing, a folder, a link loop, a name too long; it gets no entry), or "
           "REAPER inserted nothing from a file (a hole); the other files are inserted"},
          {UNEXPECTED_ERROR, "REAPER lacks a function an insertion needs, or memory ran out building the answer"}},
         "items = ko.insert_media_items(track, sourcePathList, startPos, interval, timeUnitType == 1)"},
        {"KO_GetMediaItemPeakList",
         "The item's peak envelope, one point per millisecond.",
         {{"item", "MediaItem", "the item (a handle)"}},
         {{"peaks", "KO_Peak[]",
           "{Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 "
           "(an empty table after a failure)"}},
         {{ITEM_NOT_FOUND, "the handle is not a live item: deleted, or not an item at all"},
          {TAKE_NOT_FOUND, "the item has no active take (an empty item)"},
          {PEAKS_NOT_AVAILABLE,
           "the item is shorter than half a millisecond, or REAPER delivered no peaks for its take (no peak "
           "file yet, a source without audio)"},
          {PEAK_LIST_TOO_LONG, "the item is longer than one hour (3,600,000 points): nothing is read"},
          {UNEXPECTED_ERROR, k_no_memory}},
         "peaks = ko.peaks(item)"},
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
         "Selects (or unselects) the live items of a list; others are passed over. selected is taken by its "
         "truth, as Python takes it: 1 selects, 0 and None unselect."},
        {"insert_media_items", "items = ko.insert_media_items(track, paths, start=0.0, interval=0.0, frames=False)",
         "Inserts the files on the track one after another, each interval after the end of the previous item, from "
         "start (seconds, or frames when frames is true). Paths may be str, bytes or path objects. An entry per "
         "path that names a file: the item, or None where REAPER inserted nothing; a path that names no file gets "
         "no entry. Either leaves last_error() 42."},
        {"peaks", "points = ko.peaks(item)",
         "The item's peak envelope: one Peak(time, max_peak, min_peak) per millisecond, levels in dB (never below "
         "-80); an empty list on failure."},
        {"last_error", "code = ko.last_error()",
         "The code the last call left: 0 after a success. Reading it neither clears nor sets it; the extension "
         "keeps it itself, with or without the companion extension."},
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
        {"selectors", "Selectors", "Hand a script an item found by index.", {ko_api::rows::selectors}},
        {"source",
         "Source information",
         "Source types counted over a set of items; for one item its source's bits per sample, sample rate, "
         "channels and channel mode.",
         {ko_api::rows::source_info}},
        {"name-mute",
         "Name and mute",
         "An item's name (its active take's) and its mute state.",
         {ko_api::rows::name_mute}},
        {"position",
         "Position and length",
         "Start, length and end in seconds and in video frames; moving an item by its start.",
         {ko_api::rows::position}},
        {"cursor", "Play cursor", "Read where a project plays and place the edit cursor.", {ko_api::rows::cursor}},
        {"fades",
         "Fades",
         "Fade shapes and lengths in seconds. A shape is REAPER's C_FADEINSHAPE or C_FADEOUTSHAPE, a number from 0 "
         "to 6; REAPER's API documentation names only 0, linear.",
         {ko_api::rows::fades}},
        {"volume", "Volume", "Item volume in dB.", {ko_api::rows::volume}},
        {"pitch-rate",
         "Pitch and rate",
         "Pitch in semitones and the playback rate of the active take.",
         {ko_api::rows::pitch_rate}},
        {"structure",
         "Delete, select, move and copy",
         "Deleting items, selecting them, moving an item to another track, copying its active take to a new item.",
         {ko_api::rows::deletion, ko_api::rows::selection, ko_api::rows::move_copy}},
        {"insertion",
         "Insertion",
         "Media files inserted as new items, at a time in seconds or in frames.",
         {ko_api::rows::insertion}},
        {"lists",
         "Lists",
         "Item lists, bulk selection and bulk insertion. Arrays cannot pass through REAPER's own calls: REAPER "
         "lists these functions, but called through REAPER they do nothing. They work through the Lua module and "
         "the Python module.",
         {ko_api::rows::lists}},
        {"errors",
         "Errors",
         "The code the last call left, read back. Every other call sets it: 0 when it succeeded.",
         {ko_api::rows::errors}},
    };
    return all;
}

}  // namespace ko_doc
