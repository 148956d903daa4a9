// An entry of the host's function table: a REAPER function by its name, with
// its vararg adapter and its definition. Each group of functions lists its
// own entries in its own file; function_table.cpp joins the groups.
#pragma once

#include <string>
#include <vector>

#include "sim/marshal.h"

namespace ko_sim {

struct Entry {
    std::string name;
    void* func;
    void* vararg;
    std::string def;  // return type, parameter types, parameter names, help; each NUL-terminated
};

template <auto F>
Entry entry(const char* name, const char* param_names, const char* help = "") {
    using A = marshal::Adapter<F>;
    Entry e{name, marshal::address_of(F), marshal::address_of(&A::call), {}};
    e.def = A::result_type();
    e.def += '\0';
    e.def += A::parameter_types();
    e.def += '\0';
    e.def += param_names;
    e.def += '\0';
    e.def += help;
    e.def += '\0';
    return e;
}

#define SIM_FN(NAME, PARAM_NAMES) ::ko_sim::entry<&NAME>(#NAME, PARAM_NAMES)
// With a word on what the test host does where REAPER leaves a choice.
#define SIM_FN_NOTE(NAME, PARAM_NAMES, NOTE) ::ko_sim::entry<&NAME>(#NAME, PARAM_NAMES, NOTE)

// The groups, in the table's order:
// - tabs, items, takes, sources, scripts' surroundings (function_table.cpp);
// - extension and project state, dialogs, files, toggle states
//   (reaper_functions_state.cpp);
// - the clock and time texts (reaper_functions_time.cpp);
// - tracks' names, folders and sends (reaper_functions_tracks.cpp);
// - markers, regions, the arrange view and the mouse
//   (reaper_functions_markers.cpp);
// - MIDI takes and their events (reaper_functions_midi.cpp);
// - FX chains of tracks and takes (reaper_functions_fx.cpp);
// - envelopes and their points (reaper_functions_envelopes.cpp);
// - state chunks of items and tracks (reaper_functions_chunks.cpp).
std::vector<Entry> core_functions();
std::vector<Entry> state_functions();
std::vector<Entry> time_functions();
std::vector<Entry> track_functions();
std::vector<Entry> marker_functions();
std::vector<Entry> midi_functions();
std::vector<Entry> fx_functions();
std::vector<Entry> envelope_functions();
std::vector<Entry> chunk_functions();

}  // namespace ko_sim
