// Pitch and playback rate of an item's active take.
#include <cmath>

#include "api/media_item.h"
#include "host/catalogue.h"

namespace ko_api::mediaItem {

namespace {
void store_pitch(MediaItem_Take* take, double pitch) {
    require_finite(pitch);
    ko_error::require(SetMediaItemTakeInfo_Value(take, "D_PITCH", pitch), ko_error::SET_VALUE_FAILED);
    UpdateArrange();
}
}  // namespace

bool GetMediaItemPitch(MediaItem* item, double* pitchOut) noexcept {
    return ko_error::guarded(false, [&] {
        put(pitchOut, GetMediaItemTakeInfo_Value(active_take(valid_item(item)), "D_PITCH"));
        return true;
    });
}

bool SetMediaItemPitch(MediaItem* item, double setPitch) noexcept {
    return ko_error::guarded(false, [&] {
        store_pitch(active_take(valid_item(item)), setPitch);
        return true;
    });
}

bool SetMediaItemAddPitch(MediaItem* item, double addPitch) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        store_pitch(take, GetMediaItemTakeInfo_Value(take, "D_PITCH") + addPitch);
        return true;
    });
}

bool GetMediaItemRate(MediaItem* item, double* rateOut) noexcept {
    return ko_error::guarded(false, [&] {
        put(rateOut, GetMediaItemTakeInfo_Value(active_take(valid_item(item)), "D_PLAYRATE"));
        return true;
    });
}

// Keeps the item covering the same stretch of its source: the length and
// both fades scale by old rate / new rate. The four writes are made all or
// none.
bool SetMediaItemRate(MediaItem* item, double setRate) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        const double old_rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
        // a rate that is not a positive number, new or current, would leave
        // the item without a length; nothing is written then
        ko_error::require(setRate > 0.0 && std::isfinite(setRate), ko_error::SET_VALUE_FAILED);
        ko_error::require(old_rate > 0.0 && std::isfinite(old_rate), ko_error::SET_VALUE_FAILED);
        const double ratio = setRate / old_rate;
        const double length = GetMediaItemInfo_Value(item, "D_LENGTH") / ratio;
        require_finite(length);
        staged_writes writes;
        writes.item(item, "D_LENGTH", length);
        writes.take(take, "D_PLAYRATE", setRate);
        const double fade_in = GetMediaItemInfo_Value(item, "D_FADEINLEN") / ratio;
        const double fade_out = GetMediaItemInfo_Value(item, "D_FADEOUTLEN") / ratio;
        require_finite(fade_in);
        require_finite(fade_out);
        writes.item(item, "D_FADEINLEN", fade_in);
        writes.item(item, "D_FADEOUTLEN", fade_out);
        writes.commit();
        UpdateArrange();
        return true;
    });
}

}  // namespace ko_api::mediaItem

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_host::catalogue_row> ko_host::rows::pitch_rate() {
    return ko_host::join({
        KO_FAMILY_ROWS(Get, Pitch,
                       {"Get Media Item Pitch", "Get Media Pitch", "Get Select Media Pitch", "Get Track Media Pitch",
                        "Get Track Media Pitch"}),
        KO_FAMILY_ROWS(Set, Pitch,
                       {"Set Media Item Pitch", "Set Media Pitch", "Set Select Media Pitch", "Set Track Media Pitch",
                        "Set Select Track Media Pitch"}),
        KO_FAMILY_ROWS(Set, AddPitch,
                       {"Set Media Item Add Pitch", "Set Media Add Pitch", "Set Select Media Add Pitch",
                        "Set Track Media Add Pitch", "Set Select Track Media Add Pitch"}),
        KO_FAMILY_ROWS(Get, Rate,
                       {"Get Media Item Rate", "Get Media Rate", "Get Select Media Rate", "Get Track Media Rate",
                        "Get Select Track Media Rate"},
                       {nullptr, nullptr, "projID,itemID,rateOut", nullptr, nullptr}),
        KO_FAMILY_ROWS(Set, Rate,
                       {"Set Media Item Rate", "Set Media Rate", "Set Select Media Rate", "Set Track Media Rate",
                        "Set Select Track Media Rate"},
                       {nullptr, nullptr, nullptr, nullptr, "projID,trackID,trackItemID,setRate"}),
    });
}
