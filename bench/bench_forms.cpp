// What one operation costs beyond the host calls it must make.
//
// P1: each family's Item form, called through its script adapter with a slot
// array as REAPER passes one (ints in the slot, numbers through the address
// in the slot), against its floor: the host calls the operation must make,
// made directly through the same bound functions, the item's ValidatePtr
// included, with the same arithmetic written inline. The Media (project
// index) forms likewise, against the project's ValidatePtr, GetMediaItem and
// the same calls; an item the host has just returned for an index needs no
// second check.
//
// P1-miss: the Media form called with an index past the end, against the
// same form succeeding.
//
// Companion: the same call with the error-code companion bound and without;
// every other figure is taken without it.
//
// A floor makes each call the operation must make once: a value it has read
// is not read again.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "api/families.h"
#include "bench/harness.h"
#include "host/reaper_api.h"
#include "sim/reaper_sim.h"
#include "support/bridge.h"

#define KO_DECLARE_ADAPTERS(R, VERB, PROP, SHAPE, N, PARAMS)                                  \
    extern "C" void* __vararg_##VERB##MediaItem##PROP(void** arglist, int numparms) noexcept; \
    extern "C" void* __vararg_##VERB##Media##PROP(void** arglist, int numparms) noexcept;
KO_ITEM_FAMILIES(KO_DECLARE_ADAPTERS)
#undef KO_DECLARE_ADAPTERS

