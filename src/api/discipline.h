// The shape every operation shares: clear the error code, do the guarded
// work, and on failure store the code and hand back a neutral value. Nothing
// thrown inside ever leaves an operation.
#pragma once

#include <cmath>
#include <cstddef>
#include <utility>

#include "base/error_codes.h"
#include "base/result.h"
#include "reaper/reaper_api.h"
#include "support/bridge.h"

namespace ko_api {

using ko_base::failed;
using ko_base::failure;
using ko_base::no_failure;
using ko_base::result;

// The guarded block and its handlers, without clearing first: a failure
// stores its code and gives the neutral value; an exception (which only
// what should never happen throws) is caught here and never leaves.
template <class R, class Work>
R handled(R neutral, Work&& work) noexcept {
    try {
        const result<R> out = std::forward<Work>(work)();
        if (out.ok()) return out.value();
        ko_support::codes::set(out.code());
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
    return neutral;
}

// The common shape: clear, then the guarded block.
template <class R, class Work>
R guarded(R neutral, Work&& work) noexcept {
    ko_support::codes::reset();
    return handled(neutral, std::forward<Work>(work));
}

// A null project means the active one; any other pointer must name a live
// project, so a closed tab's pointer never reaches the host.
inline failure check_project(ReaProject* project) {
    if (project != nullptr && !ValidatePtr(project, "ReaProject*")) return failed(ko_error::PROJECT_NOT_FOUND);
    return no_failure;
}

// Native callers may pass null where text or a place to write is expected:
// null text reads as the empty text, and a null out-pointer is not written.
inline const char* text(const char* s) {
    return s != nullptr ? s : "";
}

template <class T, class V>
void put(T* out, V value) {
    if (out != nullptr) *out = static_cast<T>(value);
}

// A double truncated toward zero to an int; not-a-number gives 0 and values
// beyond the int range stop at its ends.
inline int to_int(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

// Values checked before they are written, so that no project ever holds a
// value that is not a number or is infinite.
inline failure check_finite(double value) {
    return std::isfinite(value) ? no_failure : failed(ko_error::SET_VALUE_FAILED);
}

// A position: not-a-number and minus infinity are no place at all
// (NEGATIVE_POSITION); plus infinity is refused as a value.
inline failure check_position(double position) {
    if (std::isnan(position) || position == -INFINITY) return failed(ko_error::NEGATIVE_POSITION);
    return check_finite(position);
}

// A start: a position at zero or after it.
inline failure check_start(double start) {
    if (!(start >= 0.0)) return failed(ko_error::NEGATIVE_POSITION);
    return check_finite(start);
}

// Writes that undo themselves. Each write reads the value it replaces first;
// a refused write is SET_VALUE_FAILED, and unless commit() was reached every
// write already made is put back, last first, when the object goes out of
// scope. So a setter that writes several values either writes them all or
// leaves the item as it found it.
class staged_writes {
public:
    staged_writes() = default;
    staged_writes(const staged_writes&) = delete;
    staged_writes& operator=(const staged_writes&) = delete;
    ~staged_writes() {
        if (committed_) return;
        while (count_ > 0) {
            const entry& e = done_[--count_];
            if (e.take != nullptr) {
                SetMediaItemTakeInfo_Value(e.take, e.name, e.previous);
            } else {
                SetMediaItemInfo_Value(e.item, e.name, e.previous);
            }
        }
    }

    failure item(MediaItem* item, const char* name, double value) {
        return this->item(item, name, value, GetMediaItemInfo_Value(item, name));
    }
    // The same, when the value it replaces has just been read.
    failure item(MediaItem* item, const char* name, double value, double previous) {
        if (count_ == capacity) return failed(ko_error::UNEXPECTED_ERROR);
        if (!SetMediaItemInfo_Value(item, name, value)) return failed(ko_error::SET_VALUE_FAILED);
        done_[count_++] = {item, nullptr, name, previous};
        return no_failure;
    }

    failure take(MediaItem_Take* take, const char* name, double value) {
        return this->take(take, name, value, GetMediaItemTakeInfo_Value(take, name));
    }
    failure take(MediaItem_Take* take, const char* name, double value, double previous) {
        if (count_ == capacity) return failed(ko_error::UNEXPECTED_ERROR);
        if (!SetMediaItemTakeInfo_Value(take, name, value)) return failed(ko_error::SET_VALUE_FAILED);
        done_[count_++] = {nullptr, take, name, previous};
        return no_failure;
    }

    void commit() noexcept { committed_ = true; }

private:
    struct entry {
        MediaItem* item;
        MediaItem_Take* take;
        const char* name;
        double previous;
    };
    static constexpr std::size_t capacity = 8;

    entry done_[capacity];  // the first count_ are written; left uninitialised, as setters run often
    std::size_t count_ = 0;
    bool committed_ = false;
};

}  // namespace ko_api
