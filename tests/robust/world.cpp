#include "world.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <fstream>
#include <random>
#include <stdexcept>

#include "crash_report.h"

namespace ko_robust {

using ko_sim_helpers::host;

Environment::Environment() {
    ko_test::install_companion(home.path());
    wav = data / "tone.wav";
    if (!sim_write_tone(wav.c_str(), "wav", 8000, 1, 0.25, 440.0, 0.5)) throw std::runtime_error("no tone");
    not_audio = data / "notes.txt";
    std::ofstream(not_audio) << "not audio\n";
    folder = data.path().string();
    missing = data / "missing.wav";
    huge.assign(100 * 1024, 'x');
    broken = "\xff\xfe name \xc3\x28 \xe2\x82 \xed\xa0\x80 \xf8\x88\x80\x80\x80 end\x80";
    // Addresses no object can have: inside a mapping with no access at
    // all, so whoever reads through one faults at once.
    const std::size_t bytes = std::size_t(1) << 20;
#if defined(_WIN32)
    void* region = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
    if (region == nullptr) throw std::runtime_error("VirtualAlloc failed");
#else
    void* region = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) throw std::runtime_error("mmap failed");
#endif
    std::mt19937_64 rng(run_seed());
    auto* base = static_cast<unsigned char*>(region);
    random_aligned = base + 64 * (rng() % (bytes / 64));
    random_unaligned = base + 64 * (rng() % (bytes / 64 - 1)) + 24;
}

// Made before the first library is loaded, so it goes after the last one.
Environment& env() {
    static Environment e;
    return e;
}

namespace {

// Three tracks (the first two selected) in the active tab: two items with a
// source on the first; one without a take, one with a source and one whose
// take has no source on the second; none on the third; one item selected on
// each of the first two.
TabContent fill_active_tab(const std::string& wav) {
    using ko_sim_helpers::add_item;
    using ko_sim_helpers::add_track;
    auto select_track = host<void (*)(MediaTrack*, bool)>("SetTrackSelected");
    auto select_item = host<void (*)(MediaItem*, bool)>("SetMediaItemSelected");
    auto set = host<bool (*)(MediaItem*, const char*, double)>("SetMediaItemInfo_Value");
    TabContent tab;
    tab.track = add_track();
    MediaTrack* second = add_track();
    add_track();
    tab.item = add_item(tab.track, 0.0, 1.0, wav.c_str());
    add_item(tab.track, 2.0, 1.0, wav.c_str());
    tab.bare = add_item(second, 1.0, 0.5);
    MediaItem* last = add_item(second, 3.0, 0.5, wav.c_str());
    tab.sourceless = add_item(second, 4.0, 0.5);
    host<MediaItem_Take* (*)(MediaItem*)>("AddTakeToMediaItem")(tab.sourceless);
    set(tab.item, "D_FADEINLEN", 0.125);
    set(tab.item, "D_VOL", 0.5);
    select_track(tab.track, true);
    select_track(second, true);
    select_item(tab.item, true);
    select_item(last, true);
    tab.take = host<MediaItem_Take* (*)(MediaItem*)>("GetActiveTake")(tab.item);
    return tab;
}

}  // namespace

// Two filled tabs, the first active; a closed one; an item and a track that
// were deleted, made last so that nothing made afterwards takes their place.
Handles build_world() {
    const std::string& wav = env().wav;
    sim_reset(0);
    Handles h;
    h.tab = sim_project_active();
    h.a = fill_active_tab(wav);
    h.other_tab = sim_project_add();
    sim_project_activate(h.other_tab);
    h.b = fill_active_tab(wav);
    h.closed_tab = sim_project_add();
    sim_project_close(h.closed_tab);
    sim_project_activate(h.tab);
    MediaTrack* spare = ko_sim_helpers::add_track();
    h.dead_item = host<MediaItem* (*)(MediaTrack*)>("AddMediaItemToTrack")(spare);
    host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem")(spare, h.dead_item);
    host<void (*)(MediaTrack*)>("DeleteTrack")(spare);
    h.dead_track = spare;
    return h;
}

