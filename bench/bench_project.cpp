// How the operations scale with the size of a project. The figures that
// matter are ratios: the cost of one call at 100,000 items against the cost
// at 1,000 items (about 1 for anything that should not scan the project), and
// the cost of a bulk operation per item.
#include <benchmark/benchmark.h>

#include "api/media_item.h"
#include "bench/harness.h"

namespace {

// A project of `items` items with takes, spread over 10 tracks.
void build(int items) {
    ko_bench::build(items);
}

void GetByIndex(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build(n);
    int i = 0;
    for (auto _ : state) {
        double start = 0;
        ko_api::mediaItem::GetMediaStartTimeSeconds(nullptr, (i = (i + 7919) % n), &start);
        benchmark::DoNotOptimize(start);
    }
    state.SetComplexityN(n);
}
BENCHMARK(GetByIndex)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::o1);

void VolumeByTrack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build(n);
    int i = 0;
    for (auto _ : state) {
        ko_api::mediaItem::SetTrackMediaAddVolume(nullptr, i % 10, (i / 10) % (n / 10), 0.0);
        ++i;
    }
    state.SetComplexityN(n);
}
BENCHMARK(VolumeByTrack)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::o1);

void TypeCount(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build(n);
    for (auto _ : state) {
        int all = 0, typed = 0;
        ko_api::mediaItem::GetMediaTypeCount(nullptr, "wav", &all, &typed);
        benchmark::DoNotOptimize(typed);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(TypeCount)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

void DeleteAll(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        build(n);
        state.ResumeTiming();
        ko_api::mediaItem::DeleteAllMedia(nullptr);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DeleteAll)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void SelectAll(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build(n);
    bool on = true;
    for (auto _ : state) {
        ko_api::mediaItem::SetAllMediaSelected(nullptr, on);
        on = !on;
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(SelectAll)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
