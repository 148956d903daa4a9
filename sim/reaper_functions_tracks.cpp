// REAPER's functions for tracks beyond their items: names, the master track,
// folders, numbering and sends.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> track_functions() {
    return {};
}

}  // namespace ko_sim
