// Selecting and unselecting items.
#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

bool SetMediaSelected(ReaProject* projID, int itemID, bool selectType) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        MediaItem* item = GetMediaItem(projID, itemID);
        KO_REQUIRE(item != nullptr, ITEM_NOT_FOUND);
        SetMediaItemSelected(item, selectType);
        UpdateArrange();
        return true;
    });
}

bool SetTrackMediaSelected(ReaProject* projID, int trackID, int trackItemID, bool selectType) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        MediaTrack* track = GetTrack(projID, trackID);
        KO_REQUIRE(track != nullptr, TRACK_NOT_FOUND);
        MediaItem* item = GetTrackMediaItem(track, trackItemID);
        KO_REQUIRE(item != nullptr, ITEM_NOT_FOUND);
        SetMediaItemSelected(item, selectType);
        UpdateArrange();
        return true;
    });
}

// Item by item, each redrawn as SetMediaSelected does; an item the host does
// not give is reported (the first such failure), after the others are done.
bool SetAllMediaSelected(ReaProject* projID, bool selectType) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        int all = 0;
        int typed = 0;
        GetMediaTypeCount(projID, "", &all, &typed);
        failure first = no_failure;
        for (int i = 0; i < all; ++i) {
            MediaItem* item = GetMediaItem(projID, i);
            if (item == nullptr) {
                if (first.code == 0) first = failed(ko_error::ITEM_NOT_FOUND);
                continue;
            }
            SetMediaItemSelected(item, selectType);
            UpdateArrange();
        }
        KO_CHECK(first);
        return true;
    });
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, SetMediaSelected)
KO_VARARG(mediaItem, SetTrackMediaSelected)
KO_VARARG(mediaItem, SetAllMediaSelected)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::selection() {
    return {
        KO_ROW(mediaItem, SetMediaSelected, "projID,itemID,selectType", "Set Media Selected",
               "Selects or unselects an item found by index.", {},
               {k_project, {ITEM_NOT_FOUND, "the project has no item at itemID"}}),
        KO_ROW(mediaItem, SetTrackMediaSelected, "projID,trackID,trackItemID,selectType", "Set Track Media Selected",
               "Selects or unselects an item found by track and index in the track.", {},
               {k_project, k_track_at, {ITEM_NOT_FOUND, "the track has no item at trackItemID"}}),
        KO_ROW(mediaItem, SetAllMediaSelected, "projID,selectType", "Set All Media Selected",
               "Selects or unselects every item of the project.", {},
               {k_project,
                {ITEM_NOT_FOUND,
                 "REAPER gave no item at an index below its count of items; the others are done all "
                 "the same"}}),
    };
}
