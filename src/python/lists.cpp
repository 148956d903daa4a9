// The item lists, bulk selection and bulk insertion for Python: lists as
// JSON text, and item lists also as arrays of 64-bit handles.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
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

// A handle is an address: the deliverables are 64-bit everywhere.
static_assert(sizeof(handle_t) == sizeof(std::uintptr_t), "a handle holds an address");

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

// Writes as many of a list's handles as the caller's array holds; answers
// the list's length, so that a caller whose array was short knows the room
// it needs.
int write_handles(const items& listed, handle_t* out, int capacity) noexcept {
    const std::size_t room = out != nullptr && capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    const std::size_t n = std::min(room, listed.size());
    for (std::size_t k = 0; k < n; ++k) out[k] = reinterpret_cast<std::uintptr_t>(listed[k]);
    return listed.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(listed.size());
}

}  // namespace

int py_ReadMediaItemList(ReaProject* projID, handle_t* out, int capacity) noexcept {
    return write_handles(ko_api::mediaItem::GetMediaItemList(projID), out, capacity);
}

int py_ReadSelectedMediaItemList(ReaProject* projID, handle_t* out, int capacity) noexcept {
    return write_handles(ko_api::mediaItem::GetSelectedMediaItemList(projID), out, capacity);
}

int py_ReadTrackMediaItemList(ReaProject* projID, int trackID, handle_t* out, int capacity) noexcept {
    return write_handles(ko_api::mediaItem::GetTrackMediaItemList(projID, trackID), out, capacity);
}

int py_ReadSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID, handle_t* out, int capacity) noexcept {
    return write_handles(ko_api::mediaItem::GetSelectedTrackMediaItemList(projID, selectedTrackID), out, capacity);
}

void py_SelectMediaItemArray(const handle_t* itemArray, int count, bool isSelected) noexcept {
    if (count < 0 || (itemArray == nullptr && count > 0)) {
        ko_support::codes::set(ko_error::INVALID_LIST);
        return;
    }
    try {
        items list(static_cast<std::size_t>(count));
        for (std::size_t k = 0; k < list.size(); ++k) list[k] = reinterpret_cast<MediaItem*>(itemArray[k]);
        ko_api::mediaItem::select_items(list, isSelected);
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
}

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
        // all: the selection checks each before the host sees it.
        ko_api::mediaItem::select_items(list, isSelected);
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
