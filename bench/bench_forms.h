// What the P1 figures share between the machinery (bench_forms.cpp) and the
// tables of families (bench_forms_*.cpp): the project every figure is taken
// on, the scratch a call's inputs and outputs live in, the arithmetic the
// floors write inline, and what a family's figures need.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "api/families.h"
#include "bench/harness.h"
#include "reaper/reaper_api.h"

#define KO_DECLARE_ADAPTERS(R, VERB, PROP, SHAPE, N, PARAMS)                                  \
    extern "C" void* __vararg_##VERB##MediaItem##PROP(void** arglist, int numparms) noexcept; \
    extern "C" void* __vararg_##VERB##Media##PROP(void** arglist, int numparms) noexcept;
KO_ITEM_FAMILIES(KO_DECLARE_ADAPTERS)
#undef KO_DECLARE_ADAPTERS

namespace ko_forms {

// ---------------------------------------------------------------- the project

// What every figure works on: a project of k_items items over ten tracks and
// an eleventh, empty track that takes the items made for deletion and the
// copies.
struct Project {
    ReaProject* project = nullptr;
    std::vector<MediaItem*> items;  // in index order
    std::vector<double> positions;  // each item's start
    std::vector<int> track_index;   // each item's track
    MediaTrack* spare = nullptr;
    int spare_index = 0;
};
extern Project g;

// ---------------------------------------------------------------- families

// Where a call's inputs and outputs live while it runs.
struct Scratch {
    double in[2] = {};
    double out[2] = {};
    int whole[2] = {};
    bool flag = false;
    int track = 0;               // a track index the call names
    const char* name = nullptr;  // a text the call passes
    char text[1024] = {};
};
extern Scratch s;

inline void* whole_slot(int value) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

// The same arithmetic as the operations', written inline.
inline int to_int(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}
inline double round2(double x) {
    return std::round(x * 100.0) / 100.0;
}
inline double to_dB(double factor) {
    return 20.0 * std::log10(factor);
}
inline double to_factor(double dB) {
    return std::exp(dB * 0.115129254);
}
inline int to_frame(double seconds, double rate) {
    return to_int(rate * (seconds * 10000.0) * 0.0001);
}
inline double frame_rate(ReaProject* project) {
    bool drop_frame = false;
    return TimeMap_curFrameRate(project, &drop_frame);
}

// What a family's figures need: its two adapters, how its own slots are
// filled for the i-th item, and its floor past the item's lookup.
enum class Use { repeat, deletes, makes };
using Adapter = void* (*)(void**, int) noexcept;
struct Family {
    const char* item_name;
    const char* index_name;
    Adapter item_form;
    Adapter index_form;
    Use use;
    int (*own)(void** slot, int i);  // fills the family's own slots, answers how many
    bool (*work)(MediaItem* item);   // the floor, from a live item on
};

#define KO_FORMS(VERB, PROP) \
#VERB "MediaItem" #PROP, #VERB "Media" #PROP, &__vararg_##VERB##MediaItem##PROP, &__vararg_##VERB##Media##PROP

inline int no_slots(void**, int) {
    return 0;
}
inline int out_slot(void** slot, int) {
    slot[0] = &s.out[0];
    return 1;
}
inline int number_slot(void** slot, int) {
    slot[0] = &s.in[0];
    return 1;
}
inline MediaItem_Take* take_of(MediaItem* item) {
    return GetActiveTake(item);
}

// The tables, one per group of families, in the order their figures are
// registered: a source's and a take's name and channels; an item's own
// values; a take's pitch and rate, and the forms that delete, move or copy.
constexpr int k_source_family_count = 7;
constexpr int k_item_family_count = 14;
constexpr int k_take_edit_family_count = 8;
const Family* source_families();
const Family* item_families();
const Family* take_edit_families();

#define KO_ONE(...) +1
static_assert(k_source_family_count + k_item_family_count + k_take_edit_family_count == 0 KO_ITEM_FAMILIES(KO_ONE),
              "every item family has its figures");
#undef KO_ONE

}  // namespace ko_forms
