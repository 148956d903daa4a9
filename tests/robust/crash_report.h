// The run's seed, and what the process reports if it dies in a call.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace ko_robust {

// KO_ROBUST_SEED, or the fixed default.
std::uint64_t run_seed();

// How many calls a random mix makes: KO_ROBUST_RANDOM_CALLS, or 400.
int random_call_count();

// A sparse set of extra faults for a random call: each on with probability
// 1/8.
std::uint64_t sparse_faults(std::mt19937_64& rng);

// Notes the call in progress, written out if the process dies in it.
void set_context(const std::string& text);

// Writes the call in progress on a fatal signal or a sanitizer's report; once.
void install_crash_report();

}  // namespace ko_robust
