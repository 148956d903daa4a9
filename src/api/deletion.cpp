// Deleting one item, or every item of a scope.
#include <vector>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api::mediaItem {

namespace {
struct doomed {
    MediaTrack* track;
    MediaItem* item;
};

doomed on_its_track(MediaItem* item) {
    return {GetMediaItem_Track(item), item};
}

// Deletes a scope from its last entry to its first. Deleting an entry shifts
// only the entries after it, which are gone already, so each entry is looked
// up just before it goes: the same items as a list taken whole beforehand,
// without the list. What the host refuses stays; what it deleted is gone,
// and a refusal is reported once the whole scope has been tried.
template <class Count, class At>
result<bool> delete_scope(Count count, At at) {
    const int n = count();
    if (n <= 0) return true;
    int refused = 0;
    for (int i = n - 1; i >= 0; --i) {
        const doomed entry = at(i);
        if (!DeleteTrackMediaItem(entry.track, entry.item)) ++refused;
    }
    if (refused < n) UpdateArrange();
    KO_REQUIRE(refused == 0, DELETE_ITEM_FAILED);
    return true;
}

// The scope of a track found by index (Lookup is the address of the bound
// GetTrack or GetSelectedTrack).
template <auto* Lookup>
bool delete_track_scope(ReaProject* projID, int index) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        MediaTrack* track = nullptr;
        KO_CHECK(address::track_at<Lookup>(projID, index, &track));
        return delete_scope([&] { return CountTrackMediaItems(track); },
                            [&](int i) {
                                return doomed{track, GetTrackMediaItem(track, i)};
                            });
    });
}
}  // namespace

result<bool> work::Delete(MediaItem* item) {
    KO_REQUIRE(DeleteTrackMediaItem(GetMediaItem_Track(item), item), DELETE_ITEM_FAILED);
    UpdateArrange();
    return true;
}

bool DeleteAllMedia(ReaProject* projID) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        return delete_scope([&] { return CountMediaItems(projID); },
                            [&](int i) { return on_its_track(GetMediaItem(projID, i)); });
    });
}

bool DeleteAllSelectedMedia(ReaProject* projID) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        return delete_scope([&] { return CountSelectedMediaItems(projID); },
                            [&](int i) { return on_its_track(GetSelectedMediaItem(projID, i)); });
    });
}

bool DeleteAllTrackMedia(ReaProject* projID, int trackID) noexcept {
    return delete_track_scope<&GetTrack>(projID, trackID);
}

bool DeleteAllSelectedTrackMedia(ReaProject* projID, int selectTrackID) noexcept {
    return delete_track_scope<&GetSelectedTrack>(projID, selectTrackID);
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, DeleteAllMedia)
KO_VARARG(mediaItem, DeleteAllSelectedMedia)
KO_VARARG(mediaItem, DeleteAllTrackMedia)
KO_VARARG(mediaItem, DeleteAllSelectedTrackMedia)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::deletion() {
    return ko_registry::join({
        KO_FAMILY_ROWS(Delete, ,
                       {"Delete Media ", "Delete Media ", "Delete Select Media ", "Delete Track Media ",
                        "Delete Select Track Media "},
                       {}, {"Deletes the item.", {}, {{DELETE_ITEM_FAILED, "REAPER refused to delete the item"}}}),
        {
            KO_ROW(mediaItem, DeleteAllMedia, "projID", "Delete All Media ",
                   "Deletes every item of the project; what REAPER deleted stays deleted.", {},
                   {k_project, k_deletions}),
            KO_ROW(mediaItem, DeleteAllSelectedMedia, "projID", "Delete Select All Media ",
                   "Deletes every selected item; what REAPER deleted stays deleted.", {}, {k_project, k_deletions}),
            KO_ROW(mediaItem, DeleteAllTrackMedia, "projID,trackID", "Delete Track All Media ",
                   "Deletes every item of a track; what REAPER deleted stays deleted.", {},
                   {k_project, k_track_at, k_deletions}),
            KO_ROW(mediaItem, DeleteAllSelectedTrackMedia, "projID,selectTrackID", "Delete Select Track All Media ",
                   "Deletes every item of a selected track; what REAPER deleted stays deleted.", {},
                   {k_project, k_selected_track_at, k_deletions}),
        },
    });
}
