// The run's seed, and what the process reports if it dies in a call.
#pragma once

#include <cstdint>
#include <string>

namespace ko_robust {

// KO_ROBUST_SEED, or the fixed default.
std::uint64_t run_seed();

// Notes the call in progress, written out if the process dies in it.
void set_context(const std::string& text);

// Writes the call in progress on a fatal signal or a sanitizer's report; once.
void install_crash_report();

}  // namespace ko_robust
