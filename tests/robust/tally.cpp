/*
 * Matches findings against a fixed table of known faults, and sums and prints call tallies. Each
 * unknown fault kept in a tally becomes a test failure, and the rest are counted.
 */
#include "tally.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace ko_robust {

namespace {

// Both entries match the same function and finding; one matches the state name, the other the
// label of the random delete refusal.
const KnownFault k_known_faults[] = {
    // Accepted: the only way to take back a half-built copy is to delete it.
    {"ActiveTakeCopy", "refusing_deletions", "failed with code 14 but changed the project",
     "a copy the host refuses a write for stays when the host also refuses to delete it"},
    {"ActiveTakeCopy", "refuse-delete", "failed with code 14 but changed the project",
     "a copy the host refuses a write for stays when the host also refuses to delete it"},
};

}  // namespace

// All three fields match as substrings, and the first entry in table order wins.
const KnownFault* known_fault(const std::string& function, const std::string& what, const std::string& fault) {
    for (const KnownFault& k : k_known_faults) {
        if (function.find(k.function) != std::string::npos && what.find(k.context) != std::string::npos &&
            fault.find(k.fault) != std::string::npos) {
            return &k;
        }
    }
    return nullptr;
}

std::size_t shown() {
    const char* text = std::getenv("KO_ROBUST_SHOW");
    // Unset gives 40; text that is not a number gives 0, so faults are only counted.
    return text != nullptr ? static_cast<std::size_t>(std::atoi(text)) : 40;
}

void Tally::add(const Tally& other) {
    calls += other.calls;
    adapter_calls += other.adapter_calls;
    native_calls += other.native_calls;
    failed_calls += other.failed_calls;
    faults += other.faults;
    for (const auto& [code, n] : other.codes) codes[code] += n;
    for (const std::string& fault : other.first_faults) {
        // The merged list is capped again at shown(), so kept texts from other are dropped once it
        // is full.
        if (first_faults.size() < shown()) first_faults.push_back(fault);
    }
    for (const auto& [k, seen] : other.known) {
        auto& mine = known[k];
        // A known entry keeps the first description it already had; other's is used only when this
        // tally had none.
        if (mine.first == 0) mine.second = seen.second;
        mine.first += seen.first;
    }
}
std::string Tally::summary() const {
    // Example: "12 calls (10 adapter, 2 native), 3 failed with a code, 1 faults; codes: 0x9 14x3",
    // with codes in ascending order.
    std::string text = std::to_string(calls) + " calls";
    if (adapter_calls + native_calls != 0) {
        text += " (" + std::to_string(adapter_calls) + " adapter, " + std::to_string(native_calls) + " native)";
    }
    text += ", " + std::to_string(failed_calls) + " failed with a code, " + std::to_string(faults) + " faults";
    long known_calls = 0;
    for (const auto& entry : known) known_calls += entry.second.first;
    if (known_calls != 0) text += " (and " + std::to_string(known_calls) + " calls with known faults)";
    text += "; codes:";
    for (const auto& [code, n] : codes) text += " " + std::to_string(code) + "x" + std::to_string(n);
    return text;
}

void report(const std::string& title, const Tally& tally) {
    std::printf("[robust] %s: %s\n", title.c_str(), tally.summary().c_str());
    for (const auto& [k, seen] : tally.known) {
        std::printf("[robust] KNOWN FAULT, %ld calls: %s %s; first: %s\n", seen.first, k->function, k->what,
                    seen.second.c_str());
    }
    for (const std::string& fault : tally.first_faults) ADD_FAILURE() << fault;
    // Faults beyond the kept texts become one failure carrying their count.
    if (tally.faults > static_cast<long>(tally.first_faults.size())) {
        ADD_FAILURE() << (tally.faults - static_cast<long>(tally.first_faults.size())) << " more faults";
    }
}

}  // namespace ko_robust
