// Peak lists for Python: a keyed-record array of an item's points, read all
// at once into an array of doubles, or point by point as records through the
// pool functions.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "api/peaks.h"
#include "base/error_codes.h"
#include "python/python_api.h"
#include "python/python_utility.h"
#include "support/bridge.h"

namespace python_api {

using ko_object::ko_Peak;

static_assert(sizeof(ko_api::peaks::point) == 3 * sizeof(double), "a point is three doubles side by side");

handle_t py_GetMediaItemPeakList(MediaItem* item) noexcept {
    try {
        python_utility::forget_released_peaks();
        std::vector<ko_api::peaks::point> points;
        if (!ko_api::peaks::item_points(item, points)) return 0;  // the operation left its code
        return python_utility::pool_points(std::move(points));
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
        return 0;
    }
}

int py_read_peaks(handle_t handle, double* out, int capacity) noexcept {
    try {
        const python_utility::peak_array* array = python_utility::find_peaks(handle);
        if (array == nullptr || out == nullptr || capacity < 3) return 0;
        const std::size_t limit = static_cast<std::size_t>(capacity / 3);
        if (array->peaks == nullptr) {
            const std::size_t n = std::min(array->points.size(), limit);
            if (n > 0) std::memcpy(out, array->points.data(), 3 * n * sizeof(double));
            return static_cast<int>(n);
        }
        // Records were asked for: they hold the list, with what scripts wrote.
        const std::size_t n = std::min(array->peaks->size(), limit);
        for (std::size_t i = 0; i < n; ++i) {
            const ko_Peak& record = (*array->peaks)[i];
            out[3 * i] = record.Time->value;
            out[3 * i + 1] = record.MaxPeak->value;
            out[3 * i + 2] = record.MinPeak->value;
        }
        return static_cast<int>(n);
    } catch (...) {
        return 0;
    }
}

}  // namespace python_api
