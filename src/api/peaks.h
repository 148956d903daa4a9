// Peak lists: an item's peak envelope as one peak record per millisecond of
// the item, each with its time from the item's start and its maximum and
// minimum levels in dB. These are library functions only: no script reaches
// them through REAPER.
#pragma once

#include <vector>

#include "base/export.h"
#include "object/ko_Peak.h"
#include "reaper/reaper_types.h"

namespace ko_api::mediaItem {

// The longest peak list made: one hour of item, a point per millisecond. A
// longer item is refused with PEAK_LIST_TOO_LONG before anything is made.
inline constexpr double k_peak_points_limit = 3600000.0;

// Appends the points of the item's active take to peakList, after what it
// holds: "Time" (k * 0.001 s for point k), "MaxPeak" and "MinPeak" (dB to 4
// decimals, never below -80). On failure peakList keeps what it held and the
// code is ITEM_NOT_FOUND, TAKE_NOT_FOUND, PEAK_LIST_TOO_LONG or
// PEAKS_NOT_AVAILABLE (no points, an item shorter than half a millisecond
// among them).
KO_EXPORT bool GetMediaItemPeakList(MediaItem* item, std::vector<ko_object::ko_Peak>& peakList) noexcept;
// The same for the item at a project index, or at an index among the
// selected items. A project pointer that names no open project fails with
// PROJECT_NOT_FOUND.
KO_EXPORT bool GetMediaIdPeakList(ReaProject* projID, int itemID, std::vector<ko_object::ko_Peak>& peakList) noexcept;
KO_EXPORT bool GetSelectedMediaIdPeakList(ReaProject* projID, int selectItemID,
                                          std::vector<ko_object::ko_Peak>& peakList) noexcept;

}  // namespace ko_api::mediaItem
