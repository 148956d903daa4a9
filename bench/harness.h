// What the benchmarks of ko_bench share: the test host bound as the
// extension's host, projects to measure on, and pairs.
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

// Binds the extension's host functions to the test host, once.
void bind_host();

// A directory of this run's own, removed when the run ends.
const std::string& scratch_dir();

// A one-second stereo WAVE file in it that every take plays.
const std::string& tone_file();

// Adds a tab to the test host with `items` items spread round robin over ten
// tracks, 1.5 s apart, each with a take named "take N.wav" playing the tone
// file; settles the tab's item order and answers the tab.
ReaProject* add_project(int items);

// Back to one empty tab, then that tab filled as add_project does.
ReaProject* build(int items);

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
