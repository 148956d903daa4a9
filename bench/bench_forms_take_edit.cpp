// P1 families of a take's pitch and rate, and those that delete, move or copy
// an item; their floors follow the operations' calls and arithmetic.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bench/bench_forms.h"

namespace ko_forms {

const Family* take_edit_families() {
    static const Family table[] = {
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
    static_assert(sizeof table / sizeof table[0] == k_take_edit_family_count, "the group's count is its table's");
    return table;
}

}  // namespace ko_forms
