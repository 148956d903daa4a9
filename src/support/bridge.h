// The error-code bridge: the code the last operation left is kept here, and
// written to the companion extension reaper_TIDEWELL as well when it is
// installed. last() answers the code kept here, companion or not.
#pragma once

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

// Stores a code, clears it, reads the last one. None of them throws.
void set(int code) noexcept;
void reset() noexcept;
int last() noexcept;

}  // namespace ko_support::codes
