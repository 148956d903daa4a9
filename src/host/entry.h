// The entry point REAPER calls after loading the extension (with its record)
// and before unloading it (with null), and what it sets up.
#pragma once

#include "host/reaper_types.h"
#include "base/export.h"

extern "C" {
KO_EXPORT int ReaperPluginEntry(void* hInstance, reaper_plugin_info_t* rec) noexcept;
// Binds every host function by name and answers how many the look-up did not
// find; each of those is bound to a stand-in answering its neutral value.
KO_EXPORT int REAPERAPI_LoadAPI(void* (*getAPI)(const char*)) noexcept;
// Composes and registers every definition record.
KO_EXPORT void roadApi() noexcept;
}

namespace ko_host {
// Whether a bound host function is only the neutral stand-in, because the
// host did not provide it (or has not been asked yet).
bool missing(const void* function) noexcept;

// Whether the host provided every one of these bound functions.
template <class... F>
bool provides(F*... functions) noexcept {
    return (!missing(reinterpret_cast<const void*>(functions)) && ...);
}

// The major version of the REAPER that loaded the extension (7 for
// "7.27/macOS-arm64"); 0 when it did not say.
int app_major_version() noexcept;
}  // namespace ko_host

extern bool imported;
extern reaper_plugin_info_t* reaper_plugin;
