// What the reference says of the Lua module's own functions: those REAPER
// does not list.
#pragma once

#include <vector>

#include "registry/docs.h"

namespace ko_lua {
const std::vector<ko_registry::module_doc>& own_docs();
}  // namespace ko_lua
