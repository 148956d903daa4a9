// P1 families that read a take's source and the take's name and channel mode;
// their floors follow the operations' calls and arithmetic.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bench/bench_forms.h"

namespace ko_forms {

const Family* source_families() {
    static const Family table[] = {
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
             s.name = "take.wav";
             slot[0] = const_cast<char*>(s.name);
             return 1;
         },
         [](MediaItem* item) {
             MediaItem_Take* take = take_of(item);
             if (take == nullptr) return false;
             const char* name = s.name;  // known when called, as the operation knows it
             char buffer[1024];
             const size_t n = std::min(std::strlen(name), sizeof buffer - 1);
             std::memcpy(buffer, name, n);
             buffer[n] = '\0';
             return GetSetMediaItemTakeInfo_String(take, "P_NAME", buffer, true);
         }},
    };
    static_assert(sizeof table / sizeof table[0] == k_source_family_count, "the group's count is its table's");
    return table;
}

}  // namespace ko_forms
