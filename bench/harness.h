// What the benchmark programs share: the host bound as the extension's host
// (the test host in ko_bench, the bare host in ko_bench_bare), projects to
// measure on, and pairs.
//
// A pair is two ways of doing the same thing, measured in one run of one
// binary: the operation under test and its baseline (the host calls it must
// make, made directly; or the same operation on a smaller project). Each
// benchmark iteration is one round that times a batch of each, the order
// alternating from round to round; the figure is the median over the rounds
// of the per-unit time of the measured side over that of the baseline, so a
// machine that is busier now than a minute ago moves both sides alike.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "reaper/reaper_types.h"

namespace ko_bench {

// ---------------------------------------------------------------- each program's host

// Which host the figures are taken on, for the report.
const char* host_name();

// Binds the extension's host functions to the host, once.
void bind_host();

// Back to one empty project, then `items` items spread round robin over ten
// new tracks, 1.5 s apart, each with a take named "take N.wav" playing a
// one-second stereo WAVE source; settles the item order and answers the
// project.
ReaProject* build(int items);

// Appends a track to the active project and answers it.
MediaTrack* add_track();

// The test host only: a one-second stereo WAVE file in the scratch directory
// that every take plays, and a further tab filled as build fills its project.
const std::string& tone_file();
ReaProject* add_project(int items);

// ---------------------------------------------------------------- shared

// A directory of this run's own, removed when the run ends.
const std::string& scratch_dir();

// Nanoseconds that work takes.
template <class Work>
double time_ns(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(stop - start).count();
}

// One side of a pair: run() does one batch, readying and clearing up around
// it as it needs, and answers the nanoseconds of the part that counts; the
// batch stands for `units` calls (or items).
struct Side {
    std::function<double()> run;
    double units = 1.0;
};

struct Pair {
    std::string name;
    Side measured;
    Side baseline;
    double goal = 0.0;               // the ratio aimed at, at most
    std::function<void()> setup;     // before the first round
    std::function<void()> teardown;  // after the last round
    int rounds = 0;                  // fixed number of rounds; 0: as the minimum time asks
};

// Registers a pair as a benchmark under its name. Its counters: "ratio" (the
// median over the rounds), "goal", "ns" and "base_ns" (the medians of each
// side's time per unit).
void register_pair(Pair pair);

}  // namespace ko_bench
