// The host as the extension sees it in these tests: every host function the
// extension binds is handed out wrapped, and the wrapper notes any handle the
// extension passes on that is neither null nor a live object of its type.
// REAPER dereferences such a handle and crashes; the test host would not, so
// the wrapper is what makes the fault visible.
#pragma once

#include <string>
#include <vector>

#include "reaper/reaper_types.h"

namespace ko_robust {

// The names of the host functions the extension binds, in binding order.
const std::vector<std::string>& host_function_names();

// Binds the guard to the test host's real functions; call once before any load.
void guard_init();

// The record to hand to ReaperPluginEntry: the test host's, with a GetFunc
// that answers the wrapped functions (null for one the host withholds).
reaper_plugin_info_t* guarded_plugin_info();

// The first dead handle passed to a host function since the last clear, as
// "Function(arg N: type 0x...)", or empty.
const std::string& guard_fault();
void guard_clear();

}  // namespace ko_robust
