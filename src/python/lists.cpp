// The item lists, bulk selection and bulk insertion for Python, with lists
// as JSON text.
#include <string>
#include <utility>
#include <vector>

#include "api/media_item.h"
#include "base/error_codes.h"
#include "python/json_utility.h"
#include "python/python_api.h"
#include "python/python_utility.h"
#include "reaper/reaper_api.h"
#include "support/bridge.h"
#include "support/utility.h"
#include "support/version.h"

namespace python_api {

namespace {

using items = std::vector<MediaItem*>;

// Runs an operation that gives items and writes them as item-list JSON; the
// empty array when anything throws.
template <class List>
void write_items(char* buffer, int size, List list) noexcept {
    try {
        const items listed = list();
        ko_support::strcpy(buffer, size, python_utility::array_to_typeJson(listed));
        return;
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
    try {
        ko_support::strcpy(buffer, size, "[]");
    } catch (...) {
    }
}

}  // namespace

void py_GetMediaItemList(ReaProject* projID, char* buffer, int size) noexcept {
    write_items(buffer, size, [&] { return ko_api::mediaItem::GetMediaItemList(projID); });
}

void py_GetSelectedMediaItemList(ReaProject* projID, char* buffer, int size) noexcept {
    write_items(buffer, size, [&] { return ko_api::mediaItem::GetSelectedMediaItemList(projID); });
}

void py_GetTrackMediaItemList(ReaProject* projID, int trackID, char* buffer, int size) noexcept {
    write_items(buffer, size, [&] { return ko_api::mediaItem::GetTrackMediaItemList(projID, trackID); });
}

void py_GetSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID, char* buffer, int size) noexcept {
    write_items(buffer, size,
                [&] { return ko_api::mediaItem::GetSelectedTrackMediaItemList(projID, selectedTrackID); });
}

void py_SelectMediaItems(const char* itemList, bool isSelected) noexcept {
    try {
        items list;
        if (!json_utility::read_item_list(itemList, list)) {
            ko_support::codes::set(ko_error::INVALID_LIST);
            return;
        }
        // An address from a script may name an item deleted since, or none at
        // all: only live items reach the host.
        items live;
        live.reserve(list.size());
        for (MediaItem* item : list) {
            if (ValidatePtr(item, "MediaItem*")) live.push_back(item);
        }
        ko_api::mediaItem::SelectMediaItems(std::move(live), isSelected);
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
}

void py_InsertMediaItems(MediaTrack* track, const char* sourcePathList, double startPos, double interval,
                         int timeUnitType, char* buffer, int size) noexcept {
    write_items(buffer, size, [&] {
        std::vector<std::string> paths;
        if (!json_utility::read_path_list(sourcePathList, paths)) {
            ko_support::codes::set(ko_error::INVALID_LIST);
            return items();
        }
        return ko_api::mediaItem::InsertMediaItems(track, std::move(paths), startPos, interval, timeUnitType);
    });
}

void get_version(char* buffer, int size) noexcept {
    try {
        ko_support::strcpy(buffer, size, ko_support::k_version);
    } catch (...) {
    }
}

}  // namespace python_api
