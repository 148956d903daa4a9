// Start, length and end of items, in seconds and in video frames, and moving
// an item by its start.
#include <cmath>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api {

// Scaled through 10000 and back, in this order, so that frame numbers match
// what scripts have always read, one frame off r x t now and then.
int seconds_to_frame(double seconds, double rate) noexcept {
    const double a = seconds * 10000.0;
    const double b = rate * a;
    const double c = b * 0.0001;
    return to_int(c);
}

double frame_rate(ReaProject* project) noexcept {
    bool drop_frame = false;  // frames are counted without drop-frame adjustment
    return TimeMap_curFrameRate(project, &drop_frame);
}

}  // namespace ko_api

namespace ko_api::mediaItem {

result<bool> work::GetStartTimeSeconds(MediaItem* item, double* secondOut) {
    put(secondOut, GetMediaItemInfo_Value(item, "D_POSITION"));
    return true;
}

result<bool> work::GetStartTimeFrame(MediaItem* item, int* out) {
    const double rate = frame_rate(GetItemProjectContext(item));
    put(out, seconds_to_frame(GetMediaItemInfo_Value(item, "D_POSITION"), rate));
    return true;
}

result<bool> work::SetStartTimeSeconds(MediaItem* item, double setSeconds) {
    KO_CHECK(check_start(setSeconds));
    KO_REQUIRE(SetMediaItemInfo_Value(item, "D_POSITION", setSeconds), SET_VALUE_FAILED);
    return true;
}

result<bool> work::SetStartTimeFrame(MediaItem* item, double setFrame) {
    KO_CHECK(check_start(setFrame));
    const double rate = frame_rate(nullptr);  // the active project's rate
    const double seconds = setFrame / rate;
    // a project without a frame rate gives no position to move to
    KO_CHECK(check_finite(seconds));
    KO_REQUIRE(SetMediaItemInfo_Value(item, "D_POSITION", seconds), SET_VALUE_FAILED);
    return true;
}

result<bool> work::GetLength(MediaItem* item, double* lengthOut) {
    put(lengthOut, GetMediaItemInfo_Value(item, "D_LENGTH"));
    return true;
}

result<bool> work::GetEndTime(MediaItem* item, double* endTimeOut) {
    const double start = GetMediaItemInfo_Value(item, "D_POSITION");
    const double length = GetMediaItemInfo_Value(item, "D_LENGTH");
    put(endTimeOut, start + length);
    return true;
}

result<int> work::GetEndTimeFrame(MediaItem* item) {
    const double rate = frame_rate(GetItemProjectContext(item));
    const double end = GetMediaItemInfo_Value(item, "D_POSITION") + GetMediaItemInfo_Value(item, "D_LENGTH");
    return seconds_to_frame(end, rate);
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::position() {
    return ko_registry::join({
        KO_FAMILY_ROWS(Get, StartTimeSeconds,
                       {"Get Media Item StartTime", "Get Media StartTime", "Get select Media StartTime",
                        "Get track Media StartTime", "Get select track Media StartTime"},
                       {}, {"The item's start.", {{"secondOut", "start in seconds from the project start"}}, {}}),
        KO_FAMILY_ROWS(
            Get, StartTimeFrame,
            {"Get Media Item StartTime Frame", "Get Media StartTime Frame", "Get Select Media StartTime Frame",
             "Get Track Media StartTime Frame", "Get Select Track Media StartTime Frame"},
            {},
            {"The item's start in video frames.",
             {{"return", "start in frames at the frame rate of the item's project, counted from 0"}},
             {},
             "startFrame"}),
        KO_FAMILY_ROWS(
            Set, StartTimeSeconds,
            {"Set Media StartTime Seconds", "Set Media StartTime Seconds", "Set Select Media StartTime Seconds",
             "Set Track Media StartTime Seconds", "Set Select Track Media StartTime Seconds"},
            {},
            {"Moves the item to a new start.",
             {{"setSeconds", "new start in seconds, 0 or more"}},
             {{NEGATIVE_POSITION, "setSeconds is below 0, not a number or minus infinity"},
              refused("setSeconds is plus infinity, or REAPER refused the position")}}),
        KO_FAMILY_ROWS(
            Set, StartTimeFrame,
            {"Set Media StartTime Frame", "Set Media StartTime Frame", "Set Select Media StartTime Frame",
             "Set Track Media StartTime Frame", "Set Select Track Media StartTime Frame"},
            {},
            {"Moves the item to a new start given in video frames.",
             {{"setFrame", "new start in frames at the active project's frame rate, 0 or more"}},
             {{NEGATIVE_POSITION, "setFrame is below 0, not a number or minus infinity"},
              refused("setFrame is plus infinity, the active project has no frame rate (the frame gives no time), "
                      "or REAPER refused the position")}}),
        KO_FAMILY_ROWS(Get, Length,
                       {"Get Media item Length", "Get Media Length", "Get Select Media Length",
                        "Get Track Media Length", "Get Select Track Media Length"},
                       {}, {"The item's length.", {{"lengthOut", "length in seconds"}}, {}}),
        KO_FAMILY_ROWS(
            Get, EndTime,
            {"Get Media Item EndTime", "Get Media EndTime", "Get Select Media EndTime", "Get Track Media EndTime",
             "Get Select Track Media EndTime"},
            {}, {"The item's end (start plus length).", {{"endTimeOut", "end in seconds from the project start"}}, {}}),
        KO_FAMILY_ROWS(Get, EndTimeFrame,
                       {"Get end frame of mediaItem", "Get end frame of mediaItem specified by itemID",
                        "Get end frame of mediaItem specified by selectItemID",
                        "Get end frame of mediaItem specified by trackID and trackItemID",
                        "Get end frame of mediaItem specified by selectTrackID and trackItemID"},
                       {},
                       {"The item's end in video frames.",
                        {{"return", "end in frames at the frame rate of the item's project (0 after a failure)"}},
                        {},
                        "endFrame"}),
    });
}
