// The play cursor: read where a project plays (or where its edit cursor
// stands) and place the edit cursor from the project start or end.
#include <cmath>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"

namespace ko_api {

bool is_active(ReaProject* project) {
    return project == nullptr || project == EnumProjects(-1, nullptr, 0);
}

}  // namespace ko_api

namespace ko_api::cursor {

namespace {
// The play position while the transport runs, the edit cursor otherwise.
double position_now(ReaProject* projID) {
    return GetPlayState() != 0 ? GetPlayPositionEx(projID) : GetCursorPositionEx(projID);
}

// Where "from the end" counts from. The host's move to the end acts on the
// active tab only: there the base is the position in effect after that move;
// a background tab's end is read from the tab itself.
double end_base(ReaProject* projID) {
    if (!is_active(projID)) return GetProjectLength(projID);
    CSurf_GoEnd();
    return position_now(projID);
}
}  // namespace

failure place_at(ReaProject* projID, int startEndType, double seconds, double* timeOut) {
    double time = seconds;
    if (startEndType != 0) {
        const double before = GetCursorPositionEx(projID);
        time = end_base(projID) + seconds;
        if (!std::isfinite(time)) {
            SetEditCurPos2(projID, before, false, false);
            return failed(ko_error::SET_VALUE_FAILED);
        }
    }
    SetEditCurPos2(projID, time, true, true);
    put(timeOut, time);
    return no_failure;
}

failure frame_seconds(ReaProject* projID, int setFrame, double* secondsOut, double* rateOut) {
    const double rate = frame_rate(projID);
    const double seconds = setFrame / rate;
    // a project without a frame rate gives no time for a frame
    KO_CHECK(check_finite(seconds));
    put(secondsOut, seconds);
    put(rateOut, rate);
    return no_failure;
}

failure place(ReaProject* projID, int startEndType, double setPos) {
    KO_CHECK(check_position(setPos));
    return place_at(projID, startEndType, setPos, nullptr);
}

failure place_frame(ReaProject* projID, int startEndType, int setFrame, int* frameOut) {
    double seconds = 0.0;
    double rate = 0.0;
    KO_CHECK(frame_seconds(projID, setFrame, &seconds, &rate));
    double time = 0.0;
    KO_CHECK(place_at(projID, startEndType, seconds, &time));
    put(frameOut, startEndType == 0 ? setFrame : seconds_to_frame(time, rate));
    return no_failure;
}

}  // namespace ko_api::cursor

// Published as they stand, namespace spelling included.
namespace ko_api::cursol {

using namespace cursor;

bool GetPlayCursorPosition(ReaProject* projID, double* posOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        put(posOut, position_now(projID));
        return true;
    });
}

bool SetPlayCursorPosition(ReaProject* projID, int startEndType, double setPos, double* posOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        KO_CHECK(place(projID, startEndType, setPos));
        return GetPlayCursorPosition(projID, posOut);
    });
}

bool SetPlayCursorPositionFrame(ReaProject* projID, int startEndType, int setFrame, int* posFrameOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        int frame = 0;
        KO_CHECK(place_frame(projID, startEndType, setFrame, &frame));
        put(posFrameOut, frame);
        return true;
    });
}

}  // namespace ko_api::cursol

KO_VARARG(cursol, GetPlayCursorPosition)
KO_VARARG(cursol, SetPlayCursorPosition)
KO_VARARG(cursol, SetPlayCursorPositionFrame)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::cursor() {
    return {
        KO_ROW(cursol, GetPlayCursorPosition, "projID,posOut", "Get playcursol position",
               "Where the project plays: the play position while the transport runs, the edit cursor otherwise.",
               {{"posOut", "position in seconds"}}, {k_project}),
        KO_ROW(cursol, SetPlayCursorPosition, "projID,startEndType,setPos,posOut",
               "Set playcursol position 0:start 1:end",
               "Moves the edit cursor to a time in seconds from the project start or end, and reads the position back.",
               {{"setPos", "time in seconds, measured as startEndType says"},
                {"posOut", "position in seconds after the move"}},
               {k_project,
                {NEGATIVE_POSITION, "setPos is not a number or is minus infinity: the cursor stays"},
                refused("setPos is plus infinity, or counted from the project end the time is not a finite number: the "
                        "cursor stays")}),
        KO_ROW(cursol, SetPlayCursorPositionFrame, "projID,startEndType,setFrame,posFrameOut",
               "Set playcursol position Frame 0:start 1:end",
               "Moves the edit cursor to a time in video frames from the project start or end.",
               {{"setFrame", "time in frames at the project's frame rate, measured as startEndType says"},
                {"posFrameOut", "the cursor's frame after the move"}},
               {k_project,
                refused("the project has no frame rate (the frame gives no time), or counted from the project end the "
                        "time is not a finite number: the cursor stays")}),
    };
}
