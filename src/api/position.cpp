// Start, length and end of items, in seconds and in video frames, and moving
// an item by its start.
#include <cmath>

#include "api/media_item.h"
#include "host/catalogue.h"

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

bool GetMediaItemStartTimeSeconds(MediaItem* item, double* out) noexcept {
    return ko_error::guarded(false, [&] {
        put(out, GetMediaItemInfo_Value(valid_item(item), "D_POSITION"));
        return true;
    });
}

bool GetMediaItemStartTimeFrame(MediaItem* item, int* out) noexcept {
    return ko_error::guarded(false, [&] {
        valid_item(item);
        const double rate = frame_rate(GetItemProjectContext(item));
        put(out, seconds_to_frame(GetMediaItemInfo_Value(item, "D_POSITION"), rate));
        return true;
    });
}

bool SetMediaItemStartTimeSeconds(MediaItem* item, double setSeconds) noexcept {
    return ko_error::guarded(false, [&] {
        valid_item(item);
        require_start(setSeconds);
        ko_error::require(SetMediaItemInfo_Value(item, "D_POSITION", setSeconds), ko_error::SET_VALUE_FAILED);
        return true;
    });
}

bool SetMediaItemStartTimeFrame(MediaItem* item, double setFrame) noexcept {
    return ko_error::guarded(false, [&] {
        valid_item(item);
        require_start(setFrame);
        const double rate = frame_rate(nullptr);  // the active project's rate
        const double seconds = setFrame / rate;
        // a project without a frame rate gives no position to move to
        ko_error::require(std::isfinite(seconds), ko_error::SET_VALUE_FAILED);
        ko_error::require(SetMediaItemInfo_Value(item, "D_POSITION", seconds), ko_error::SET_VALUE_FAILED);
        return true;
    });
}

bool GetMediaItemLength(MediaItem* item, double* out) noexcept {
    return ko_error::guarded(false, [&] {
        put(out, GetMediaItemInfo_Value(valid_item(item), "D_LENGTH"));
        return true;
    });
}

bool GetMediaItemEndTime(MediaItem* item, double* out) noexcept {
    return ko_error::guarded(false, [&] {
        valid_item(item);
        const double start = GetMediaItemInfo_Value(item, "D_POSITION");
        const double length = GetMediaItemInfo_Value(item, "D_LENGTH");
        put(out, start + length);
        return true;
    });
}

int GetMediaItemEndTimeFrame(MediaItem* item) noexcept {
    return ko_error::handled(0, [&] {
        valid_item(item);
        const double rate = frame_rate(GetItemProjectContext(item));
        double end = 0.0;
        GetMediaItemEndTime(item, &end);
        Bridge_IF::reset_errorCode();
        return seconds_to_frame(end, rate);
    });
}

}  // namespace ko_api::mediaItem

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_host::catalogue_row> ko_host::rows::position() {
    return ko_host::join({
        KO_FAMILY_ROWS(Get, StartTimeSeconds,
                       {"Get Media Item StartTime", "Get Media StartTime", "Get select Media StartTime",
                        "Get track Media StartTime", "Get select track Media StartTime"}),
        KO_FAMILY_ROWS(
            Get, StartTimeFrame,
            {"Get Media Item StartTime Frame", "Get Media StartTime Frame", "Get Select Media StartTime Frame",
             "Get Track Media StartTime Frame", "Get Select Track Media StartTime Frame"}),
        KO_FAMILY_ROWS(
            Set, StartTimeSeconds,
            {"Set Media StartTime Seconds", "Set Media StartTime Seconds", "Set Select Media StartTime Seconds",
             "Set Track Media StartTime Seconds", "Set Select Track Media StartTime Seconds"}),
        KO_FAMILY_ROWS(Set, StartTimeFrame,
                       {"Set Media StartTime Frame", "Set Media StartTime Frame", "Set Select Media StartTime Frame",
                        "Set Track Media StartTime Frame", "Set Select Track Media StartTime Frame"}),
        KO_FAMILY_ROWS(Get, Length,
                       {"Get Media item Length", "Get Media Length", "Get Select Media Length",
                        "Get Track Media Length", "Get Select Track Media Length"}),
        KO_FAMILY_ROWS(Get, EndTime,
                       {"Get Media Item EndTime", "Get Media EndTime", "Get Select Media EndTime",
                        "Get Track Media EndTime", "Get Select Track Media EndTime"}),
        KO_FAMILY_ROWS(Get, EndTimeFrame,
                       {"Get end frame of mediaItem", "Get end frame of mediaItem specified by itemID",
                        "Get end frame of mediaItem specified by selectItemID",
                        "Get end frame of mediaItem specified by trackID and trackItemID",
                        "Get end frame of mediaItem specified by selectTrackID and trackItemID"}),
    });
}
