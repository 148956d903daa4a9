// REAPER's functions for positions scripts name besides items: project
// markers and regions, take markers, the arrange view and the mouse.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> marker_functions() {
    return {};
}

}  // namespace ko_sim