namespace {

using ko_bench::time_ns;

constexpr int k_items = 1000;     // the project every figure is taken on
constexpr int k_calls = 128;      // calls per timed batch
constexpr int k_made_calls = 32;  // calls per batch of operations that delete or make an item
constexpr double k_goal = 1.2;
constexpr double k_miss_goal = 3.0;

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
Project g;

void make_project() {
    g = Project{};
    g.project = ko_bench::build(k_items);
    g.spare_index = 10;
    auto insert_track = reinterpret_cast<void (*)(int, bool)>(sim_get_func("InsertTrackAtIndex"));
    insert_track(g.spare_index, true);
    g.spare = GetTrack(g.project, g.spare_index);
    for (int i = 0; i < k_items; ++i) {
        MediaItem* item = GetMediaItem(g.project, i);
        g.items.push_back(item);
        g.positions.push_back(GetMediaItemInfo_Value(item, "D_POSITION"));
        g.track_index.push_back(i / (k_items / 10));
    }
}

// Items on the spare track, at the end of the project order, for deletion.
std::vector<MediaItem*> make_doomed(int count) {
    std::vector<MediaItem*> made;
    for (int i = 0; i < count; ++i) {
        MediaItem* item = AddMediaItemToTrack(g.spare);
        SetMediaItemInfo_Value(item, "D_POSITION", 1e6 + i);
        SetMediaItemInfo_Value(item, "D_LENGTH", 1.0);
        AddTakeToMediaItem(item);
        made.push_back(item);
    }
    CountMediaItems(nullptr);  // settles the order
    return made;
}

// Removes whatever the spare track holds.
void clear_spare() {
    for (int i = CountTrackMediaItems(g.spare); i-- > 0;) DeleteTrackMediaItem(g.spare, GetTrackMediaItem(g.spare, i));
    CountMediaItems(nullptr);
}

// ---------------------------------------------------------------- families

// Where a call's inputs and outputs live while it runs.
struct Scratch {
    double in[2] = {};
    double out[2] = {};
    int whole[2] = {};
    bool flag = false;
    int track = 0;  // a track index the call names
    char text[1024] = {};
};
Scratch s;

void* whole_slot(int value) {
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

int no_slots(void**, int) {
    return 0;
}
int out_slot(void** slot, int) {
    slot[0] = &s.out[0];
    return 1;
}
int number_slot(void** slot, int) {
    slot[0] = &s.in[0];
    return 1;
}
MediaItem_Take* take_of(MediaItem* item) {
    return GetActiveTake(item);
}

const Family k_families[] = {
    {KO_FORMS(Get, BitRate), Use::repeat, no_slots,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         PCM_source* source = GetMediaItemTake_Source(take);
         if (source == nullptr) return false;
         s.whole[0] = source->GetBitsPerSample();
         return true;
     }},
    {KO_FORMS(Get, SampleRate), Use::repeat, no_slots,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         PCM_source* source = GetMediaItemTake_Source(take);
         if (source == nullptr) return false;
         s.whole[0] = GetMediaSourceSampleRate(source);
         return true;
     }},
    {KO_FORMS(Get, NumChannels), Use::repeat, no_slots,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         PCM_source* source = GetMediaItemTake_Source(take);
         if (source == nullptr) return false;
         const double mode = GetMediaItemTakeInfo_Value(take, "I_CHANMODE");
         const int channels = GetMediaSourceNumChannels(source);
         s.whole[0] = channels == 1 ? 1 : mode <= 1.0 ? channels : mode >= 2.0 && mode < 67.0 ? 1 : 2;
         return true;
     }},
    {KO_FORMS(Get, ChannelMode), Use::repeat, no_slots,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         s.whole[0] = to_int(GetMediaItemTakeInfo_Value(take, "I_CHANMODE"));
         return true;
     }},
    {KO_FORMS(Set, ChannelMode), Use::repeat,
     [](void** slot, int) {
         slot[0] = whole_slot(0);
         return 1;
     },
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr || !SetMediaItemTakeInfo_Value(take, "I_CHANMODE", 0.0)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Get, Name), Use::repeat,
     [](void** slot, int) {
         slot[0] = s.text;
         slot[1] = whole_slot(sizeof s.text);
         return 2;
     },
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         const char* name = GetTakeName(take);
         if (name == nullptr) name = "";
         size_t keep = std::strlen(name);  // up to the first dot with something after it
         for (size_t j = 0; j + 1 < keep; ++j) {
             if (name[j] == '.') {
                 keep = j;
                 break;
             }
         }
         keep = std::min(keep, sizeof s.text - 1);
         std::memcpy(s.text, name, keep);
         s.text[keep] = '\0';
         return true;
     }},
    {KO_FORMS(Set, Name), Use::repeat,
     [](void** slot, int) {
         slot[0] = const_cast<char*>("take.wav");
         return 1;
     },
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         const char* name = "take.wav";
         char buffer[1024];
         const size_t n = std::min(std::strlen(name), sizeof buffer - 1);
         std::memcpy(buffer, name, n);
         buffer[n] = '\0';
         return GetSetMediaItemTakeInfo_String(take, "P_NAME", buffer, true);
     }},
    {KO_FORMS(Get, Mute), Use::repeat, no_slots,
     [](MediaItem* item) {
         s.flag = GetMediaItemInfo_Value(item, "B_MUTE") != 0.0;
         return true;
     }},
    {KO_FORMS(Set, Mute), Use::repeat,
     [](void** slot, int) {
         slot[0] = nullptr;  // false
         return 1;
     },
     [](MediaItem* item) {
         if (!SetMediaItemInfo_Value(item, "B_MUTE", 0.0)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Get, StartTimeSeconds), Use::repeat, out_slot,
     [](MediaItem* item) {
         s.out[0] = GetMediaItemInfo_Value(item, "D_POSITION");
         return true;
     }},
    {KO_FORMS(Get, StartTimeFrame), Use::repeat, no_slots,
     [](MediaItem* item) {
         const double rate = frame_rate(GetItemProjectContext(item));
         s.whole[0] = to_frame(GetMediaItemInfo_Value(item, "D_POSITION"), rate);
         return true;
     }},
    {KO_FORMS(Set, StartTimeSeconds), Use::repeat,
     [](void** slot, int i) {
         s.in[0] = g.positions[static_cast<size_t>(i)];  // where it stands
         slot[0] = &s.in[0];
         return 1;
     },
     [](MediaItem* item) {
         const double start = s.in[0];
         if (!(start >= 0.0) || !std::isfinite(start)) return false;
         return SetMediaItemInfo_Value(item, "D_POSITION", start);
     }},
    {KO_FORMS(Set, StartTimeFrame), Use::repeat,
     [](void** slot, int i) {
         s.in[0] = g.positions[static_cast<size_t>(i)] * 30.0;  // where it stands, at 30 fps
         slot[0] = &s.in[0];
         return 1;
     },
     [](MediaItem* item) {
         const double frame = s.in[0];
         if (!(frame >= 0.0) || !std::isfinite(frame)) return false;
         const double seconds = frame / frame_rate(nullptr);
         if (!std::isfinite(seconds)) return false;
         return SetMediaItemInfo_Value(item, "D_POSITION", seconds);
     }},
    {KO_FORMS(Get, Length), Use::repeat, out_slot,
     [](MediaItem* item) {
         s.out[0] = GetMediaItemInfo_Value(item, "D_LENGTH");
         return true;
     }},
    {KO_FORMS(Get, EndTime), Use::repeat, out_slot,
     [](MediaItem* item) {
         const double start = GetMediaItemInfo_Value(item, "D_POSITION");
         s.out[0] = start + GetMediaItemInfo_Value(item, "D_LENGTH");
         return true;
     }},
    {KO_FORMS(Get, EndTimeFrame), Use::repeat, no_slots,
     [](MediaItem* item) {
         const double rate = frame_rate(GetItemProjectContext(item));
         const double start = GetMediaItemInfo_Value(item, "D_POSITION");
         s.whole[0] = to_frame(start + GetMediaItemInfo_Value(item, "D_LENGTH"), rate);
         return true;
     }},
    {KO_FORMS(Get, Fade), Use::repeat,
     [](void** slot, int) {
         slot[0] = &s.whole[0];
         slot[1] = &s.out[0];
         slot[2] = &s.whole[1];
         slot[3] = &s.out[1];
         return 4;
     },
     [](MediaItem* item) {
         const double in_length = round2(GetMediaItemInfo_Value(item, "D_FADEINLEN"));
         const double out_length = round2(GetMediaItemInfo_Value(item, "D_FADEOUTLEN"));
         const double in_shape = GetMediaItemInfo_Value(item, "C_FADEINSHAPE");
         const double out_shape = GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE");
         s.out[0] = in_length;
         s.out[1] = out_length;
         s.whole[0] = to_int(in_shape);
         s.whole[1] = to_int(out_shape);
         return true;
     }},
    {KO_FORMS(Set, Fade), Use::repeat,
     [](void** slot, int) {
         s.in[0] = 0.25;
         s.in[1] = 0.5;
         slot[0] = whole_slot(1);
         slot[1] = &s.in[0];
         slot[2] = whole_slot(2);
         slot[3] = &s.in[1];
         return 4;
     },
     [](MediaItem* item) {
         // each value it replaces is read first, to be put back should a later write be refused
         if (!std::isfinite(s.in[0]) || !std::isfinite(s.in[1])) return false;
         double previous[4];
         previous[0] = GetMediaItemInfo_Value(item, "C_FADEINSHAPE");
         if (!SetMediaItemInfo_Value(item, "C_FADEINSHAPE", 1.0)) return false;
         previous[1] = GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE");
         if (!SetMediaItemInfo_Value(item, "C_FADEOUTSHAPE", 2.0)) return false;
         previous[2] = GetMediaItemInfo_Value(item, "D_FADEINLEN");
         if (!SetMediaItemInfo_Value(item, "D_FADEINLEN", s.in[0])) return false;
         previous[3] = GetMediaItemInfo_Value(item, "D_FADEOUTLEN");
         if (!SetMediaItemInfo_Value(item, "D_FADEOUTLEN", s.in[1])) return false;
         benchmark::DoNotOptimize(previous);
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Get, Volume), Use::repeat, out_slot,
     [](MediaItem* item) {
         s.out[0] = round2(to_dB(GetMediaItemInfo_Value(item, "D_VOL")));
         return true;
     }},
    {KO_FORMS(Set, Volume), Use::repeat, number_slot,
     [](MediaItem* item) {
         const double factor = to_factor(s.in[0]);
         if (!std::isfinite(factor) || !SetMediaItemInfo_Value(item, "D_VOL", factor)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Set, AddVolume), Use::repeat, number_slot,
     [](MediaItem* item) {
         const double factor = to_factor(to_dB(GetMediaItemInfo_Value(item, "D_VOL")) + s.in[0]);
         if (!std::isfinite(factor) || !SetMediaItemInfo_Value(item, "D_VOL", factor)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Get, Pitch), Use::repeat, out_slot,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         s.out[0] = GetMediaItemTakeInfo_Value(take, "D_PITCH");
         return true;
     }},
    {KO_FORMS(Set, Pitch), Use::repeat, number_slot,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr || !std::isfinite(s.in[0])) return false;
         if (!SetMediaItemTakeInfo_Value(take, "D_PITCH", s.in[0])) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Set, AddPitch), Use::repeat, number_slot,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         const double pitch = GetMediaItemTakeInfo_Value(take, "D_PITCH") + s.in[0];
         if (!std::isfinite(pitch) || !SetMediaItemTakeInfo_Value(take, "D_PITCH", pitch)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Get, Rate), Use::repeat, out_slot,
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         s.out[0] = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
         return true;
     }},
    {KO_FORMS(Set, Rate), Use::repeat,
     [](void** slot, int) {
         s.in[0] = 1.0;  // the rate the items play at
         slot[0] = &s.in[0];
         return 1;
     },
     [](MediaItem* item) {
         MediaItem_Take* take = take_of(item);
         if (take == nullptr) return false;
         const double rate = s.in[0];
         const double old_rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
         if (!(rate > 0.0 && std::isfinite(rate)) || !(old_rate > 0.0 && std::isfinite(old_rate))) return false;
         const double ratio = rate / old_rate;
         const double old_length = GetMediaItemInfo_Value(item, "D_LENGTH");
         const double old_in = GetMediaItemInfo_Value(item, "D_FADEINLEN");
         const double old_out = GetMediaItemInfo_Value(item, "D_FADEOUTLEN");
         const double length = old_length / ratio, fade_in = old_in / ratio, fade_out = old_out / ratio;
         if (!std::isfinite(length) || !std::isfinite(fade_in) || !std::isfinite(fade_out)) return false;
         if (!SetMediaItemInfo_Value(item, "D_LENGTH", length)) return false;
         if (!SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", rate)) return false;
         if (!SetMediaItemInfo_Value(item, "D_FADEINLEN", fade_in)) return false;
         if (!SetMediaItemInfo_Value(item, "D_FADEOUTLEN", fade_out)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Delete, ), Use::deletes, no_slots,
     [](MediaItem* item) {
         if (!DeleteTrackMediaItem(GetMediaItem_Track(item), item)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Set, MoveToTrack), Use::repeat,
     [](void** slot, int i) {
         s.track = g.track_index[static_cast<size_t>(i)];  // the track it is on
         slot[0] = whole_slot(s.track);
         return 1;
     },
     [](MediaItem* item) {
         MediaTrack* track = GetTrack(GetItemProjectContext(item), s.track);
         if (track == nullptr || !MoveMediaItemToTrack(item, track)) return false;
         UpdateArrange();
         return true;
     }},
    {KO_FORMS(Set, ActiveTakeCopy), Use::makes,
     [](void** slot, int) {
         s.in[0] = 2e6;
         s.track = g.spare_index;
         slot[0] = whole_slot(s.track);
         slot[1] = &s.in[0];
         return 2;
     },
     [](MediaItem* item) {
         MediaTrack* track = GetTrack(GetItemProjectContext(item), s.track);
         const double position = s.in[0];
         if (track == nullptr || std::isnan(position) || !std::isfinite(position)) return false;
         const double length = GetMediaItemInfo_Value(item, "D_LENGTH");
         const double fade_in = GetMediaItemInfo_Value(item, "D_FADEINLEN");
         const double fade_out = GetMediaItemInfo_Value(item, "D_FADEOUTLEN");
         const double fade_in_shape = GetMediaItemInfo_Value(item, "C_FADEINSHAPE");
         const double fade_out_shape = GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE");
         MediaItem* copy = AddMediaItemToTrack(track);
         if (copy == nullptr) return false;
         SetMediaItemInfo_Value(copy, "D_LENGTH", length);
         SetMediaItemInfo_Value(copy, "D_POSITION", position);
         SetMediaItemInfo_Value(copy, "C_FADEINSHAPE", fade_in_shape);
         SetMediaItemInfo_Value(copy, "C_FADEOUTSHAPE", fade_out_shape);
         SetMediaItemInfo_Value(copy, "D_FADEINLEN", fade_in);
         SetMediaItemInfo_Value(copy, "D_FADEOUTLEN", fade_out);
         for (const char* name : {"B_MUTE", "B_MUTE_ACTUAL", "B_LOOPSRC", "C_LOCK", "D_VOL"}) {
             SetMediaItemInfo_Value(copy, name, GetMediaItemInfo_Value(item, name));
         }
         MediaItem_Take* take = GetActiveTake(item);
         if (take != nullptr) {
             const double start_offset = GetMediaItemTakeInfo_Value(take, "D_STARTOFFS");
             MediaItem_Take* new_take = AddTakeToMediaItem(copy);
             if (new_take == nullptr) return false;
             SetMediaItemTakeInfo_Value(new_take, "D_STARTOFFS", start_offset);
             for (const char* name : {"D_PAN", "D_PLAYRATE", "D_PITCH", "B_PPITCH", "I_CHANMODE", "I_PITCHMODE"}) {
                 SetMediaItemTakeInfo_Value(new_take, name, GetMediaItemTakeInfo_Value(take, name));
             }
             char name[4096];  // the host writes a terminated text
             GetSetMediaItemTakeInfo_String(take, "P_NAME", name, false);
             if (!GetSetMediaItemTakeInfo_String(new_take, "P_NAME", name, true)) return false;
             PCM_source* source = GetMediaItemTake_Source(take);
             if (source != nullptr) {
                 PCM_source* duplicate = source->Duplicate();
                 if (duplicate == nullptr) return false;
                 auto* previous = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(new_take, "P_SOURCE", nullptr));
                 GetSetMediaItemTakeInfo(new_take, "P_SOURCE", duplicate);
                 if (GetSetMediaItemTakeInfo(new_take, "P_SOURCE", nullptr) != duplicate) return false;
                 if (previous != nullptr && previous != duplicate) PCM_Source_Destroy(previous);
             }
         }
         UpdateArrange();
         return true;
     }},
};

#define KO_ONE(...) +1
static_assert(sizeof k_families / sizeof k_families[0] == 0 KO_ITEM_FAMILIES(KO_ONE),
              "every item family has its figures");
#undef KO_ONE

// ---------------------------------------------------------------- batches

// Whose turn: the item-by-item sequence a side walks, the same for both
// sides of a pair.
struct Walk {
    int next = 0;
    int step() {
        const int i = next;
        next = (next + 1) % k_items;
        return i;
    }
};

int calls_for(const Family& f) {
    return f.use == Use::repeat ? k_calls : k_made_calls;
}

// Readies what a batch of a deleting family consumes and answers the items;
// after a batch of a copying family, removes the copies.
std::vector<MediaItem*> before_batch(const Family& f, int calls) {
    return f.use == Use::deletes ? make_doomed(calls) : std::vector<MediaItem*>{};
}
void after_batch(const Family& f) {
    if (f.use == Use::makes) clear_spare();
}

// The Item form through its adapter.
double item_form(const Family& f, Walk& walk) {
    const int calls = calls_for(f);
    const std::vector<MediaItem*> doomed = before_batch(f, calls);
    void* slot[8];
    const double ns = time_ns([&] {
        for (int k = 0; k < calls; ++k) {
            const int i = walk.step();
            slot[0] = f.use == Use::deletes ? doomed[static_cast<size_t>(k)] : g.items[static_cast<size_t>(i)];
            const int own = f.own(slot + 1, i);
            benchmark::DoNotOptimize(f.item_form(slot, 1 + own));
        }
    });
    after_batch(f);
    return ns;
}

// Its floor: the item's ValidatePtr, then the family's calls.
double item_floor(const Family& f, Walk& walk) {
    const int calls = calls_for(f);
    const std::vector<MediaItem*> doomed = before_batch(f, calls);
    void* slot[8];
    const double ns = time_ns([&] {
        for (int k = 0; k < calls; ++k) {
            const int i = walk.step();
            MediaItem* item = f.use == Use::deletes ? doomed[static_cast<size_t>(k)] : g.items[static_cast<size_t>(i)];
            f.own(slot, i);
            const bool ok = ValidatePtr(item, "MediaItem*") && f.work(item);
            benchmark::DoNotOptimize(ok);
        }
    });
    after_batch(f);
    return ns;
}

// The index a call addresses: the walk's item, the last item for a deleting
// family (the items made for it come last), or one past the end.
int index_for(const Family& f, int i, int k, int count, bool miss) {
    if (miss) return count;
    return f.use == Use::deletes ? count - 1 - k : i;
}

// The Media form through its adapter; with miss, one past the end.
double index_form(const Family& f, Walk& walk, bool miss) {
    const int calls = calls_for(f);
    if (!miss) before_batch(f, calls);
    const int count = CountMediaItems(g.project);
    void* slot[8];
    const double ns = time_ns([&] {
        for (int k = 0; k < calls; ++k) {
            const int i = walk.step();
            slot[0] = g.project;
            slot[1] = whole_slot(index_for(f, i, k, count, miss));
            const int own = f.own(slot + 2, i);
            benchmark::DoNotOptimize(f.index_form(slot, 2 + own));
        }
    });
    after_batch(f);
    return ns;
}

// Its floor: the project's ValidatePtr and GetMediaItem, then the family's
// calls.
double index_floor(const Family& f, Walk& walk) {
    const int calls = calls_for(f);
    before_batch(f, calls);
    const int count = CountMediaItems(g.project);
    void* slot[8];
    const double ns = time_ns([&] {
        for (int k = 0; k < calls; ++k) {
            const int i = walk.step();
            f.own(slot, i);
            bool ok = ValidatePtr(g.project, "ReaProject*");
            MediaItem* item = ok ? GetMediaItem(g.project, index_for(f, i, k, count, false)) : nullptr;
            ok = item != nullptr && f.work(item);
            benchmark::DoNotOptimize(ok);
        }
    });
    after_batch(f);
    return ns;
}

// ---------------------------------------------------------------- the companion

struct Companion {
    void (*set)(int) = nullptr;
    void (*reset)() = nullptr;
    int (*get)() = nullptr;
};

// The companion installed where the extension looks for it, as the tests
// install it, and bound once; answers its functions.
const Companion& companion() {
    static const Companion bound = [] {
        namespace fs = std::filesystem;
        const fs::path home = fs::path(ko_bench::scratch_dir()) / "home";
        const fs::path dir = home / "Library/Application Support/REAPER/UserPlugins";
        fs::create_directories(dir);
        fs::copy_file(KO_COMPANION, dir / "reaper_TIDEWELL.dylib", fs::copy_options::overwrite_existing);
        setenv("HOME", home.c_str(), 1);
        Bridge_IF::bridge_init();
        if (Bridge_IF::_reset_errorCode == nullptr) {
            std::fprintf(stderr, "ko_bench: the companion %s did not load\n", KO_COMPANION);
            std::exit(1);
        }
        Companion c{Bridge_IF::_set_errorCode, Bridge_IF::_reset_errorCode, Bridge_IF::_get_errorCode};
        Bridge_IF::_set_errorCode = nullptr;
        Bridge_IF::_reset_errorCode = nullptr;
        Bridge_IF::_get_errorCode = nullptr;
        return c;
    }();
    return bound;
}

void bind_companion(bool on) {
    const Companion& c = companion();
    Bridge_IF::_set_errorCode = on ? c.set : nullptr;
    Bridge_IF::_reset_errorCode = on ? c.reset : nullptr;
    Bridge_IF::_get_errorCode = on ? c.get : nullptr;
}

// ---------------------------------------------------------------- registration

void add(const std::string& name, double goal, const std::function<double(Walk&)>& measured,
         const std::function<double(Walk&)>& baseline, std::function<void()> setup = make_project,
         std::function<void()> teardown = {}, double units = k_calls) {
    auto walks = std::make_shared<std::array<Walk, 2>>();
    ko_bench::Pair pair;
    pair.name = name;
    pair.goal = goal;
    pair.setup = [walks, setup] {
        *walks = {};
        setup();
    };
    pair.teardown = std::move(teardown);
    pair.measured = {[walks, measured] { return measured((*walks)[0]); }, units};
    pair.baseline = {[walks, baseline] { return baseline((*walks)[1]); }, units};
    ko_bench::register_pair(std::move(pair));
}

const bool registered = [] {
    for (const Family& f : k_families) {
        const double units = calls_for(f);
        add(
            std::string("P1/") + f.item_name, k_goal, [&f](Walk& w) { return item_form(f, w); },
            [&f](Walk& w) { return item_floor(f, w); }, make_project, {}, units);
    }
    for (const Family& f : k_families) {
        const double units = calls_for(f);
        add(
            std::string("P1/") + f.index_name, k_goal, [&f](Walk& w) { return index_form(f, w, false); },
            [&f](Walk& w) { return index_floor(f, w); }, make_project, {}, units);
    }
    for (const Family& f : k_families) {
        const double units = calls_for(f);
        add(
            std::string("P1-miss/") + f.index_name, k_miss_goal, [&f](Walk& w) { return index_form(f, w, true); },
            [&f](Walk& w) { return index_form(f, w, false); }, make_project, {}, units);
    }
    // the companion's share: the same call bound and not
    const Family& volume = *std::find_if(std::begin(k_families), std::end(k_families), [](const Family& f) {
        return std::strcmp(f.item_name, "GetMediaItemVolume") == 0;
    });
    add(
        "P1-companion/GetMediaItemVolume", k_goal,
        [&volume](Walk& w) {
            bind_companion(true);
            return item_form(volume, w);
        },
        [&volume](Walk& w) {
            bind_companion(false);
            return item_form(volume, w);
        },
        make_project, [] { bind_companion(false); });
    add(
        "P1-companion/GetMediaVolume(miss)", k_goal,
        [&volume](Walk& w) {
            bind_companion(true);
            return index_form(volume, w, true);
        },
        [&volume](Walk& w) {
            bind_companion(false);
            return index_form(volume, w, true);
        },
        make_project, [] { bind_companion(false); });
    return true;
}();

}  // namespace
