// REAPER's functions for envelopes: the volume and pan envelopes of tracks and takes and
// their points.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> envelope_functions() {
    return {};
}

}  // namespace ko_sim
