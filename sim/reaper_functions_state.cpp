// REAPER's functions for what scripts keep besides the project and what they
// ask the user: extension state, project extension state, dialogs, files and
// time texts.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> state_functions() {
    return {};
}

}  // namespace ko_sim
