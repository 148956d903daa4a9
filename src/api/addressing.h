// The five addressing forms. Only the Item form of a family does the work;
// the other four find the item (by project index, selected index, track and
// index in track, selected track and index in track) and hand it to the Item
// form, which checks it and reports its own failures. The track forms test
// their track first and report TRACK_NOT_FOUND themselves. A project pointer
// that names no live project is PROJECT_NOT_FOUND before any lookup.
#pragma once

#include "api/discipline.h"

namespace ko_api::address {

// Media and Selected Media: the item is the Lookup (the address of the bound
// GetMediaItem or GetSelectedMediaItem) of an index in the project.
template <auto* Lookup, auto ItemOp, class... A>
auto by_index(ReaProject* projID, int index, A... args) noexcept {
    using R = decltype(ItemOp(nullptr, args...));
    return ko_error::guarded(R{}, [&] { return ItemOp((*Lookup)(valid_project(projID), index), args...); });
}

// Track Media and Selected Track Media: the track is the Lookup (GetTrack or
// GetSelectedTrack) of an index, checked, then the item is found in it.
template <auto* Lookup, auto ItemOp, class... A>
auto by_track(ReaProject* projID, int trackIndex, int trackItemID, A... args) noexcept {
    using R = decltype(ItemOp(nullptr, args...));
    return ko_error::guarded(R{}, [&] {
        MediaTrack* track = valid_track((*Lookup)(valid_project(projID), trackIndex));
        return ItemOp(GetTrackMediaItem(track, trackItemID), args...);
    });
}

}  // namespace ko_api::address
