// Peak lists for Python: a keyed-record array of peak records, read point by
// point through the pool functions or all at once into an array of doubles.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "api/error.h"
#include "api/peaks.h"
#include "python/python_api.h"
#include "python/python_utility.h"
#include "support/bridge.h"

namespace python_api {

using ko_object::ko_Peak;

handle_t py_GetMediaItemPeakList(MediaItem* item) noexcept {
    try {
        python_utility::forget_released_peaks();
        auto peaks = std::make_shared<std::vector<ko_Peak>>();
        if (!ko_api::mediaItem::GetMediaItemPeakList(item, *peaks)) return 0;  // the operation left its code
        return python_utility::pool_peaks(std::move(peaks));
    } catch (...) {
        Bridge_IF::set_errorCode(ko_error::UNEXPECTED_ERROR);
        return 0;
    }
}

int py_read_peaks(handle_t handle, double* out, int capacity) noexcept {
    try {
        const python_utility::peak_array* peaks = python_utility::find_peaks(handle);
        if (peaks == nullptr || out == nullptr || capacity < 3) return 0;
        const std::size_t n = std::min(peaks->triples.size() / 3, static_cast<std::size_t>(capacity / 3));
        if (n > 0) std::memcpy(out, peaks->triples.data(), 3 * n * sizeof(double));
        return static_cast<int>(n);
    } catch (...) {
        return 0;
    }
}

}  // namespace python_api
