#include "published/dependency.h"

#include <string>

#include "published/messages.h"
#include "reaper/reaper_api.h"
#include "support/dialogs.h"
#include "support/platform.h"
#include "support/utility.h"

namespace dependency_manager {

void assert_not_installed(const char* name, const char* unused, third_plugin plugin) noexcept {
    (void)unused;
    if (plugin != SWS) return;
    try {
        ko_app::message* const catalogue = ko_app::message_list.get();
        if (catalogue == nullptr) return;
        const std::string text = ko_support::format(catalogue->MSG_DEPENDENCY_ERROR(), name != nullptr ? name : "",
                                                    catalogue->SWS_PROGRAM_NAME(), catalogue->URL_SWS());
        const int yes = 6;
        if (ShowMessageBox(text.c_str(), catalogue->ERROR_TITLE(), 4) != yes) return;
        open_url(catalogue->URL_SWS());
    } catch (...) {
        // the prompt goes quiet rather than fail its caller
    }
}

void open_url(const char* address) noexcept {
    if (address == nullptr) return;
    try {
        ko_platform::open_address(address);
    } catch (...) {
        // nothing opened
    }
}

}  // namespace dependency_manager
