// The error codes an operation leaves: the numbers scripts read back with
// KO_GetErrorCode (and from the companion extension). 0 is success.
#pragma once

namespace ko_error {

enum ko_errorCode : int {
    UNEXPECTED_ERROR = 1,
    TRACK_NOT_FOUND = 10,
    ITEM_NOT_FOUND = 11,
    TAKE_NOT_FOUND = 12,
    SOURCE_NOT_FOUND = 13,
    SET_VALUE_FAILED = 14,
    NEGATIVE_POSITION = 15,
    DELETE_ITEM_FAILED = 16,
    MOVE_ITEM_FAILED = 17,
    PEAKS_NOT_AVAILABLE = 18,
    INVALID_SELECTOR = 19,
    PROJECT_NOT_FOUND = 20,
    INVALID_LIST = 21,
    PEAK_LIST_TOO_LONG = 22,
    FILE_SKIPPED = 42,
};

}  // namespace ko_error
