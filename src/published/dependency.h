// The prompt for an outside REAPER extension the user has not installed, and
// opening a web page in the user's browser.
#pragma once

#include "base/export.h"

namespace dependency_manager {

// Outside extensions known here.
enum third_plugin : int {
    SWS = 0,  // the SWS extension
};

// Tells the user that name needs the extension and offers to open its web
// page, in the language of the message catalogue. Only SWS is acted upon;
// nothing happens before the entry point has created the catalogue.
KO_EXPORT void assert_not_installed(const char* name, const char* unused, third_plugin plugin) noexcept;

// Hands a web address to the system's default handler.
KO_EXPORT void open_url(const char* address) noexcept;

}  // namespace dependency_manager
