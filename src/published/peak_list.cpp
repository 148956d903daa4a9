#include "published/peak_list.h"

#include <algorithm>
#include <cstddef>

#include "support/bridge.h"

namespace ko_object {

namespace {

// The holders of one list's records. A type of this file's own, so that the
// vector operations made for it stay inside the library: made for the
// published group type, a build without inlining would export them.
struct list_holders : ko_Peak::group {};

void set(ko_Peak::holder& field, double value) {
    field.value = value;
    field.is_set = true;
}

// The records of the points the operation appends, or false with the list as
// it was.
template <class Operation>
bool records_of(std::vector<ko_Peak>& list, Operation operation) noexcept {
    try {
        std::vector<ko_api::peaks::point> points;
        if (!operation(points)) return false;  // the operation left its code
        append_records(points, list);
        return true;
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
        return false;
    }
}

}  // namespace

void append_records(const std::vector<ko_api::peaks::point>& points, std::vector<ko_Peak>& list) {
    const std::size_t before = list.size();
    try {
        const std::size_t needed = before + points.size();
        if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
        list_holders holders;
        for (const ko_api::peaks::point& p : points) {
            ko_Peak& record = list.emplace_back(holders);
            set(*record.Time, p.time);
            set(*record.MaxPeak, p.max);
            set(*record.MinPeak, p.min);
        }
    } catch (...) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(before), list.end());
        throw;
    }
}

}  // namespace ko_object

namespace ko_api::mediaItem {

using ko_object::ko_Peak;

bool GetMediaItemPeakList(MediaItem* item, std::vector<ko_Peak>& peakList) noexcept {
    return ko_object::records_of(peakList, [&](auto& points) { return peaks::item_points(item, points); });
}

bool GetMediaIdPeakList(ReaProject* projID, int itemID, std::vector<ko_Peak>& peakList) noexcept {
    return ko_object::records_of(peakList, [&](auto& points) { return peaks::index_points(projID, itemID, points); });
}

bool GetSelectedMediaIdPeakList(ReaProject* projID, int selectItemID, std::vector<ko_Peak>& peakList) noexcept {
    return ko_object::records_of(peakList,
                                 [&](auto& points) { return peaks::selected_points(projID, selectItemID, points); });
}

}  // namespace ko_api::mediaItem