namespace {

void delete_every_item() {
    auto count_tracks = host<int (*)(ReaProject*)>("CountTracks");
    auto get_track = host<MediaTrack* (*)(ReaProject*, int)>("GetTrack");
    auto count_items = host<int (*)(MediaTrack*)>("CountTrackMediaItems");
    auto get_item = host<MediaItem* (*)(MediaTrack*, int)>("GetTrackMediaItem");
    auto remove = host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem");
    for (int p = 0; p < sim_project_count(); ++p) {
        ReaProject* proj = host<ReaProject* (*)(int, char*, int)>("EnumProjects")(p, nullptr, 0);
        for (int t = 0; t < count_tracks(proj); ++t) {
            MediaTrack* track = get_track(proj, t);
            while (count_items(track) > 0) remove(track, get_item(track, 0));
        }
    }
}

const char* const k_item_and_take_params[] = {
    "D_POSITION",  "D_LENGTH", "D_FADEINLEN",   "D_FADEOUTLEN", "C_FADEINSHAPE", "C_FADEOUTSHAPE",
    "D_VOL",       "B_MUTE",   "B_MUTE_ACTUAL", "B_LOOPSRC",    "C_LOCK",        "D_SNAPOFFSET",
    "D_STARTOFFS", "D_PAN",    "D_PLAYRATE",    "D_PITCH",      "B_PPITCH",      "I_CHANMODE",
    "I_PITCHMODE", "P_NAME",   "P_SOURCE",      "B_UISEL",      "I_CURTAKE"};

}  // namespace

const State k_states[] = {
    {"normal", [](Handles&) {}},
    {"frame_rate_0",
     [](Handles& h) {
         sim_set_frame_rate(h.tab, 0.0);
         sim_set_frame_rate(h.other_tab, 0.0);
     }},
    {"transport_playing", [](Handles&) { sim_set_transport(1, 2.5); }},
    {"refusing_every_write",
     [](Handles&) {
         for (const char* name : k_item_and_take_params) sim_refuse_param(name, 1);
     }},
    // The last value the multi-value setters write: what they wrote before
    // it must be put back.
    {"refusing_fade_out_length", [](Handles&) { sim_refuse_param("D_FADEOUTLEN", 1); }},
    {"refusing_source_replacement", [](Handles&) { sim_refuse_param("P_SOURCE", 1); }},
    {"refusing_deletions", [](Handles&) { sim_refuse_delete(1); }},
    // A setter that makes a new item removes it again when a write is
    // refused: here the host refuses that removal too.
    {"refusing_deletions_and_fade_out_length",
     [](Handles&) {
         sim_refuse_delete(1);
         sim_refuse_param("D_FADEOUTLEN", 1);
     }},
    {"refusing_moves_and_peaks",
     [](Handles&) {
         sim_refuse_move(1);
         sim_refuse_peaks(1);
     }},
    {"null_take_names", [](Handles&) { sim_null_take_names(1); }},
    {"all_items_deleted", [](Handles&) { delete_every_item(); }},
    {"active_tab_closed",
     [](Handles& h) {
         // The tab the calls addressed is gone; the other one is active now.
         sim_project_close(h.tab);
         h.closed_tab = h.tab;
         h.dead_track = h.a.track;
         h.dead_item = h.a.item;
         h.tab = h.other_tab;
         h.a = h.b;
         h.other_tab = nullptr;
         h.b = TabContent{};
     }},
    {"another_tab_active", [](Handles& h) { sim_project_activate(h.other_tab); }},
    {"another_tab_active_switch_refused",
     [](Handles& h) {
         sim_project_activate(h.other_tab);
         sim_refuse_project_switch(1);
     }},
};
const std::size_t k_state_count = sizeof k_states / sizeof k_states[0];

void random_faults(Handles&, std::uint64_t bits) {
    std::uint64_t b = bits;
    const auto bit = [&b] {
        const bool on = (b & 1u) != 0;
        b >>= 1;
        return on;
    };
    for (const char* name : k_item_and_take_params) {
        if (bit()) sim_refuse_param(name, 1);
    }
    if (bit()) sim_refuse_delete(1);
    if (bit()) sim_refuse_move(1);
    if (bit()) sim_refuse_peaks(1);
    if (bit()) sim_null_take_names(1);
    if (bit()) sim_placeholder_sources(1);
    if (bit()) sim_set_insert_moves_cursor(1);
    if (bit()) sim_set_transport(bit() ? 1 : 2, 0.75);
    if (bit()) sim_set_frame_rate(nullptr, 0.0);
}

std::string faults_label(std::uint64_t bits) {
    std::string text;
    std::uint64_t b = bits;
    const auto bit = [&b] {
        const bool on = (b & 1u) != 0;
        b >>= 1;
        return on;
    };
    for (const char* name : k_item_and_take_params) {
        if (bit()) text += std::string(" refuse:") + name;
    }
    for (const char* name : {" refuse-delete", " refuse-move", " refuse-peaks", " null-names", " placeholder-sources",
                             " insert-moves-cursor"}) {
        if (bit()) text += name;
    }
    if (bit()) text += bit() ? " playing" : " paused";
    if (bit()) text += " fps-0";
    return text.empty() ? text : " +" + text;
}

}  // namespace ko_robust
