// P1 families of an item's own values: mute, start and end, length, fades and
// volume; their floors follow the operations' calls and arithmetic.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bench/bench_forms.h"

namespace ko_forms {

const Family* item_families() {
    static const Family table[] = {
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
    };
    static_assert(sizeof table / sizeof table[0] == k_item_family_count, "the group's count is its table's");
    return table;
}

}  // namespace ko_forms
