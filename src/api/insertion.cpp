// Inserting media files as new items. The host's own insertion places a file
// on the selected track at the edit cursor and leaves the new item as the
// only selected item; these operations set the cursor and the track
// selection where the caller asked, pick the new item up, restore the
// selections as they were (the new item stays selected too) and name the
// item after its file. The host inserts into the active tab only, so an
// insertion into a background tab makes that tab active for the length of
// the call. When nothing is inserted, or the new item cannot be named, the
// item is taken away again and the edit cursor and play position go back
// too: a failed insertion leaves no trace.
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"
#include "reaper/binding.h"
#include "support/path_parts.h"
#include "support/platform.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {

// The project a track belongs to, as the host reports it.
ReaProject* project_of(MediaTrack* track) {
    const double address = GetMediaTrackInfo_Value(track, "P_PROJECT");
    if (!(address > 0.0 && address < 18446744073709551616.0)) return nullptr;
    return reinterpret_cast<ReaProject*>(static_cast<std::uintptr_t>(address));
}

MediaItem* insert_keeping_selection(ReaProject* project, const char* path) {
    int selected = 0;
    int typed = 0;
    GetSelectedMediaTypeCount(project, "", &selected, &typed);
    std::vector<MediaItem*> snapshot;
    snapshot.reserve(static_cast<size_t>(selected > 0 ? selected : 0));
    for (int i = 0; i < selected; ++i) snapshot.push_back(GetMediaItemSelect(project, i, 1));
    for (MediaItem* item : snapshot) SetMediaItemSelected(item, false);

    InsertMedia(path, 0);
    MediaItem* inserted = GetMediaItemSelect(project, 0, 1);

    for (MediaItem* item : snapshot) SetMediaItemSelected(item, true);
    return inserted;
}

// Whether the host provides what an insertion needs to do its work and to
// take it back; without one of them nothing is tried.
bool insertion_possible() {
    return ko_reaper::provides(InsertMedia, GetSelectedMediaItem, CountSelectedMediaItems, SetMediaItemSelected,
                               GetActiveTake, GetSetMediaItemTakeInfo_String, GetMediaItem_Track, DeleteTrackMediaItem,
                               GetCursorPositionEx, SetEditCurPos2, EnumProjects);
}

// Names the new item after its file: the failure that stops it, if any.
failure name_after_file(MediaItem* item, const char* path) {
    try {
        ko_support::path_parts parts;
        ko_support::read_path_parts(path, parts);  // a path that names nothing names the item ""
        if (item == nullptr) return failed(ko_error::ITEM_NOT_FOUND);
        const result<bool> named = work::SetName(item, parts.file_name.c_str());
        return named.ok() ? no_failure : named.error();
    } catch (...) {
        return failed(ko_error::UNEXPECTED_ERROR);
    }
}

// Where a project's edit cursor and play position stand, to put them back
// when an insertion is taken back.
struct cursor_place {
    ReaProject* project;
    double cursor;
    bool playing;
    double play;

    static cursor_place of(ReaProject* project) {
        const bool playing = GetPlayState() != 0;
        return {project, GetCursorPositionEx(project), playing, playing ? GetPlayPositionEx(project) : 0.0};
    }
    void restore() const {
        if (playing) SetEditCurPos2(project, play, false, true);
        SetEditCurPos2(project, cursor, false, false);
    }
};

// The end of every insertion: the new item named after its file and
// answered; or, when the host inserted nothing or the item cannot be named,
// the item taken away again, the cursor put back and the failure answered.
result<MediaItem*> finish(MediaItem* item, const char* path, const cursor_place& before) {
    const failure naming = name_after_file(item, path);
    if (naming.code == 0) return item;
    if (item != nullptr) DeleteTrackMediaItem(GetMediaItem_Track(item), item);
    before.restore();
    return naming;
}

// check_place runs before anything changes and refuses a position that gives
// no place; place_cursor then moves the cursor. Both answer a failure.
template <class CheckPlace, class PlaceCursor>
MediaItem* insert_on_track(MediaTrack* track, const char* filePath, CheckPlace check_place, PlaceCursor place_cursor) {
    return ko_api::guarded<MediaItem*>(nullptr, [&]() -> result<MediaItem*> {
        KO_REQUIRE(ValidatePtr(track, "MediaTrack*"), TRACK_NOT_FOUND);
        KO_REQUIRE(insertion_possible(), UNEXPECTED_ERROR);
        const char* path = text(filePath);
        KO_REQUIRE(insertion::regular_file(path), ITEM_NOT_FOUND);
        ReaProject* project = project_of(track);
        KO_CHECK(check_place(project));
        insertion::active_tab tab;
        KO_CHECK(tab.enter(project));
        const cursor_place before = cursor_place::of(project);
        KO_CHECK(place_cursor(project));

        const int count = CountSelectedTracks(project);
        std::vector<MediaTrack*> selected_tracks;
        selected_tracks.reserve(static_cast<size_t>(count > 0 ? count : 0));
        for (int j = 0; j < count; ++j) selected_tracks.push_back(GetSelectedTrack(project, j));
        SetOnlyTrackSelected(track);

        MediaItem* item = insert_keeping_selection(project, path);

        SetTrackSelected(track, false);
        for (MediaTrack* t : selected_tracks) SetTrackSelected(t, true);
        return finish(item, path, before);
    });
}

}  // namespace

