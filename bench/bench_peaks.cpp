// The peak list of a 10-minute item (600,000 points), in one run:
//   PeakList/10min            its time against its floor: the host's own peak
//                             call and the same arithmetic (dB conversion,
//                             rounding) into a plain array of doubles; each
//                             side builds its result and frees it. Goal: at
//                             most 2.
//   PeakList/bytes_per_point  what the list keeps on the heap per point, the
//                             allocator's own overhead included. Goal: at
//                             most 250.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#elif defined(__APPLE__)
#include <malloc/malloc.h>
#endif

#include <cmath>
#include <string>
#include <vector>

#include "published/peak_list.h"
#include "bench/harness.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"
#include "sim/reaper_sim_helpers.h"

namespace {

using ko_bench::time_ns;
using ko_object::ko_Peak;

constexpr double k_item_seconds = 600.0;
constexpr double k_points = k_item_seconds * 1000.0;

MediaItem* g_item = nullptr;

// One tab holding one item that plays a 10-minute tone file (44.1 kHz mono).
void make_item() {
    ko_bench::bind_host();
    static const std::string path = [] {
        std::string p = ko_bench::scratch_dir() + "/ten_minutes.wav";
        if (!sim_write_tone(p.c_str(), "wav", 44100, 1, k_item_seconds, 440.0, 0.5)) {
            std::fprintf(stderr, "ko_bench: cannot write %s\n", p.c_str());
            std::exit(1);
        }
        return p;
    }();
    sim_reset(0);
    g_item = ko_sim_helpers::add_item(ko_sim_helpers::add_track(), 3.0, k_item_seconds, path.c_str());
}

// The same level arithmetic as the peak list's.
double level(double sample) {
    double magnitude = std::fabs(sample);
    magnitude = !(magnitude >= 0.0001) ? 0.0001 : std::floor(magnitude * 10000.0 + 0.5) / 10000.0;
    return std::floor(20.0 * std::log10(magnitude) * 10000.0 + 0.5) / 10000.0;
}

// The floor: one host call, then each point's time, maximum and minimum into
// a plain array.
std::vector<double> plain_levels(MediaItem* item) {
    MediaItem_Take* take = GetActiveTake(item);
    const double position = GetMediaItemInfo_Value(item, "D_POSITION");
    const int n = static_cast<int>(std::floor(GetMediaItemInfo_Value(item, "D_LENGTH") / 0.001 + 0.5));
    std::vector<double> buffer(3 * static_cast<size_t>(n));
    std::vector<double> out;
    if ((GetMediaItemTake_Peaks(take, 1000.0, position, 1, n, 115, buffer.data()) & 0xFFFFF) == 0) return out;
    out.resize(3 * static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        out[3 * static_cast<size_t>(k)] = k * 0.001;
        out[3 * static_cast<size_t>(k) + 1] = level(buffer[static_cast<size_t>(k)]);
        out[3 * static_cast<size_t>(k) + 2] = level(buffer[static_cast<size_t>(n + k)]);
    }
    return out;
}

std::vector<ko_Peak> peak_list() {
    std::vector<ko_Peak> list;
    if (!ko_api::mediaItem::GetMediaItemPeakList(g_item, list) || list.size() != static_cast<size_t>(k_points)) {
        std::fprintf(stderr, "ko_bench: the peak list has %zu points\n", list.size());
        std::exit(1);
    }
    return list;
}

const bool registered = [] {
    ko_bench::Pair pair;
    pair.name = "PeakList/10min";
    pair.goal = 2.0;
    pair.setup = make_item;
    pair.rounds = 20;
    pair.measured = {[] {
                         return time_ns([] {
                             std::vector<ko_Peak> list = peak_list();
                             benchmark::DoNotOptimize(list.data());
                         });
                     },
                     k_points};
    pair.baseline = {[] {
                         return time_ns([] {
                             std::vector<double> levels = plain_levels(g_item);
                             benchmark::DoNotOptimize(levels.data());
                         });
                     },
                     k_points};
    ko_bench::register_pair(pair);
    return true;
}();

// Bytes the allocator has handed out and not had back, its own overhead
// included.
double heap_in_use() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#elif defined(__APPLE__)
    malloc_statistics_t stats;
    malloc_zone_statistics(nullptr, &stats);
    return static_cast<double>(stats.size_in_use);
#else
    return 0.0;
#endif
}

void BytesPerPoint(benchmark::State& state) {
    make_item();
    double bytes = 0.0;
    for (auto _ : state) {
        const double before = heap_in_use();
        std::vector<ko_Peak> list = peak_list();
        bytes = heap_in_use() - before;
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["bytes_per_point"] = bytes / k_points;
    state.counters["goal"] = 250.0;
    state.counters["record_bytes"] = static_cast<double>(sizeof(ko_Peak));
}
BENCHMARK(BytesPerPoint)->Name("PeakList/bytes_per_point")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
