// Pitch and playback rate of an item's active take.
#include <cmath>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

namespace {
result<bool> store_pitch(MediaItem_Take* take, double pitch) {
    KO_CHECK(check_finite(pitch));
    KO_REQUIRE(SetMediaItemTakeInfo_Value(take, "D_PITCH", pitch), SET_VALUE_FAILED);
    UpdateArrange();
    return true;
}
}  // namespace

result<bool> work::GetPitch(MediaItem* item, double* pitchOut) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    put(pitchOut, GetMediaItemTakeInfo_Value(take, "D_PITCH"));
    return true;
}

result<bool> work::SetPitch(MediaItem* item, double setPitch) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    return store_pitch(take, setPitch);
}

result<bool> work::SetAddPitch(MediaItem* item, double addPitch) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    return store_pitch(take, GetMediaItemTakeInfo_Value(take, "D_PITCH") + addPitch);
}

result<bool> work::GetRate(MediaItem* item, double* rateOut) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    put(rateOut, GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"));
    return true;
}

// Keeps the item covering the same stretch of its source: the length and
// both fades scale by old rate / new rate. The four writes are made all or
// none.
result<bool> work::SetRate(MediaItem* item, double setRate) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    const double old_rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
    // a rate that is not a positive number, new or current, would leave the
    // item without a length; nothing is written then
    KO_REQUIRE(setRate > 0.0 && std::isfinite(setRate), SET_VALUE_FAILED);
    KO_REQUIRE(old_rate > 0.0 && std::isfinite(old_rate), SET_VALUE_FAILED);
    // every value read and worked out before the first write, so that one
    // that cannot be written leaves nothing to put back
    const double ratio = setRate / old_rate;
    const double old_length = GetMediaItemInfo_Value(item, "D_LENGTH");
    const double old_fade_in = GetMediaItemInfo_Value(item, "D_FADEINLEN");
    const double old_fade_out = GetMediaItemInfo_Value(item, "D_FADEOUTLEN");
    const double length = old_length / ratio;
    const double fade_in = old_fade_in / ratio;
    const double fade_out = old_fade_out / ratio;
    KO_CHECK(check_finite(length));
    KO_CHECK(check_finite(fade_in));
    KO_CHECK(check_finite(fade_out));
    staged_writes writes;
    KO_CHECK(writes.item(item, "D_LENGTH", length, old_length));
    KO_CHECK(writes.take(take, "D_PLAYRATE", setRate, old_rate));
    KO_CHECK(writes.item(item, "D_FADEINLEN", fade_in, old_fade_in));
    KO_CHECK(writes.item(item, "D_FADEOUTLEN", fade_out, old_fade_out));
    writes.commit();
    UpdateArrange();
    return true;
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::pitch_rate() {
    return ko_registry::join({
        KO_FAMILY_ROWS(
            Get, Pitch,
            {"Get Media Item Pitch", "Get Media Pitch", "Get Select Media Pitch", "Get Track Media Pitch",
             "Get Track Media Pitch"},
            {}, {"The pitch shift of the item's active take.", {{"pitchOut", "pitch in semitones"}}, {k_no_take}}),
        KO_FAMILY_ROWS(Set, Pitch,
                       {"Set Media Item Pitch", "Set Media Pitch", "Set Select Media Pitch", "Set Track Media Pitch",
                        "Set Select Track Media Pitch"},
                       {},
                       {"Sets the pitch shift of the item's active take.",
                        {{"setPitch", "pitch in semitones"}},
                        {k_no_take, refused("setPitch is not a finite number, or REAPER refused the pitch")}}),
        KO_FAMILY_ROWS(Set, AddPitch,
                       {"Set Media Item Add Pitch", "Set Media Add Pitch", "Set Select Media Add Pitch",
                        "Set Track Media Add Pitch", "Set Select Track Media Add Pitch"},
                       {},
                       {"Changes the pitch shift of the item's active take by an amount.",
                        {{"addPitch", "semitones added to the current pitch"}},
                        {k_no_take, refused("the new pitch is not a finite number, or REAPER refused it")}}),
        KO_FAMILY_ROWS(Get, Rate,
                       {"Get Media Item Rate", "Get Media Rate", "Get Select Media Rate", "Get Track Media Rate",
                        "Get Select Track Media Rate"},
                       {nullptr, nullptr, "projID,itemID,rateOut", nullptr, nullptr},
                       {"The playback rate of the item's active take.",
                        {{"rateOut", "playback rate (1: normal speed)"}},
                        {k_no_take}}),
        KO_FAMILY_ROWS(
            Set, Rate,
            {"Set Media Item Rate", "Set Media Rate", "Set Select Media Rate", "Set Track Media Rate",
             "Set Select Track Media Rate"},
            {nullptr, nullptr, nullptr, nullptr, "projID,trackID,trackItemID,setRate"},
            {"Sets the playback rate of the item's active take; the item's length and fades scale by old rate / new "
             "rate, so it covers the same stretch of its source.",
             {{"setRate", "playback rate, above 0 (1: normal speed)"}},
             {k_no_take,
              refused("setRate or the take's current rate is not a finite number above 0, the new length or fades "
                      "would not be finite, or REAPER refused one of the writes: then nothing is changed")}}),
    });
}
