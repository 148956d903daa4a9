// The media item operations. Each is a named function; scripts reach it as
// KO_ followed by its name. Every operation clears the error code first and,
// when it fails, stores a code and returns a neutral value (false, null, 0).
// Getters write their out-parameters only on success.
#pragma once

#include <string>
#include <vector>

#include "api/addressing.h"
#include "api/families.h"
#include "base/export.h"
#include "reaper/reaper_types.h"

namespace ko_api::mediaItem {

// Selectors: mediaTypeID 0 counts all items (or tracks), 1 the selected ones.
KO_EXPORT MediaItem* GetMediaItemSelect(ReaProject* projID, int itemID, int mediaTypeID) noexcept;
KO_EXPORT MediaItem* GetMediaTrackItemSelect(ReaProject* projID, int trackID, int itemID, int mediaTypeID) noexcept;

// Source information.
KO_EXPORT bool GetMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut,
                                 int* typeCountOut) noexcept;
KO_EXPORT bool GetSelectedMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut,
                                         int* typeCountOut) noexcept;
KO_EXPORT bool GetTrackItemMediaTypeCount(MediaTrack* track, const char* mediaType, int* allCountOut,
                                          int* typeCountOut) noexcept;
KO_EXPORT bool GetTrackMediaTypeCount(ReaProject* projID, int trackID, const char* mediaType, int* allCountOut,
                                      int* typeCountOut) noexcept;
KO_EXPORT bool GetSelectedTrackMediaTypeCount(ReaProject* projID, int selectTrackID, const char* mediaType,
                                              int* allCountOut, int* typeCountOut) noexcept;

// The families in five addressing forms (source properties, name and mute,
// position and length, fades, volume, pitch and rate, delete, move and
// active-take copy) are declared in api/families.h.

// Delete and select.
KO_EXPORT bool DeleteAllMedia(ReaProject* projID) noexcept;
KO_EXPORT bool DeleteAllSelectedMedia(ReaProject* projID) noexcept;
KO_EXPORT bool DeleteAllTrackMedia(ReaProject* projID, int trackID) noexcept;
KO_EXPORT bool DeleteAllSelectedTrackMedia(ReaProject* projID, int selectTrackID) noexcept;
KO_EXPORT bool SetMediaSelected(ReaProject* projID, int itemID, bool selectType) noexcept;
KO_EXPORT bool SetTrackMediaSelected(ReaProject* projID, int trackID, int trackItemID, bool selectType) noexcept;
KO_EXPORT bool SetAllMediaSelected(ReaProject* projID, bool selectType) noexcept;

// Media insertion. Each returns the new item, or null.
KO_EXPORT MediaItem* InsertMediaOutItem(ReaProject* projID, const char* filePath) noexcept;
KO_EXPORT MediaItem* InsertMediaTrackItemSecond(MediaTrack* track, const char* filePath, int startEndType,
                                                double setSecond) noexcept;
KO_EXPORT MediaItem* InsertMediaTrackIdSecond(ReaProject* projID, int trackID, const char* filePath, int startEndType,
                                              double setSecond) noexcept;
KO_EXPORT MediaItem* InsertMediaSelectedTrackIdSecond(ReaProject* projID, int selectTrackID, const char* filePath,
                                                      int startEndType, double setSecond) noexcept;
KO_EXPORT MediaItem* InsertMediaTrackItemFrame(MediaTrack* track, const char* filePath, int startEndType,
                                               int setFrame) noexcept;
KO_EXPORT MediaItem* InsertMediaTrackIdFrame(ReaProject* projID, int trackID, const char* filePath, int startEndType,
                                             int setFrame) noexcept;
KO_EXPORT MediaItem* InsertMediaSelectedTrackIdFrame(ReaProject* projID, int selectTrackID, const char* filePath,
                                                     int startEndType, int setFrame) noexcept;

