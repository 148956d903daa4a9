// ko_bench's host: the test host, bound as the extension's host, with tabs
// filled through its own functions.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/harness.h"
#include "reaper/binding.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"
#include "sim/reaper_sim_helpers.h"

namespace ko_bench {

namespace {

// The test host's own functions that the extension does not bind.
struct Builders {
    int (*count_tracks)(ReaProject*);
    void (*insert_track)(int, bool);
    void (*select_project)(ReaProject*);
    ReaProject* (*enum_projects)(int, char*, int);
    PCM_source* (*source_from_file)(const char*);
    bool (*set_source)(MediaItem_Take*, PCM_source*);
};

const Builders& builders() {
    using ko_sim_helpers::host;
    static const Builders b = {
        host<int (*)(ReaProject*)>("CountTracks"),
        host<void (*)(int, bool)>("InsertTrackAtIndex"),
        host<void (*)(ReaProject*)>("SelectProjectInstance"),
        host<ReaProject* (*)(int, char*, int)>("EnumProjects"),
        host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile"),
        host<bool (*)(MediaItem_Take*, PCM_source*)>("SetMediaItemTake_Source"),
    };
    return b;
}

// Fills the active tab.
void fill(int items) {
    const Builders& b = builders();
    MediaTrack* tracks[10];
    for (MediaTrack*& track : tracks) track = add_track();
    const std::string& file = tone_file();
    for (int i = 0; i < items; ++i) {
        MediaItem* item = AddMediaItemToTrack(tracks[i % 10]);
        SetMediaItemInfo_Value(item, "D_POSITION", i * 1.5);
        SetMediaItemInfo_Value(item, "D_LENGTH", 1.0);
        MediaItem_Take* take = AddTakeToMediaItem(item);
        b.set_source(take, b.source_from_file(file.c_str()));
        std::string name = "take " + std::to_string(i) + ".wav";
        GetSetMediaItemTakeInfo_String(take, "P_NAME", name.data(), true);
    }
    CountMediaItems(nullptr);  // settles the order before anything is timed
}

}  // namespace

const char* host_name() {
    return "test host";
}

void bind_host() {
    static const bool bound = REAPERAPI_LoadAPI(&sim_get_func) == 0;
    if (!bound) {
        std::fprintf(stderr, "ko_bench: the test host lacks functions the extension binds\n");
        std::exit(1);
    }
}

const std::string& tone_file() {
    static const std::string path = [] {
        std::string p = scratch_dir() + "/tone.wav";
        if (!sim_write_tone(p.c_str(), "wav", 44100, 2, 1.0, 440.0, 0.5)) {
            std::fprintf(stderr, "ko_bench: cannot write %s\n", p.c_str());
            std::exit(1);
        }
        return p;
    }();
    return path;
}

MediaTrack* add_track() {
    const Builders& b = builders();
    const int count = b.count_tracks(nullptr);
    b.insert_track(count, true);
    return GetTrack(nullptr, count);
}

ReaProject* add_project(int items) {
    bind_host();
    const Builders& b = builders();
    ReaProject* before = b.enum_projects(-1, nullptr, 0);
    ReaProject* project = sim_project_add();
    b.select_project(project);
    fill(items);
    b.select_project(before);
    return project;
}

ReaProject* build(int items) {
    bind_host();
    sim_reset(0);
    fill(items);
    return builders().enum_projects(-1, nullptr, 0);
}

}  // namespace ko_bench
