// REAPER's functions for MIDI takes: making them, telling them from audio
// takes, and their notes and controller events.
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

std::vector<Entry> midi_functions() {
    return {};
}

}  // namespace ko_sim
