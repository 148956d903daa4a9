// The array-valued operations: item lists, bulk selection and bulk
// insertion. ReaScript cannot pass their arrays, so REAPER lists them with
// their help but their registered functions do nothing; they work through the
// Lua module and the Python functions.
#include <cmath>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

namespace {

// The shape the array operations share: the code is not cleared first; a
// failure stores its code and answers an empty list; success clears the code
// at the very end, after whatever inner operations left. A bulk insertion
// keeps what it inserted (Keep): it answers those items with its code.
template <bool Keep = false, class Work>
std::vector<MediaItem*> listed(Work work) noexcept {
    try {
        std::vector<MediaItem*> items;
        const failure f = work(items);
        if (f.code == 0) {
            ko_support::codes::reset();
            return items;
        }
        ko_support::codes::set(f.code);
        if (Keep) return items;
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
    return {};
}

// Every item a count and a lookup give, in index order.
template <class Count, class At>
failure collect(std::vector<MediaItem*>& items, Count count, At at) {
    const int n = count();
    items.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) items.push_back(at(i));
    return no_failure;
}

// The items of a track found by index (Lookup is the address of the bound
// GetTrack or GetSelectedTrack).
template <auto* Lookup>
std::vector<MediaItem*> track_list(ReaProject* projID, int index) noexcept {
    return listed([&](std::vector<MediaItem*>& items) {
        MediaTrack* track = nullptr;
        KO_CHECK(address::track_at<Lookup>(projID, index, &track));
        return collect(
            items, [&] { return CountTrackMediaItems(track); }, [&](int i) { return GetTrackMediaItem(track, i); });
    });
}

constexpr double k_int_low = -2147483648.0;
constexpr double k_int_high = 2147483647.0;

}  // namespace

std::vector<MediaItem*> GetMediaItemList(ReaProject* projID) noexcept {
    return listed([&](std::vector<MediaItem*>& items) {
        KO_CHECK(check_project(projID));
        return collect(
            items, [&] { return CountMediaItems(projID); }, [&](int i) { return GetMediaItem(projID, i); });
    });
}

std::vector<MediaItem*> GetSelectedMediaItemList(ReaProject* projID) noexcept {
    return listed([&](std::vector<MediaItem*>& items) {
        KO_CHECK(check_project(projID));
        return collect(
            items, [&] { return CountSelectedMediaItems(projID); },
            [&](int i) { return GetSelectedMediaItem(projID, i); });
    });
}

std::vector<MediaItem*> GetTrackMediaItemList(ReaProject* projID, int trackID) noexcept {
    return track_list<&GetTrack>(projID, trackID);
}

std::vector<MediaItem*> GetSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID) noexcept {
    return track_list<&GetSelectedTrack>(projID, selectedTrackID);
}

void SelectMediaItems(std::vector<MediaItem*> itemList, bool isSelected) noexcept {
    select_items(itemList, isSelected);
}

void select_items(const std::vector<MediaItem*>& itemList, bool isSelected) noexcept {
    listed([&](std::vector<MediaItem*>&) {
        for (MediaItem* item : itemList) {
            // scripts hand in stale handles; the host would not check them
            if (ValidatePtr(item, "MediaItem*")) SetMediaItemSelected(item, isSelected);
        }
        UpdateArrange();
        return no_failure;
    });
}

