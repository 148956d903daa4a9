// REAPER's functions bound by name: the loader REAPER's record is handed to,
// and what the rest of the code may ask about the binding.
#pragma once

#include "base/export.h"

extern "C" {
// Binds every host function by name and answers how many the look-up did not
// find; each of those is bound to a stand-in answering its neutral value.
KO_EXPORT int REAPERAPI_LoadAPI(void* (*getAPI)(const char*)) noexcept;
}

namespace ko_reaper {
// Whether a bound host function is only the neutral stand-in, because the
// host did not provide it (or has not been asked yet).
bool missing(const void* function) noexcept;

// Whether the host provided every one of these bound functions.
template <class... F>
bool provides(F*... functions) noexcept {
    return (!missing(reinterpret_cast<const void*>(functions)) && ...);
}

// Reads the version of the REAPER that loaded the extension, once its
// functions are bound.
void read_app_version() noexcept;

// The major version of the REAPER that loaded the extension (7 for
// "7.27/macOS-arm64"); 0 when it did not say.
int app_major_version() noexcept;
}  // namespace ko_reaper
