// The bare host's objects and the rules that keep them: fixed arrays of
// slots that never move, so a handle is the address of its slot and checking
// one is a range test and a flag; items listed per track by position. Only
// bare_host.cpp, which serves REAPER's functions over them, includes it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "reaper/reaper_types.h"

class ReaProject {};
class MediaTrack;
class MediaItem;
class MediaItem_Take;

namespace ko_bare_model {

// ---------------------------------------------------------------- objects

// A WAVE file's format, nothing more.
class Source final : public PCM_source {
public:
    PCM_source* Duplicate() override { return new Source(); }
    bool IsAvailable() override { return true; }
    const char* GetType() override { return "WAVE"; }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return 2; }
    double GetSampleRate() override { return 44100.0; }
    double GetLength() override { return 1.0; }
    int GetBitsPerSample() override { return 16; }
};

enum ItemValue {
    i_position,
    i_length,
    i_vol,
    i_mute,
    i_mute_actual,
    i_loopsrc,
    i_lock,
    i_fadein,
    i_fadeout,
    i_fadein_shape,
    i_fadeout_shape,
    i_count
};
enum TakeValue { t_pitch, t_playrate, t_ppitch, t_startoffs, t_vol, t_pan, t_chanmode, t_pitchmode, t_count };

}  // namespace ko_bare_model

class MediaTrack {
public:
    bool live = false;
    bool selected = false;
    bool unsorted = false;          // an item was added or moved on it
    std::vector<MediaItem*> items;  // in position order once settled
};

class MediaItem_Take {
public:
    bool live = false;
    MediaItem* item = nullptr;
    PCM_source* source = nullptr;
    double values[ko_bare_model::t_count] = {};
    std::string name;
};

class MediaItem {
public:
    bool live = false;
    bool selected = false;
    MediaTrack* track = nullptr;
    MediaItem_Take* take = nullptr;
    double values[ko_bare_model::i_count] = {};
};

namespace ko_bare_model {

// Slots for up to `capacity` objects that never move; a freed slot is reused.
template <class T>
class Pool {
public:
    explicit Pool(size_t capacity) : slots_(new T[capacity]), capacity_(capacity) {}

    T* make() {
        T* slot = nullptr;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (used_ < capacity_) {
            slot = &slots_[used_++];
        } else {
            std::fprintf(stderr, "ko_bench: the bare host is full\n");
            std::abort();
        }
        *slot = T{};
        slot->live = true;
        return slot;
    }
    void free(T* slot) {
        slot->live = false;
        free_.push_back(slot);
    }
    bool holds(const void* pointer) const {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        const auto first = reinterpret_cast<std::uintptr_t>(slots_.get());
        if (address < first || address >= first + used_ * sizeof(T) || (address - first) % sizeof(T) != 0) return false;
        return static_cast<const T*>(pointer)->live;
    }
    void clear() {
        for (size_t i = 0; i < used_; ++i) slots_[i] = T{};
        used_ = 0;
        free_.clear();
    }

private:
    std::unique_ptr<T[]> slots_;
    size_t capacity_;
    size_t used_ = 0;
    std::vector<T*> free_;
};

struct Host {
    ReaProject project;
    Pool<MediaTrack> tracks{64};
    Pool<MediaItem> items{1 << 18};
    Pool<MediaItem_Take> takes{1 << 18};
    std::vector<MediaTrack*> track_order;
    std::vector<MediaItem*> item_order;  // the project's items, track by track
    bool unsettled = false;              // the project's list is out of date
    double cursor = 0.0;
};
inline Host* const the_host = new Host();  // lives until the process ends
inline Host& host() {
    return *the_host;
}

inline bool is_project(ReaProject* project) {
    return project == nullptr || project == &host().project;
}

// Puts the items of each track that changed in position order and lists the
// project's items again, after anything that moved, added or removed one.
inline void settle() {
    Host& h = host();
    if (!h.unsettled) return;
    h.item_order.clear();
    for (MediaTrack* track : h.track_order) {
        if (track->unsorted) {
            std::stable_sort(track->items.begin(), track->items.end(), [](const MediaItem* a, const MediaItem* b) {
                return a->values[i_position] < b->values[i_position];
            });
            track->unsorted = false;
        }
        h.item_order.insert(h.item_order.end(), track->items.begin(), track->items.end());
    }
    h.unsettled = false;
}

// After an item was added to a track or moved on it.
inline void unsort(MediaTrack* track) {
    track->unsorted = true;
    host().unsettled = true;
}

inline int item_value(const char* name) {
    // "D_POSITION" "D_LENGTH" "D_VOL" "B_MUTE" "B_MUTE_ACTUAL" "B_LOOPSRC" "C_LOCK"
    // "D_FADEINLEN" "D_FADEOUTLEN" "C_FADEINSHAPE" "C_FADEOUTSHAPE"
    int value = -1;
    switch (name[0]) {
        case 'D':
            value = name[2] == 'P'   ? i_position
                    : name[2] == 'L' ? i_length
                    : name[2] == 'V' ? i_vol
                    : name[6] == 'I' ? i_fadein
                                     : i_fadeout;
            break;
        case 'B':
            value = name[2] == 'L' ? i_loopsrc : name[6] == '_' ? i_mute_actual : i_mute;
            break;
        case 'C':
            value = name[2] == 'L' ? i_lock : name[6] == 'I' ? i_fadein_shape : i_fadeout_shape;
            break;
        default:
            return -1;
    }
    static const char* const names[i_count] = {"D_POSITION",    "D_LENGTH",      "D_VOL",         "B_MUTE",
                                               "B_MUTE_ACTUAL", "B_LOOPSRC",     "C_LOCK",        "D_FADEINLEN",
                                               "D_FADEOUTLEN",  "C_FADEINSHAPE", "C_FADEOUTSHAPE"};
    return std::strcmp(name, names[value]) == 0 ? value : -1;
}

inline int take_value(const char* name) {
    // "D_PITCH" "D_PLAYRATE" "B_PPITCH" "D_STARTOFFS" "D_VOL" "D_PAN" "I_CHANMODE" "I_PITCHMODE"
    int value = -1;
    switch (name[0]) {
        case 'D':
            value = name[2] == 'S'   ? t_startoffs
                    : name[2] == 'V' ? t_vol
                    : name[3] == 'I' ? t_pitch
                    : name[3] == 'L' ? t_playrate
                                     : t_pan;
            break;
        case 'B':
            value = t_ppitch;
            break;
        case 'I':
            value = name[2] == 'C' ? t_chanmode : t_pitchmode;
            break;
        default:
            return -1;
    }
    static const char* const names[t_count] = {"D_PITCH", "D_PLAYRATE", "B_PPITCH",   "D_STARTOFFS",
                                               "D_VOL",   "D_PAN",      "I_CHANMODE", "I_PITCHMODE"};
    return std::strcmp(name, names[value]) == 0 ? value : -1;
}

inline MediaItem* make_item(MediaTrack* track) {
    MediaItem* item = host().items.make();
    item->track = track;
    item->values[i_vol] = 1.0;
    track->items.push_back(item);
    unsort(track);
    return item;
}

}  // namespace ko_bare_model
