// The world every call starts from: files and texts for the whole run, the
// project built afresh (two filled tabs, a closed one, a deleted track and
// item), and the host states set up on top of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "reaper/reaper_types.h"
#include "tests/cpp/host_fixture.h"

namespace ko_robust {

// ---------------------------------------------------------------- files, texts and addresses for the whole run

struct Environment {
    ko_test::TempDir home;
    ko_test::TempDir data;
    std::string wav, not_audio, folder, missing;
    std::string type_text = "WAVE", empty, huge, broken;
    void* random_aligned = nullptr;
    void* random_unaligned = nullptr;

    // Writes the files and reserves the addresses.
    Environment();
};

// Made before the first library is loaded, so it goes after the last one.
Environment& env();

// ---------------------------------------------------------------- the project every call starts from

struct TabContent {
    MediaTrack* track = nullptr;      // first track: two items with sources, selected
    MediaItem* item = nullptr;        // its first item, selected
    MediaItem* bare = nullptr;        // an item without a take, on the second track
    MediaItem* sourceless = nullptr;  // an item whose take has no source, on the second track
    MediaItem_Take* take = nullptr;
};

struct Handles {
    ReaProject* tab = nullptr;
    ReaProject* other_tab = nullptr;
    ReaProject* closed_tab = nullptr;
    TabContent a, b;  // the contents of tab and other_tab
    MediaTrack* dead_track = nullptr;
    MediaItem* dead_item = nullptr;
};

// Two filled tabs, the first active; a closed one; an item and a track that
// were deleted, made last so that nothing made afterwards takes their place.
Handles build_world();

// ---------------------------------------------------------------- host states

// A host state: set up after the project is built; it may change which
// handles the calls start from.
struct State {
    const char* name;
    void (*apply)(Handles&);
};

extern const State k_states[];
extern const std::size_t k_state_count;

// Faults added at random on top of a state, one bit each.
void random_faults(Handles&, std::uint64_t bits);

// The faults random_faults sets for bits, as " + ..." (empty for none).
std::string faults_label(std::uint64_t bits);

}  // namespace ko_robust
