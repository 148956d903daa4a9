// The error-code bridge: the code the last operation left is kept here, and
// written to the companion extension reaper_TIDEWELL as well when it is
// installed. last() answers the code kept here, companion or not.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "base/error_codes.h"

namespace ko_support::codes {

// The companion's three functions, null without it.
extern void (*companion_set)(int);
extern void (*companion_reset)();
extern int (*companion_get)();

// Finds the companion under $HOME and binds its three functions.
void bind_companion();

// Where the companion is looked for: $HOME followed by the plug-in path, or
// the empty string when that would not fit the loader's 4096-byte path.
std::string companion_path();

// The code the last operation left, kept here whether or not the companion
// is installed: scripts read it back through KO_GetErrorCode.
extern std::atomic<int> last_code;

// Stores a code, clears it, reads the last one. None of them throws; every
// operation calls the first two, so they are inline.
inline void set(int code) noexcept {
    last_code.store(code, std::memory_order_relaxed);
    if (companion_set != nullptr) companion_set(code);
}
inline void reset() noexcept {
    last_code.store(0, std::memory_order_relaxed);
    if (companion_reset != nullptr) companion_reset();
}
inline int last() noexcept {
    return last_code.load(std::memory_order_relaxed);
}

}  // namespace ko_support::codes