// Lists, bulk selection and bulk insertion. Unlike the operations above they
// do not clear the error code when they start: they clear it as their last
// step when they succeed (a bulk insertion that skipped a path leaves
// FILE_SKIPPED instead), and when they fail they store the code and answer
// an empty list.
KO_EXPORT std::vector<MediaItem*> GetMediaItemList(ReaProject* projID) noexcept;
KO_EXPORT std::vector<MediaItem*> GetSelectedMediaItemList(ReaProject* projID) noexcept;
KO_EXPORT std::vector<MediaItem*> GetTrackMediaItemList(ReaProject* projID, int trackID) noexcept;
KO_EXPORT std::vector<MediaItem*> GetSelectedTrackMediaItemList(ReaProject* projID, int selectedTrackID) noexcept;
// Selects (or unselects) every live item of the list; other handles are
// passed over.
KO_EXPORT void SelectMediaItems(std::vector<MediaItem*> itemList, bool isSelected) noexcept;
// The same on a list the caller keeps, which is not copied: each handle is
// checked once, and only live items reach the host.
void select_items(const std::vector<MediaItem*>& itemList, bool isSelected) noexcept;
// Inserts the files one after another on the track, each interval after the
// end of the previous item, from startPos; in frames of the project's rate
// when timeUnitType is 1, in seconds otherwise. A path that names no regular
// file gets no entry; a file the host does not insert gets a null entry and
// the next file goes where it would have gone. Either leaves FILE_SKIPPED. A
// position that gives no place stops the insertion there with its code.
// What was inserted stays inserted and is answered, whatever the code.
KO_EXPORT std::vector<MediaItem*> InsertMediaItems(MediaTrack* track, std::vector<std::string> sourcePathList,
                                                   double startPos, double interval, int timeUnitType) noexcept;

// What the bulk insertion shares with the single ones.
namespace insertion {

// Whether a path names an existing regular file, following links. A path
// whose status cannot be read (a loop of links, a name too long) names none.
bool regular_file(const std::string& path) noexcept;

// Makes a project the host's active tab for as long as it lives, and the
// tab that was active before active again when it goes.
class active_tab {
public:
    active_tab() = default;
    active_tab(const active_tab&) = delete;
    active_tab& operator=(const active_tab&) = delete;
    ~active_tab();

    // A refused switch changes nothing and is SET_VALUE_FAILED.
    ko_base::failure enter(ReaProject* project);

private:
    ReaProject* previous_ = nullptr;
};

// Before inserting on a live track: the host must provide what an insertion
// needs (UNEXPECTED_ERROR), and the track's project becomes the active tab.
ko_base::failure prepare(MediaTrack* track, active_tab& tab);

}  // namespace insertion

// The file name of a take's source, with or without its extension; empty
// when the take or its file does not exist.
KO_EXPORT std::string GetSourceName(MediaItem* item, int takeIndex, bool withoutExtension);
KO_EXPORT bool GetSourceName(MediaItem* item, int takeIndex, bool withoutExtension, char* buf, int bufSize) noexcept;

}  // namespace ko_api::mediaItem

// The namespace is spelt as published: its functions are exported under it.
namespace ko_api::cursol {

// The play position while the transport runs, the edit cursor otherwise.
KO_EXPORT bool GetPlayCursorPosition(ReaProject* projID, double* posOut) noexcept;
// Places the edit cursor at setPos from the project start (startEndType 0) or
// from its end (any other value).
KO_EXPORT bool SetPlayCursorPosition(ReaProject* projID, int startEndType, double setPos, double* posOut) noexcept;
KO_EXPORT bool SetPlayCursorPositionFrame(ReaProject* projID, int startEndType, int setFrame,
                                          int* posFrameOut) noexcept;

}  // namespace ko_api::cursol

namespace ko_api::cursor {

// The cursor placement the cursor operations and the insertions share. Each
// fails before moving anything, or puts the cursor back.
// A position from the start (startEndType 0) or the end; not-a-number and
// infinities are refused.
ko_base::failure place(ReaProject* projID, int startEndType, double setPos);
// A frame at the project's frame rate; frameOut receives the frame the
// cursor now stands on.
ko_base::failure place_frame(ReaProject* projID, int startEndType, int setFrame, int* frameOut);
// The time of a frame at a project's frame rate, refused when the rate gives
// no finite time; the rate is written to rateOut.
ko_base::failure frame_seconds(ReaProject* projID, int setFrame, double* secondsOut, double* rateOut);
// The cursor placed at seconds from the start or the end; timeOut receives
// the time.
ko_base::failure place_at(ReaProject* projID, int startEndType, double seconds, double* timeOut);

}  // namespace ko_api::cursor

namespace ko_api {
// Whether a project (null: the active one) is the host's active tab.
bool is_active(ReaProject* project);
// Frames from seconds at a frame rate.
int seconds_to_frame(double seconds, double rate) noexcept;
// A project's frames per second (null: the active project), without
// drop-frame adjustment.
double frame_rate(ReaProject* project) noexcept;
}  // namespace ko_api