bool insertion::regular_file(const std::string& path) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    try {
        std::error_code error;
        return std::filesystem::status(ko_platform::path_of(path), error).type() == std::filesystem::file_type::regular;
    } catch (...) {
        return false;
    }
}

insertion::active_tab::~active_tab() {
    if (previous_ != nullptr) SelectProjectInstance(previous_);
}

failure insertion::active_tab::enter(ReaProject* project) {
    ReaProject* current = EnumProjects(-1, nullptr, 0);
    if (project == nullptr || project == current) return no_failure;
    SelectProjectInstance(project);
    if (EnumProjects(-1, nullptr, 0) != project) return failed(ko_error::SET_VALUE_FAILED);
    previous_ = current;
    return no_failure;
}

failure insertion::prepare(MediaTrack* track, active_tab& tab) {
    if (!insertion_possible()) return failed(ko_error::UNEXPECTED_ERROR);
    return tab.enter(project_of(track));
}

MediaItem* InsertMediaOutItem(ReaProject* projID, const char* filePath) noexcept {
    return ko_api::guarded<MediaItem*>(nullptr, [&]() -> result<MediaItem*> {
        KO_CHECK(check_project(projID));
        KO_REQUIRE(insertion_possible(), UNEXPECTED_ERROR);
        const char* path = text(filePath);
        KO_REQUIRE(insertion::regular_file(path), ITEM_NOT_FOUND);
        insertion::active_tab tab;
        KO_CHECK(tab.enter(projID));
        const cursor_place before = cursor_place::of(projID);
        return finish(insert_keeping_selection(projID, path), path, before);
    });
}

MediaItem* InsertMediaTrackItemSecond(MediaTrack* track, const char* filePath, int startEndType,
                                      double setSecond) noexcept {
    return insert_on_track(
        track, filePath, [&](ReaProject*) { return check_position(setSecond); },
        [&](ReaProject* project) { return cursor::place(project, startEndType, setSecond); });
}

MediaItem* InsertMediaTrackItemFrame(MediaTrack* track, const char* filePath, int startEndType, int setFrame) noexcept {
    return insert_on_track(
        track, filePath,
        [&](ReaProject* project) { return cursor::frame_seconds(project, setFrame, nullptr, nullptr); },
        [&](ReaProject* project) { return cursor::place_frame(project, startEndType, setFrame, nullptr); });
}

namespace {
// The forms that find their track by index (Lookup is the address of the
// bound GetTrack or GetSelectedTrack) and hand it to a track-handle form.
template <auto* Lookup, auto TrackForm, class Position>
MediaItem* on_track_at(ReaProject* projID, int index, const char* filePath, int startEndType,
                       Position position) noexcept {
    return ko_api::guarded<MediaItem*>(nullptr, [&]() -> result<MediaItem*> {
        KO_CHECK(check_project(projID));
        return TrackForm((*Lookup)(projID, index), filePath, startEndType, position);
    });
}
}  // namespace

MediaItem* InsertMediaTrackIdSecond(ReaProject* projID, int trackID, const char* filePath, int startEndType,
                                    double setSecond) noexcept {
    return on_track_at<&GetTrack, &InsertMediaTrackItemSecond>(projID, trackID, filePath, startEndType, setSecond);
}

MediaItem* InsertMediaSelectedTrackIdSecond(ReaProject* projID, int selectTrackID, const char* filePath,
                                            int startEndType, double setSecond) noexcept {
    return on_track_at<&GetSelectedTrack, &InsertMediaTrackItemSecond>(projID, selectTrackID, filePath, startEndType,
                                                                       setSecond);
}

MediaItem* InsertMediaTrackIdFrame(ReaProject* projID, int trackID, const char* filePath, int startEndType,
                                   int setFrame) noexcept {
    return on_track_at<&GetTrack, &InsertMediaTrackItemFrame>(projID, trackID, filePath, startEndType, setFrame);
}

MediaItem* InsertMediaSelectedTrackIdFrame(ReaProject* projID, int selectTrackID, const char* filePath,
                                           int startEndType, int setFrame) noexcept {
    return on_track_at<&GetSelectedTrack, &InsertMediaTrackItemFrame>(projID, selectTrackID, filePath, startEndType,
                                                                      setFrame);
}

