// The texts and causes the reference repeats across functions: the
// parameters whose meaning is the same wherever they appear, and the causes
// of the codes that many functions can leave. Each function's own declaration
// names them.
#pragma once

#include "base/error_codes.h"
#include "registry/docs.h"

namespace ko_api::causes {

using ko_error::DELETE_ITEM_FAILED;
using ko_error::FILE_SKIPPED;
using ko_error::INVALID_LIST;
using ko_error::INVALID_SELECTOR;
using ko_error::ITEM_NOT_FOUND;
using ko_error::MOVE_ITEM_FAILED;
using ko_error::NEGATIVE_POSITION;
using ko_error::PEAK_LIST_TOO_LONG;
using ko_error::PEAKS_NOT_AVAILABLE;
using ko_error::PROJECT_NOT_FOUND;
using ko_error::SET_VALUE_FAILED;
using ko_error::SOURCE_NOT_FOUND;
using ko_error::TAKE_NOT_FOUND;
using ko_error::TRACK_NOT_FOUND;
using ko_error::UNEXPECTED_ERROR;
using ko_registry::cause;

// The cause of PROJECT_NOT_FOUND, wherever a project is given.
inline constexpr const char* k_no_project =
    "the project given is neither 0 (nil) nor an open project: a closed tab's project";
// Memory ran out building a Lua answer.
inline constexpr const char* k_no_memory =
    "Lua could not allocate the answer (a script under a memory limit): an empty table";

inline constexpr const char* k_channel_modes =
    "channel mode: 0 normal, 1 reverse stereo, 2 downmix, 3 left, 4 right, 5 and above single channels "
    "(from 67, pairs of channels)";
// REAPER's API documentation gives the shapes' range and names 0 alone.
inline constexpr const char* k_in_shape =
    "fade-in shape, REAPER's C_FADEINSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)";
inline constexpr const char* k_out_shape =
    "fade-out shape, REAPER's C_FADEOUTSHAPE: 0 to 6, 0 linear (REAPER's API documentation names no other value)";
inline constexpr const char* k_types =
    "source type: \"WAV\" (also counts \"WAVE\"), \"WAVE\", \"MP3\", \"FLAC\", \"VORBIS\", \"MIDI\", "
    "or \"\" for all items; case is ignored";
inline constexpr const char* k_start_end =
    "0 measures the position from the project start, any other value from the project end";

// The causes the families and operations share.
inline constexpr cause k_no_take{TAKE_NOT_FOUND, "the item has no active take (an empty item)"};
inline constexpr cause k_no_source{SOURCE_NOT_FOUND, "the active take has no source"};
inline constexpr cause k_project{PROJECT_NOT_FOUND, k_no_project};
inline constexpr cause k_track_at{TRACK_NOT_FOUND, "the project has no track at that index"};
inline constexpr cause k_selected_track_at{TRACK_NOT_FOUND, "fewer tracks than that are selected"};
inline constexpr cause k_dead_track{TRACK_NOT_FOUND, "the handle is not a live track: deleted, or not a track at all"};
constexpr cause refused(const char* what) {
    return {SET_VALUE_FAILED, what};
}
inline constexpr cause k_deletions{
    DELETE_ITEM_FAILED, "REAPER refused to delete one or more of the items; the others are deleted all the same"};
// The single insertions.
inline constexpr cause k_insert_missing{
    ITEM_NOT_FOUND,
    "the path is empty or names no regular file (missing, a folder, a link loop, a name too long), or REAPER "
    "inserted nothing from the file (one it cannot read or does not take)"};
inline constexpr cause k_insert_no_take{TAKE_NOT_FOUND, "the new item has no active take to name after the file"};
inline constexpr cause k_insert_host{UNEXPECTED_ERROR, "REAPER lacks a function an insertion needs: nothing is tried"};
inline constexpr cause k_insert_second_nan{NEGATIVE_POSITION, "setSecond is not a number or is minus infinity"};
inline constexpr const char* k_insert_after =
    "REAPER did not make the project's tab active, or refused the new item's name";
inline constexpr const char* k_insert_second_after =
    "setSecond is plus infinity, or counted from the project end (startEndType not 0) the time is not a finite "
    "number; REAPER did not make the track's project the active tab, or refused the new item's name";
inline constexpr const char* k_insert_frame_after =
    "the track's project has no frame rate (the frame gives no time), or counted from the project end "
    "(startEndType not 0) the time is not a finite number; REAPER did not make the track's project the active "
    "tab, or refused the new item's name";
// The addressing forms that find an item in a track.
inline constexpr const char* k_no_track_item = "the track has no item at that index";
// The item lists' answer.
inline constexpr const char* k_items_result = "the items, in index order (an empty table after a failure)";

}  // namespace ko_api::causes
