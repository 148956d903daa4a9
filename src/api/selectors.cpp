// The selectors: hand a script an item found by index among all or among the
// selected items of a project or of a track.
#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

namespace {
// mediaTypeID 0 looks among all, 1 among the selected; anything else is
// INVALID_SELECTOR before any lookup.
template <class Handle>
result<Handle> select_by(int mediaTypeID, Handle (*all)(ReaProject*, int), Handle (*selected)(ReaProject*, int),
                         ReaProject* projID, int index) {
    KO_CHECK(check_project(projID));
    if (mediaTypeID == 0) return all(projID, index);
    if (mediaTypeID == 1) return selected(projID, index);
    return failed(ko_error::INVALID_SELECTOR);
}
}  // namespace

MediaItem* GetMediaItemSelect(ReaProject* projID, int itemID, int mediaTypeID) noexcept {
    return ko_api::guarded<MediaItem*>(nullptr, [&]() -> result<MediaItem*> {
        const result<MediaItem*> item = select_by(mediaTypeID, GetMediaItem, GetSelectedMediaItem, projID, itemID);
        if (!item.ok()) return item;
        KO_REQUIRE(item.value() != nullptr, ITEM_NOT_FOUND);
        return item;
    });
}

MediaItem* GetMediaTrackItemSelect(ReaProject* projID, int trackID, int itemID, int mediaTypeID) noexcept {
    return ko_api::guarded<MediaItem*>(nullptr, [&]() -> result<MediaItem*> {
        const result<MediaTrack*> track = select_by(mediaTypeID, GetTrack, GetSelectedTrack, projID, trackID);
        if (!track.ok()) return track.error();
        // a missing track is reported as a missing item
        MediaItem* item = track.value() != nullptr ? GetTrackMediaItem(track.value(), itemID) : nullptr;
        KO_REQUIRE(item != nullptr, ITEM_NOT_FOUND);
        return item;
    });
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, GetMediaItemSelect)
KO_VARARG(mediaItem, GetMediaTrackItemSelect)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::selectors() {
    return {
        KO_ROW(mediaItem, GetMediaItemSelect, "projID,itemID,mediaTypeID", "Get Media Item",
               "Hands over an item by index among all or among the selected items of a project.",
               {{"itemID", "index among all items (mediaTypeID 0) or among the selected items (1), from 0"},
                {"mediaTypeID", "selector: 0 all items, 1 selected items"},
                {"return", "the item (nil, None or 0 when there is none)"}},
               {k_project,
                {INVALID_SELECTOR, "mediaTypeID is neither 0 nor 1: nothing is looked up"},
                {ITEM_NOT_FOUND, "no item at itemID among all items (0) or among the selected items (1)"}},
               "item"),
        KO_ROW(mediaItem, GetMediaTrackItemSelect, "projID,trackID,itemID,mediaTypeID", "Get Media Item",
               "Hands over an item by index in a track found among all or among the selected tracks.",
               {{"trackID", "index among all tracks (mediaTypeID 0) or among the selected tracks (1), from 0"},
                {"itemID", "index of the item in the track, from 0"},
                {"mediaTypeID", "selector: 0 all tracks, 1 selected tracks"},
                {"return", "the item (nil, None or 0 when there is none; also when the track is missing)"}},
               {k_project,
                {INVALID_SELECTOR, "mediaTypeID is neither 0 nor 1: nothing is looked up"},
                {ITEM_NOT_FOUND,
                 "no track at trackID (among all tracks or the selected ones), or the track has no item "
                 "at itemID"}},
               "item"),
    };
}
