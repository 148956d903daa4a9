// The shared part of ko_bench, its reporter and its main.
#include "bench/harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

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
    for (MediaTrack*& track : tracks) {
        const int count = b.count_tracks(nullptr);
        b.insert_track(count, true);
        track = GetTrack(nullptr, count);
    }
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

void bind_host() {
    static const bool bound = REAPERAPI_LoadAPI(&sim_get_func) == 0;
    if (!bound) {
        std::fprintf(stderr, "ko_bench: the test host lacks functions the extension binds\n");
        std::exit(1);
    }
}

const std::string& scratch_dir() {
    static const std::string path = [] {
        char dir[] = "/tmp/ko_bench_XXXXXX";
        if (mkdtemp(dir) == nullptr) {
            std::perror("ko_bench: mkdtemp");
            std::exit(1);
        }
        return std::string(dir);
    }();
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ec;
                                            std::filesystem::remove_all(path, ec);
                                        }) == 0;
    (void)removed_at_exit;
    return path;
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

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
    return values[mid];
}

void run_pair(benchmark::State& state, const Pair& pair) {
    if (pair.setup) pair.setup();
    std::vector<double> ratios, measured_ns, baseline_ns;
    bool measured_first = true;
    for (auto _ : state) {
        double m = 0.0, b = 0.0;
        if (measured_first) {
            m = pair.measured.run();
            b = pair.baseline.run();
        } else {
            b = pair.baseline.run();
            m = pair.measured.run();
        }
        measured_first = !measured_first;
        measured_ns.push_back(m / pair.measured.units);
        baseline_ns.push_back(b / pair.baseline.units);
        ratios.push_back(measured_ns.back() / baseline_ns.back());
        state.SetIterationTime((m + b) * 1e-9);
    }
    if (pair.teardown) pair.teardown();
    state.counters["ratio"] = median(ratios);
    state.counters["goal"] = pair.goal;
    state.counters["ns"] = median(measured_ns);
    state.counters["base_ns"] = median(baseline_ns);
}

// The console report, followed by one line per pair: its ratio against its
// goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto ratio = run.counters.find("ratio");
            const auto goal = run.counters.find("goal");
            if (ratio == run.counters.end() || goal == run.counters.end()) continue;
            // with repetitions, each one's line and their median
            std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                name += " (median)";
            }
            lines_.push_back({name, ratio->second.value, goal->second.value, run.counters.at("ns").value,
                              run.counters.at("base_ns").value});
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (lines_.empty()) return;
        std::FILE* out = stdout;
        std::fflush(out);
        std::fprintf(out, "\n%-44s %8s %6s %10s %10s  %s\n", "figure", "ratio", "goal", "ns", "base_ns", "");
        int missed = 0;
        for (const Line& line : lines_) {
            const bool met = line.ratio <= line.goal;
            missed += met ? 0 : 1;
            std::fprintf(out, "%-44s %8.2f %6.2f %10.1f %10.1f  %s\n", line.name.c_str(), line.ratio, line.goal,
                         line.ns, line.base_ns, met ? "met" : "MISSED");
        }
        std::fprintf(out, "%zu figures, %d over their goal\n", lines_.size(), missed);
    }

private:
    struct Line {
        std::string name;
        double ratio, goal, ns, base_ns;
    };
    std::vector<Line> lines_;
};

}  // namespace

void register_pair(Pair pair) {
    auto shared = std::make_shared<Pair>(std::move(pair));
    auto* b = benchmark::RegisterBenchmark(shared->name.c_str(),
                                           [shared](benchmark::State& state) { run_pair(state, *shared); });
    b->UseManualTime();
    if (shared->rounds > 0) b->Iterations(shared->rounds);
}

}  // namespace ko_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ko_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
