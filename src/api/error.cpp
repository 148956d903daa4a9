#include "api/error.h"

#include "api/catalogue.h"
#include "support/bridge.h"

namespace ko_error {

CommonExeption::~CommonExeption() = default;

}  // namespace ko_error

namespace ko_api::errors {

// The code the last KO_ call left: 0 after a success. Reading it neither
// clears nor sets it, so it can be read as often as a script likes, and it is
// kept here whether or not the companion extension is installed.
int GetErrorCode() noexcept {
    return Bridge_IF::get_errorCode();
}

}  // namespace ko_api::errors

KO_VARARG(errors, GetErrorCode)

std::vector<ko_registry::catalogue_row> ko_api::rows::errors() {
    return {
        KO_ROW(errors, GetErrorCode, "",
               "Get the error code the last KO_ call left: 0 when it succeeded. Reading it does not clear it."),
    };
}