namespace {
std::string source_name(MediaItem* item, int takeIndex, bool withoutExtension) {
    MediaItem_Take* take = GetTake(item, takeIndex);
    PCM_source* source = take != nullptr ? GetMediaItemTake_Source(take) : nullptr;
    const char* file = source != nullptr ? source->GetFileName() : nullptr;
    if (file == nullptr) return {};
    ko_support::path_parts parts;
    if (!ko_support::read_path_parts(file, parts)) return {};
    return withoutExtension ? parts.stem : parts.file_name;
}
}  // namespace

std::string GetSourceName(MediaItem* item, int takeIndex, bool withoutExtension) {
    try {
        if (!ValidatePtr(item, "MediaItem*")) return {};
        return source_name(item, takeIndex, withoutExtension);
    } catch (...) {
        return {};
    }
}

bool GetSourceName(MediaItem* item, int takeIndex, bool withoutExtension, char* buf, int bufSize) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_REQUIRE(ValidatePtr(item, "MediaItem*"), ITEM_NOT_FOUND);
        const std::string name = source_name(item, takeIndex, withoutExtension);
        ko_support::strcpy(buf, bufSize, name);
        return true;
    });
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, InsertMediaOutItem)
KO_VARARG(mediaItem, InsertMediaTrackItemSecond)
KO_VARARG(mediaItem, InsertMediaTrackIdSecond)
KO_VARARG(mediaItem, InsertMediaSelectedTrackIdSecond)
KO_VARARG(mediaItem, InsertMediaTrackItemFrame)
KO_VARARG(mediaItem, InsertMediaTrackIdFrame)
KO_VARARG(mediaItem, InsertMediaSelectedTrackIdFrame)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::insertion() {
    return {
        KO_ROW(
            mediaItem, InsertMediaOutItem, "projID,filePath", "Insert Media Out Item ",
            "Inserts a media file where REAPER inserts it: at the edit cursor on the selected track; the new item is "
            "named after its file. A failed insertion leaves no trace.",
            {{"return", "the new item (nil, None or 0 after a failure)"}},
            {k_project, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_after)}, "item"),
        KO_ROW(mediaItem, InsertMediaTrackItemSecond, "track,filePath,startEndType,setSecond",
               "Insert Media Second Track Item Out Item ",
               "Inserts a media file on a track at a time in seconds; the new item is named after its file. A failed "
               "insertion leaves no trace.",
               {{"return", "the new item (nil, None or 0 after a failure)"}},
               {k_dead_track, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
                refused(k_insert_second_after)},
               "item"),
        KO_ROW(mediaItem, InsertMediaTrackIdSecond, "projID,trackID,filePath,startEndType,setSecond",
               "Insert Media Second Track Id Out Item ",
               "Inserts a media file on a track found by index, at a time in seconds.",
               {{"return", "the new item (nil, None or 0 after a failure)"}},
               {k_project, k_track_at, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
                refused(k_insert_second_after)},
               "item"),
        KO_ROW(mediaItem, InsertMediaSelectedTrackIdSecond, "projID,selectTrackID,filePath,startEndType,setSecond",
               "Insert Media Second Select Track Id Out Item ",
               "Inserts a media file on a selected track found by index, at a time in seconds.",
               {{"return", "the new item (nil, None or 0 after a failure)"}},
               {k_project, k_selected_track_at, k_insert_host, k_insert_missing, k_insert_no_take, k_insert_second_nan,
                refused(k_insert_second_after)},
               "item"),
        KO_ROW(mediaItem, InsertMediaTrackItemFrame, "track, filePath, startEndType, setFrame",
               "Insert Media Frame Track Item Out Item ",
               "Inserts a media file on a track at a time in video frames; the new item is named after its file.",
               {{"return", "the new item (nil, None or 0 after a failure)"}},
               {k_dead_track, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_frame_after)},
               "item"),
        KO_ROW(
            mediaItem, InsertMediaTrackIdFrame, "projID,trackID, filePath, startEndType, setFrame",
            "Insert Media Frame Track Id Out Item ",
            "Inserts a media file on a track found by index, at a time in video frames.",
            {{"return", "the new item (nil, None or 0 after a failure)"}},
            {k_project, k_track_at, k_insert_host, k_insert_missing, k_insert_no_take, refused(k_insert_frame_after)},
            "item"),
        KO_ROW(mediaItem, InsertMediaSelectedTrackIdFrame, "projID,selectTrackID, filePath, startEndType, setFrame",
               "Insert Media Frame Select Track Id Out Item ",
               "Inserts a media file on a selected track found by index, at a time in video frames.",
               {{"return", "the new item (nil, None or 0 after a failure)"}},
               {k_project, k_selected_track_at, k_insert_host, k_insert_missing, k_insert_no_take,
                refused(k_insert_frame_after)},
               "item"),
    };
}
