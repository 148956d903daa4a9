// Peak lists as records: one ko_Peak per point of an item's peak envelope,
// built from the plain points when a caller asks for records.
#pragma once

#include <vector>

#include "api/peaks.h"
#include "base/export.h"
#include "published/ko_Peak.h"
#include "reaper/reaper_types.h"

namespace ko_object {

// Appends one record per point, "Time", "MaxPeak" and "MinPeak" set, their
// holders taken from one group. Throws (a memory failure) with the list as it
// was.
void append_records(const std::vector<ko_api::peaks::point>& points, std::vector<ko_Peak>& list);

}  // namespace ko_object

// Published as they stand: the record form of the peak operations. Each
// appends the records of the item's points to peakList, after what it holds;
// on failure peakList keeps what it held, and the code is the one the points
// left (ITEM_NOT_FOUND, TAKE_NOT_FOUND, PEAK_LIST_TOO_LONG, PEAKS_NOT_AVAILABLE,
// PROJECT_NOT_FOUND), or UNEXPECTED_ERROR when memory ran out.
namespace ko_api::mediaItem {
KO_EXPORT bool GetMediaItemPeakList(MediaItem* item, std::vector<ko_object::ko_Peak>& peakList) noexcept;
KO_EXPORT bool GetMediaIdPeakList(ReaProject* projID, int itemID, std::vector<ko_object::ko_Peak>& peakList) noexcept;
KO_EXPORT bool GetSelectedMediaIdPeakList(ReaProject* projID, int selectItemID,
                                          std::vector<ko_object::ko_Peak>& peakList) noexcept;
}  // namespace ko_api::mediaItem