// The position of each file comes from where the host put the previous one
// and how long it made it. Positions that give no place are refused before
// anything is inserted; a position that later leaves the range of places
// stops the insertion there, before the file that would go there.
std::vector<MediaItem*> InsertMediaItems(MediaTrack* track, std::vector<std::string> sourcePathList, double startPos,
                                         double interval, int timeUnitType) noexcept {
    return listed<true>([&](std::vector<MediaItem*>& items) -> failure {
        if (!ValidatePtr(track, "MediaTrack*")) return failed(ko_error::TRACK_NOT_FOUND);
        KO_CHECK(check_position(startPos));
        KO_CHECK(check_finite(interval));
        const bool frames = timeUnitType == 1;
        if (frames && !(startPos >= k_int_low && startPos <= k_int_high)) return failed(ko_error::SET_VALUE_FAILED);
        // one tab switch for the whole list, refused before anything is inserted
        insertion::active_tab tab;
        KO_CHECK(insertion::prepare(track, tab));
        items.reserve(sourcePathList.size());
        double position = startPos;
        bool every_file_inserted = true;
        for (const std::string& path : sourcePathList) {
            if (!insertion::regular_file(path)) {
                every_file_inserted = false;
                continue;
            }
            MediaItem* item = nullptr;
            double end = 0.0;
            if (frames) {
                if (!(position >= k_int_low && position <= k_int_high)) return failed(ko_error::SET_VALUE_FAILED);
                item = InsertMediaTrackItemFrame(track, path.c_str(), 0, static_cast<int>(position));
                if (item != nullptr) end = GetMediaItemEndTimeFrame(item);
            } else {
                KO_CHECK(check_finite(position));
                item = InsertMediaTrackItemSecond(track, path.c_str(), 0, position);
                if (item != nullptr) GetMediaItemEndTime(item, &end);
            }
            items.push_back(item);
            if (item == nullptr) {
                every_file_inserted = false;  // the next file goes where this one would have gone
                continue;
            }
            position = end + interval;
        }
        return every_file_inserted ? no_failure : failed(ko_error::FILE_SKIPPED);
    });
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

std::vector<ko_registry::catalogue_row> ko_api::rows::lists() {
    return {
        KO_ARRAY_ROW(mediaItem, GetMediaItemList, "void", "ReaProject*,MediaItemArray*", "projID,itemListOut",
                     "Get list of mediaitems", "KO_GetMediaItemList", "Every item of a project, in index order.",
                     {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
                     {{"items", "MediaItem[]", k_items_result}},
                     {{PROJECT_NOT_FOUND, k_no_project}, {UNEXPECTED_ERROR, k_no_memory}},
                     "items = ko.get_media_item_list(projID)"),
        KO_ARRAY_ROW(mediaItem, GetSelectedMediaItemList, "void", "ReaProject*,MediaItemArray*", "projID,itemListOut",
                     "Get list of selected mediaitems", "KO_GetSelectedMediaItemList",
                     "The selected items of a project.",
                     {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"}},
                     {{"items", "MediaItem[]", k_items_result}},
                     {{PROJECT_NOT_FOUND, k_no_project}, {UNEXPECTED_ERROR, k_no_memory}},
                     "items = ko.get_selected_media_item_list(projID)"),
        KO_ARRAY_ROW(mediaItem, GetTrackMediaItemList, "void", "ReaProject*,int,MediaItemArray*",
                     "projID,trackID,itemListOut", "Get list of mediaitems in track specified by trackID",
                     "KO_GetTrackMediaItemList", "The items of a track found by index.",
                     {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
                      {"trackID", "integer", "index of the track in the project, from 0"}},
                     {{"items", "MediaItem[]", k_items_result}},
                     {{PROJECT_NOT_FOUND, k_no_project},
                      {TRACK_NOT_FOUND, "the project has no track at that index"},
                      {UNEXPECTED_ERROR, k_no_memory}},
                     "items = ko.get_track_media_item_list(projID, trackID)"),
        KO_ARRAY_ROW(mediaItem, GetSelectedTrackMediaItemList, "void", "ReaProject*,int,MediaItemArray*",
                     "projID,selectedTrackID,itemListOut",
                     "Get list of mediaitems in selected track specified by selectedTrackID",
                     "KO_GetSelectedTrackMediaItemList", "The items of a selected track found by index.",
                     {{"projID", "ReaProject|0|nil", "the project (0 or nil: the active project)"},
                      {"selectedTrackID", "integer", "index among the selected tracks of the project, from 0"}},
                     {{"items", "MediaItem[]", k_items_result}},
                     {{PROJECT_NOT_FOUND, k_no_project},
                      {TRACK_NOT_FOUND, "fewer tracks than that are selected"},
                      {UNEXPECTED_ERROR, k_no_memory}},
                     "items = ko.get_selected_track_media_item_list(projID, selectedTrackID)"),
        KO_ARRAY_ROW(
            mediaItem, SelectMediaItems, "void", "MediaItemArray*,bool", "itemList,isSelected",
            "Switch mediaitem selected true: selected / false: unselected", "KO_SelectMediaItems",
            "Selects or unselects the items of a list; handles that are no longer items are passed over. Only the "
            "boolean `true` selects: `1` unselects, unlike REAPER's own functions, which take any number but 0 as "
            "true. (The Python module's `select_media_items` takes `selected` by its truth, so there 1 selects.)",
            {{"itemList", "MediaItem[]", "the items (a table; anything else selects nothing and leaves 21)"},
             {"isSelected", "boolean",
              "`true` selects; anything else unselects: `false`, nil, and numbers, 1 included"}},
            {},
            {{INVALID_LIST, "itemList is not a table: nothing is selected or unselected"},
             {UNEXPECTED_ERROR, "memory ran out reading the list"}},
            "ko.select_media_items(itemList, isSelected)"),
        KO_ARRAY_ROW(
            mediaItem, InsertMediaItems, "void", "MediaTrack*,StringArray*,double,double,int,array*",
            "track,sourcePathList,startPos,interval,timeUnitType,itemListOut",
            "Insert audio files as mediaitem in bulk", "KO_InsertMediaItems",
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
            "items = ko.insert_media_items(track, sourcePathList, startPos, interval, timeUnitType == 1)"),
    };
}
