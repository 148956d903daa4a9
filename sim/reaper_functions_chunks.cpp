// REAPER's functions for state chunks: items and tracks as REAPER's project files write
// them, read back and applied.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> chunk_functions() {
    return {};
}

}  // namespace ko_sim
