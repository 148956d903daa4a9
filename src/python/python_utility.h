// What the Python functions share: the pools that own the arrays and maps a
// script builds, the record lookup by handle, and the item-list JSON.
//
// A script holds only numbers. Every number it hands back is looked up in a
// pool before anything is done with it; a number that no pool knows is never
// taken for an address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/peaks.h"
#include "published/ko_List.h"
#include "published/ko_Peak.h"
#include "reaper/reaper_types.h"
#include "support/retired.h"

namespace python_utility {

using ko_object::pyvar;
using handle_t = std::uint64_t;

using pyvar_array = std::vector<pyvar>;
using pyvar_map = std::map<std::string, pyvar>;

// Arrays and maps of values, each under its own address.
extern std::map<handle_t, std::shared_ptr<pyvar_array>> pyvar_array_list;
extern std::map<handle_t, std::shared_ptr<pyvar_map>> pyvar_map_list;

// Takes a container out of its pool, frees what it holds and retires its
// shell, so that its handle names no later container; false when the pool
// has no such handle.
template <class Pool>
bool release_container(Pool& pool, handle_t handle) {
    const auto found = pool.find(handle);
    if (found == pool.end()) return false;
    auto shell = std::move(found->second);
    pool.erase(found);
    if (shell != nullptr) {
        using container = typename Pool::mapped_type::element_type;
        container().swap(*shell);
        ko_support::retire(std::move(shell));
    }
    return true;
}

// A pooled container by handle, or null.
pyvar_array* find_array(handle_t handle) noexcept;
pyvar_map* find_map(handle_t handle) noexcept;
std::vector<ko_object::ko_List*>* find_kolist(handle_t handle) noexcept;

// The live keyed record a handle names, or null. The records scripts can
// reach are those the record pools own; a number that is not the key of one
// of them names no record and is never dereferenced.
ko_object::ko_List* find_record(handle_t handle) noexcept;

// Peak lists handed to Python: a keyed-record array with as many entries as
// the item has points. The points are kept as plain numbers, read all at
// once by py_read_peaks, and the array stays empty. Records are made only
// when a script asks the array for one: then the whole list becomes
// records, each in ko_Peak::pool through a pointer that shares their vector
// (so a record released on its own stays in memory while the array lists
// it), the array lists them, and the points go. Either way the list is kept
// in one form only.
struct peak_array {
    std::weak_ptr<std::vector<ko_object::ko_List*>> list;
    std::vector<ko_api::peaks::point> points;                // until records are asked for
    std::shared_ptr<std::vector<ko_object::ko_Peak>> peaks;  // once they are

    // The list's points, in whichever form it holds them.
    std::size_t size() const { return peaks != nullptr ? peaks->size() : points.size(); }
};
extern std::map<handle_t, peak_array> peak_array_list;

// The peak list of a keyed-record array made from one, or null (also for
// an array released and another one made at the same address).
peak_array* find_peaks(handle_t handle) noexcept;
// Makes the records of a peak list that has none yet, enters each into
// ko_Peak::pool and lists it in the array. Throws (a memory failure) with
// the list as it was.
void make_records(handle_t handle, peak_array& array);
// Frees the records of a released peak list and retires their block, so
// that their handles name no later record.
void retire_peaks(std::shared_ptr<std::vector<ko_object::ko_Peak>> peaks) noexcept;
// Lets go of the peaks of arrays that are no longer in the record-array
// pool.
void forget_released_peaks() noexcept;
// Makes a keyed-record array of an item's points; answers its handle. Throws
// (a memory failure) with nothing left behind.
handle_t pool_points(std::vector<ko_api::peaks::point> points);

// The item-list JSON text: an array of one object {"MediaItem*": address}
// per item, in order, written compactly with unsigned decimal addresses (0
// for a null item). Written straight into the text, as a JSON library would
// write it, without building the document first.
std::string array_to_typeJson(const std::vector<MediaItem*>& items);

}  // namespace python_utility
