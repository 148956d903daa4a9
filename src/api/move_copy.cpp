// Moving an item to another track, and copying an item's active take onto a
// new item.
#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

namespace {
// A track of the item's own project, by index; null when there is none.
MediaTrack* destination(MediaItem* item, int trackID) {
    return GetTrack(GetItemProjectContext(item), trackID);
}

// The copy under construction: removed again from its track, with what it
// holds, unless the copy was completed.
class new_item {
public:
    new_item(MediaTrack* track, MediaItem* item) : track_(track), item_(item) {}
    ~new_item() {
        if (item_ != nullptr) DeleteTrackMediaItem(track_, item_);
    }
    new_item(const new_item&) = delete;
    new_item& operator=(const new_item&) = delete;
    MediaItem* get() const { return item_; }
    void keep() { item_ = nullptr; }

private:
    MediaTrack* track_;
    MediaItem* item_;
};

failure set_item(MediaItem* item, const char* name, double value) {
    return SetMediaItemInfo_Value(item, name, value) ? no_failure : failed(ko_error::SET_VALUE_FAILED);
}

failure set_take(MediaItem_Take* take, const char* name, double value) {
    return SetMediaItemTakeInfo_Value(take, name, value) ? no_failure : failed(ko_error::SET_VALUE_FAILED);
}

// Gives the new take a duplicate of source. The duplicate is the caller's
// until the host has installed it; the source it replaces is destroyed.
failure install_duplicate(MediaItem_Take* take, PCM_source* source) {
    PCM_source* duplicate = source->Duplicate();
    if (duplicate == nullptr) return failed(ko_error::SET_VALUE_FAILED);
    auto* previous = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
    GetSetMediaItemTakeInfo(take, "P_SOURCE", duplicate);
    if (GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr) != duplicate) {
        PCM_Source_Destroy(duplicate);
        return failed(ko_error::SET_VALUE_FAILED);
    }
    if (previous != nullptr && previous != duplicate) PCM_Source_Destroy(previous);
    return no_failure;
}
}  // namespace

result<bool> work::SetMoveToTrack(MediaItem* item, int moveTrackID) {
    MediaTrack* track = destination(item, moveTrackID);
    KO_REQUIRE(track != nullptr, TRACK_NOT_FOUND);
    KO_REQUIRE(MoveMediaItemToTrack(item, track), MOVE_ITEM_FAILED);
    UpdateArrange();
    return true;
}

// Every check of the arguments comes before the new item exists; a write the
// host refuses removes the new item again, so a failure leaves nothing.
result<bool> work::SetActiveTakeCopy(MediaItem* item, int setTrackID, double setPosition) {
    MediaTrack* track = destination(item, setTrackID);
    KO_REQUIRE(track != nullptr, TRACK_NOT_FOUND);
    KO_CHECK(check_position(setPosition));
    const double length = GetMediaItemInfo_Value(item, "D_LENGTH");
    const double fade_in = GetMediaItemInfo_Value(item, "D_FADEINLEN");
    const double fade_out = GetMediaItemInfo_Value(item, "D_FADEOUTLEN");
    const double fade_in_shape = GetMediaItemInfo_Value(item, "C_FADEINSHAPE");
    const double fade_out_shape = GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE");

    new_item copy(track, AddMediaItemToTrack(track));
    KO_REQUIRE(copy.get() != nullptr, UNEXPECTED_ERROR);
    KO_CHECK(set_item(copy.get(), "D_LENGTH", length));
    KO_CHECK(set_item(copy.get(), "D_POSITION", setPosition));
    KO_CHECK(set_item(copy.get(), "C_FADEINSHAPE", fade_in_shape));
    KO_CHECK(set_item(copy.get(), "C_FADEOUTSHAPE", fade_out_shape));
    KO_CHECK(set_item(copy.get(), "D_FADEINLEN", fade_in));
    KO_CHECK(set_item(copy.get(), "D_FADEOUTLEN", fade_out));
    for (const char* name : {"B_MUTE", "B_MUTE_ACTUAL", "B_LOOPSRC", "C_LOCK", "D_VOL"}) {
        KO_CHECK(set_item(copy.get(), name, GetMediaItemInfo_Value(item, name)));
    }

    MediaItem_Take* take = GetActiveTake(item);
    if (take != nullptr) {
        const double start_offset = GetMediaItemTakeInfo_Value(take, "D_STARTOFFS");
        MediaItem_Take* new_take = AddTakeToMediaItem(copy.get());
        KO_REQUIRE(new_take != nullptr, SET_VALUE_FAILED);
        KO_CHECK(set_take(new_take, "D_STARTOFFS", start_offset));
        for (const char* name : {"D_PAN", "D_PLAYRATE", "D_PITCH", "B_PPITCH", "I_CHANMODE", "I_PITCHMODE"}) {
            KO_CHECK(set_take(new_take, name, GetMediaItemTakeInfo_Value(take, name)));
        }
        char name[4096] = {};
        GetSetMediaItemTakeInfo_String(take, "P_NAME", name, false);
        name[sizeof name - 1] = '\0';
        KO_REQUIRE(GetSetMediaItemTakeInfo_String(new_take, "P_NAME", name, true), SET_VALUE_FAILED);

        PCM_source* source = GetMediaItemTake_Source(take);
        if (source != nullptr) KO_CHECK(install_duplicate(new_take, source));
    }
    copy.keep();
    UpdateArrange();
    return true;
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::move_copy() {
    return ko_registry::join({
        KO_FAMILY_ROWS(Set, MoveToTrack,
                       {"Set Media Move Track", "Set Media Move Track", "Set Select Media Move Track",
                        "Set Track Media Move Track", "Set Track Media Move Track"},
                       {},
                       {"Moves the item to another track of its project.",
                        {{"moveTrackID", "index of the destination track in the item's project, from 0"}},
                        {{TRACK_NOT_FOUND, "the item's project has no track at moveTrackID"},
                         {MOVE_ITEM_FAILED, "REAPER refused the move"}}}),
        KO_FAMILY_ROWS(
            Set, ActiveTakeCopy,
            {"Set Media Item ActiveTake copy", "Set Media ActiveTake copy", "Set Select Media ActiveTake copy",
             "Set Track Media ActiveTake copy", "Set Select Track Media ActiveTake copy"},
            {},
            {"Makes a new item from the item's active take (source, offsets, pitch, rate, fades, volume) on a track of "
             "the same project; a failure leaves nothing behind.",
             {{"setTrackID", "index of the track for the new item, from 0"},
              {"setPosition", "start of the new item in seconds"}},
             {{TRACK_NOT_FOUND, "the item's project has no track at setTrackID"},
              {NEGATIVE_POSITION, "setPosition is not a number or is minus infinity"},
              refused("setPosition is plus infinity, or REAPER refused a value of the copy (a take, its name, its "
                      "source): the copy is taken away again"),
              {UNEXPECTED_ERROR, "REAPER made no new item on the track"}}}),
    });
}
