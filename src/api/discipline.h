// The shape every operation shares: clear the error code, do the guarded
// work, and on failure store the code and hand back a neutral value. Nothing
// thrown inside ever leaves an operation.
#pragma once

#include <cmath>
#include <cstddef>
#include <utility>

#include "api/error.h"
#include "host/reaper_api.h"
#include "support/bridge.h"

namespace ko_error {

// Throws the code to the operation's handler.
[[noreturn]] inline void fail(ko_errorCode code) {
    throw CommonExeption(code);
}

inline void require(bool ok, ko_errorCode code) {
    if (!ok) fail(code);
}

// The guarded block and its handlers, without clearing first.
template <class R, class Work>
R handled(R neutral, Work&& work) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (const CommonExeption& e) {
        Bridge_IF::set_errorCode(e.errorCode);
    } catch (...) {
        Bridge_IF::set_errorCode(UNEXPECTED_ERROR);
    }
    return neutral;
}

// The common shape: clear, then the guarded block.
template <class R, class Work>
R guarded(R neutral, Work&& work) noexcept {
    Bridge_IF::reset_errorCode();
    return handled(neutral, std::forward<Work>(work));
}

}  // namespace ko_error

namespace ko_api {

// Handle checks shared by every family.

// A null project means the active one; any other pointer must name a live
// project, so a closed tab's pointer never reaches the host.
inline ReaProject* valid_project(ReaProject* project) {
    if (project != nullptr) ko_error::require(ValidatePtr(project, "ReaProject*"), ko_error::PROJECT_NOT_FOUND);
    return project;
}

inline MediaItem* valid_item(MediaItem* item) {
    ko_error::require(ValidatePtr(item, "MediaItem*"), ko_error::ITEM_NOT_FOUND);
    return item;
}

inline MediaTrack* valid_track(MediaTrack* track) {
    ko_error::require(ValidatePtr(track, "MediaTrack*"), ko_error::TRACK_NOT_FOUND);
    return track;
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
inline void require_finite(double value) {
    ko_error::require(std::isfinite(value), ko_error::SET_VALUE_FAILED);
}

// A position: not-a-number and minus infinity are no place at all
// (NEGATIVE_POSITION); plus infinity is refused as a value.
inline void require_position(double position) {
    ko_error::require(!std::isnan(position) && position != -INFINITY, ko_error::NEGATIVE_POSITION);
    require_finite(position);
}

// A start: a position at zero or after it.
inline void require_start(double start) {
    ko_error::require(start >= 0.0, ko_error::NEGATIVE_POSITION);
    require_finite(start);
}

// Writes that undo themselves. Each write reads the value it replaces first;
// a refused write fails with SET_VALUE_FAILED, and unless commit() was
// reached every write already made is put back, last first, when the object
// goes out of scope. So a setter that writes several values either writes
// them all or leaves the item as it found it.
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

    void item(MediaItem* item, const char* name, double value) {
        require_room();
        const double previous = GetMediaItemInfo_Value(item, name);
        ko_error::require(SetMediaItemInfo_Value(item, name, value), ko_error::SET_VALUE_FAILED);
        remember({item, nullptr, name, previous});
    }

    void take(MediaItem_Take* take, const char* name, double value) {
        require_room();
        const double previous = GetMediaItemTakeInfo_Value(take, name);
        ko_error::require(SetMediaItemTakeInfo_Value(take, name, value), ko_error::SET_VALUE_FAILED);
        remember({nullptr, take, name, previous});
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

    void require_room() const {
        if (count_ == capacity) ko_error::fail(ko_error::UNEXPECTED_ERROR);
    }
    void remember(const entry& e) { done_[count_++] = e; }

    entry done_[capacity] = {};
    std::size_t count_ = 0;
    bool committed_ = false;
};

inline MediaItem_Take* active_take(MediaItem* item) {
    MediaItem_Take* take = GetActiveTake(item);
    ko_error::require(take != nullptr, ko_error::TAKE_NOT_FOUND);
    return take;
}

}  // namespace ko_api
