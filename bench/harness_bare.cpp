// ko_bench_bare's host: the bare host, bound as the extension's host.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bare_host.h"
#include "bench/harness.h"
#include "reaper/binding.h"

namespace ko_bench {

const char* host_name() {
    return "bare host";
}

void bind_host() {
    static const bool bound = REAPERAPI_LoadAPI(&ko_bare::get_func) == ko_bare::left_out_count();
    if (!bound) {
        std::fprintf(stderr, "ko_bench_bare: the bare host lacks functions the extension binds\n");
        std::exit(1);
    }
}

MediaTrack* add_track() {
    return ko_bare::add_track();
}

ReaProject* build(int items) {
    bind_host();
    ReaProject* project = ko_bare::reset();
    MediaTrack* tracks[10];
    for (MediaTrack*& track : tracks) track = add_track();
    for (int i = 0; i < items; ++i) {
        const std::string name = "take " + std::to_string(i) + ".wav";
        ko_bare::add_item(tracks[i % 10], i * 1.5, 1.0, name.c_str());
    }
    return project;
}

}  // namespace ko_bench
