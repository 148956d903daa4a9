// REAPER's functions for the FX chains of tracks and takes: the effects a test puts in them, their
// names, whether each is on, and their parameters as stored values.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> fx_functions() {
    return {};
}

}  // namespace ko_sim
