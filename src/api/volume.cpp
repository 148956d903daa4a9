// Item volume in decibels: read, set, and change by an amount.
#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {
// Minus infinity dB is silence (a factor of 0); a level whose factor is not a
// finite number is refused.
result<bool> store_volume(MediaItem* item, double dB) {
    const double factor = ko_support::to_reaper_volume(dB);
    KO_CHECK(check_finite(factor));
    KO_REQUIRE(SetMediaItemInfo_Value(item, "D_VOL", factor), SET_VALUE_FAILED);
    UpdateArrange();
    return true;
}
}  // namespace

result<bool> work::GetVolume(MediaItem* item, double* volumeOut) {
    const double factor = GetMediaItemInfo_Value(item, "D_VOL");
    put(volumeOut, ko_support::round(ko_support::to_dB(factor), 2));
    return true;
}

result<bool> work::SetVolume(MediaItem* item, double volume) {
    return store_volume(item, volume);
}

result<bool> work::SetAddVolume(MediaItem* item, double addVolume) {
    const double factor = GetMediaItemInfo_Value(item, "D_VOL");
    return store_volume(item, ko_support::to_dB(factor) + addVolume);
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::volume() {
    return ko_registry::join({
        KO_FAMILY_ROWS(Get, Volume,
                       {"Get Media Item Volume", "Get Media Volume", "Get Select Media Volume",
                        "Get Track Media Volume", "Get Select Track Media Volume"},
                       {}, {"The item's volume.", {{"volumeOut", "volume in dB, to 2 decimals (-inf: silence)"}}, {}}),
        KO_FAMILY_ROWS(
            Set, Volume,
            {"Set Media item Volume", "Set Media Volume", "Set Select Media Volume", "Set Track Media Volume",
             "Set Select Track Media Volume"},
            {},
            {"Sets the item's volume.",
             {{"volume", "volume in dB (-inf: silence)"}},
             {refused("the level gives no finite factor (not a number, plus infinity, or above about +6000 dB), or "
                      "REAPER refused the volume")}}),
        KO_FAMILY_ROWS(
            Set, AddVolume,
            {"Set Media item Add Volume", "Set Media Add Volume", "Set Select Media Add Volume",
             "Set Track Media Add Volume", "Set Select Track Media Add Volume"},
            {},
            {"Changes the item's volume by an amount.",
             {{"addVolume", "dB added to the current volume (negative: quieter)"}},
             {refused("the new level gives no finite factor (not a number, plus infinity, or above about +6000 "
                      "dB), or REAPER refused the volume")}}),
    });
}
