// What the reference says of the Python module's own functions
// (python/korvane_orchid.py), which call the exports of this folder.
#include "python/python_api.h"

const std::vector<ko_registry::python_doc>& python_api::module_docs() {
    static const std::vector<ko_registry::python_doc> texts = {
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
