// Item volume in decibels: read, set, and change by an amount.
#include "api/media_item.h"
#include "host/catalogue.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {
// Minus infinity dB is silence (a factor of 0); a level whose factor is not a
// finite number is refused.
void store_volume(MediaItem* item, double dB) {
    const double factor = ko_utility::to_reaper_volume(dB);
    require_finite(factor);
    ko_error::require(SetMediaItemInfo_Value(item, "D_VOL", factor), ko_error::SET_VALUE_FAILED);
    UpdateArrange();
}
}  // namespace

bool GetMediaItemVolume(MediaItem* item, double* volumeOut) noexcept {
    return ko_error::guarded(false, [&] {
        const double factor = GetMediaItemInfo_Value(valid_item(item), "D_VOL");
        put(volumeOut, ko_utility::round(ko_utility::to_dB(factor), 2));
        return true;
    });
}

bool SetMediaItemVolume(MediaItem* item, double volume) noexcept {
    return ko_error::guarded(false, [&] {
        store_volume(valid_item(item), volume);
        return true;
    });
}

bool SetMediaItemAddVolume(MediaItem* item, double addVolume) noexcept {
    return ko_error::guarded(false, [&] {
        const double factor = GetMediaItemInfo_Value(valid_item(item), "D_VOL");
        store_volume(item, ko_utility::to_dB(factor) + addVolume);
        return true;
    });
}

}  // namespace ko_api::mediaItem

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_host::catalogue_row> ko_host::rows::volume() {
    return ko_host::join({
        KO_FAMILY_ROWS(Get, Volume,
                       {"Get Media Item Volume", "Get Media Volume", "Get Select Media Volume",
                        "Get Track Media Volume", "Get Select Track Media Volume"}),
        KO_FAMILY_ROWS(Set, Volume,
                       {"Set Media item Volume", "Set Media Volume", "Set Select Media Volume",
                        "Set Track Media Volume", "Set Select Track Media Volume"}),
        KO_FAMILY_ROWS(Set, AddVolume,
                       {"Set Media item Add Volume", "Set Media Add Volume", "Set Select Media Add Volume",
                        "Set Track Media Add Volume", "Set Select Track Media Add Volume"}),
    });
}
