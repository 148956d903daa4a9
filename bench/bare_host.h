// A bare host for the benchmarks: REAPER's item functions over plain arrays,
// as cheap as they can be, so that a figure taken on it shows what the
// extension adds rather than what the host costs. It models one project of
// tracks, items with one take each, and sources that only answer their
// format; ValidatePtr checks a pointer against the arrays in constant time.
//
// It is not a second test host: nothing here checks the extension's results,
// and the functions it leaves out (media insertion, peaks, dialogs) are left
// unbound.
#pragma once

#include "reaper/reaper_types.h"

namespace ko_bare {

// The bare host's function of that name, or null for one it leaves out.
void* get_func(const char* name);

// The names get_func leaves out.
int left_out_count();

// Back to one empty project of no tracks; answers it.
ReaProject* reset();

// Appends a track to the project; answers it.
MediaTrack* add_track();

// Adds an item at `position` of `length` seconds on the track, with a take
// named `name` playing a one-second 16-bit stereo 44.1 kHz WAVE source.
MediaItem* add_item(MediaTrack* track, double position, double length, const char* name);

}  // namespace ko_bare
