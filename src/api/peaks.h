// Peaks: an item's peak envelope as plain points, one per millisecond of the
// item, each with its time from the item's start and its maximum and minimum
// levels in dB. The Lua tables, Python's arrays and the published records are
// built from these points, each in the form its caller asks for.
#pragma once

#include <vector>

#include "reaper/reaper_types.h"

namespace ko_api::peaks {

// The longest peak list made: one hour of item, a point per millisecond. A
// longer item is refused with PEAK_LIST_TOO_LONG before anything is made.
inline constexpr double k_points_limit = 3600000.0;

// One point: seconds from the item's start (k * 0.001 for point k), and the
// levels in dB to 4 decimals, never below -80.
struct point {
    double time;
    double max;
    double min;
};

// Appends the points of the item's active take to out, after what it holds.
// On failure out keeps what it held and the code is ITEM_NOT_FOUND,
// TAKE_NOT_FOUND, PEAK_LIST_TOO_LONG or PEAKS_NOT_AVAILABLE (no points, an
// item shorter than half a millisecond among them); the code is cleared
// first, as every operation clears it.
bool item_points(MediaItem* item, std::vector<point>& out) noexcept;
// The same for the item at a project index, or at an index among the
// selected items. A project pointer that names no open project fails with
// PROJECT_NOT_FOUND.
bool index_points(ReaProject* projID, int itemID, std::vector<point>& out) noexcept;
bool selected_points(ReaProject* projID, int selectItemID, std::vector<point>& out) noexcept;

}  // namespace ko_api::peaks
