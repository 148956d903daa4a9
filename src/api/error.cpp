#include "base/error_codes.h"

#include "api/catalogue.h"
#include "api/causes.h"
#include "support/bridge.h"

namespace ko_api::errors {

// The code the last KO_ call left: 0 after a success. Reading it neither
// clears nor sets it, so it can be read as often as a script likes, and it is
// kept here whether or not the companion extension is installed.
int GetErrorCode() noexcept {
    return ko_support::codes::last();
}

}  // namespace ko_api::errors

KO_VARARG(errors, GetErrorCode)

using namespace ko_api::causes;

std::vector<ko_registry::catalogue_row> ko_api::rows::errors() {
    return {
        KO_ROW(
            errors, GetErrorCode, "",
            "Get the error code the last KO_ call left: 0 when it succeeded. Reading it does not clear it.",
            "The code the last KO_ call left: 0 after a success. Reading it neither clears nor sets it, so it can be "
            "read as often as a script likes; the extension keeps it itself, with or without the companion extension "
            "reaper_TIDEWELL.",
            {{"return", "the error code (see the table of codes)"}}, {}, "code"),
    };
}

const std::vector<ko_registry::code_text>& ko_api::code_meanings() {
    static const std::vector<ko_registry::code_text> all = {
        {0, "success"},
        {ko_error::UNEXPECTED_ERROR, "unexpected error: what should not happen"},
        {ko_error::TRACK_NOT_FOUND, "track not found"},
        {ko_error::ITEM_NOT_FOUND, "item not found"},
        {ko_error::TAKE_NOT_FOUND, "the item has no active take"},
        {ko_error::SOURCE_NOT_FOUND, "the take has no source"},
        {ko_error::SET_VALUE_FAILED, "REAPER refused the value (or the value is not a finite number)"},
        {ko_error::NEGATIVE_POSITION, "a start before zero (or not a number)"},
        {ko_error::DELETE_ITEM_FAILED, "REAPER refused the deletion"},
        {ko_error::MOVE_ITEM_FAILED, "REAPER refused the move"},
        {ko_error::PEAKS_NOT_AVAILABLE, "no peaks available"},
        {ko_error::INVALID_SELECTOR, "a selector other than 0 (all) or 1 (selected)"},
        {ko_error::PROJECT_NOT_FOUND, "project not found (a pointer to a closed project tab)"},
        {ko_error::INVALID_LIST,
         "invalid list: list text that is not valid JSON, or a list argument that is not a list"},
        {ko_error::PEAK_LIST_TOO_LONG, "peak list too long: the item is longer than one hour"},
        {ko_error::FILE_SKIPPED, "a file gave no item in a bulk insertion"},
    };
    return all;
}
