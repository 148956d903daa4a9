// The five addressing forms. A family's work is one function that takes a
// live item; each form finds the item (by handle, by project index, selected
// index, track and index in track, selected track and index in track) and
// hands it to the work. A handle given by the caller is checked with the
// host; a handle the host has just returned for an index is live whenever it
// is not null. The track forms report a missing track as TRACK_NOT_FOUND
// before any item lookup; a project pointer that names no live project is
// PROJECT_NOT_FOUND before any lookup at all.
#pragma once

#include "api/discipline.h"

namespace ko_api::address {

// The track at an index of a project (Lookup: the address of the bound
// GetTrack or GetSelectedTrack), the project checked first: every form and
// operation that finds a track by index finds it here.
template <auto* Lookup>
failure track_at(ReaProject* projID, int index, MediaTrack** track) {
    KO_CHECK(check_project(projID));
    *track = (*Lookup)(projID, index);
    return *track != nullptr ? no_failure : failed(ko_error::TRACK_NOT_FOUND);
}

// Item: the caller's handle, checked.
template <class R, class Work>
R item_form(MediaItem* item, Work work) noexcept {
    return ko_api::guarded(R{}, [&]() -> result<R> {
        KO_REQUIRE(ValidatePtr(item, "MediaItem*"), ITEM_NOT_FOUND);
        return work(item);
    });
}

// Media and Selected Media: the item is the Lookup (the address of the bound
// GetMediaItem or GetSelectedMediaItem) of an index in the project.
template <auto* Lookup, class R, class Work>
R index_form(ReaProject* projID, int index, Work work) noexcept {
    return ko_api::guarded(R{}, [&]() -> result<R> {
        KO_CHECK(check_project(projID));
        MediaItem* item = (*Lookup)(projID, index);
        KO_REQUIRE(item != nullptr, ITEM_NOT_FOUND);
        return work(item);
    });
}

// Track Media and Selected Track Media: the track is the Lookup (GetTrack or
// GetSelectedTrack) of an index, then the item is found in it.
template <auto* Lookup, class R, class Work>
R track_form(ReaProject* projID, int trackIndex, int trackItemID, Work work) noexcept {
    return ko_api::guarded(R{}, [&]() -> result<R> {
        MediaTrack* track = nullptr;
        KO_CHECK(track_at<Lookup>(projID, trackIndex, &track));
        MediaItem* item = GetTrackMediaItem(track, trackItemID);
        KO_REQUIRE(item != nullptr, ITEM_NOT_FOUND);
        return work(item);
    });
}

}  // namespace ko_api::address
