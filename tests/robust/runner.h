// Running calls and checking them: each call made on a pristine project
// under a host state, and after it, what the host holds and what a failed
// call left behind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "call.h"
#include "tally.h"
#include "values.h"
#include "world.h"

namespace ko_robust {

// One call to make: how, and which value each parameter gets (an index into
// its values; 0 is the valid one).
struct Case {
    bool adapter = true;
    std::vector<int> choice;
    Slots slots = Slots::usual;
};

// Calls functions of one library under one host state, rebuilding the
// project whenever a call changed it, and checks each call.
class Runner {
public:
    Runner(Library& lib, const State& state, std::string extra_label = {},
           void (*extra)(Handles&, std::uint64_t) = nullptr, std::uint64_t extra_bits = 0)
        : lib_(lib), state_(state), extra_label_(std::move(extra_label)), extra_(extra), extra_bits_(extra_bits) {}

    const Handles& handles();
    void run(const Function& fn, const Case& c, const std::vector<std::vector<Value>>& values);
    const Tally& tally() const { return tally_; }

    // The first line where two digests differ, before and after.
    static std::string first_difference(const std::string& before, const std::string& after);

private:
    void rebuild();
    std::string check(const Function& fn, const Call& call, std::uintptr_t result, int code,
                      const std::string& after) const;

    Library& lib_;
    const State& state_;
    std::string extra_label_;
    void (*extra_)(Handles&, std::uint64_t);
    std::uint64_t extra_bits_;
    Handles handles_;
    std::string pristine_;
    bool dirty_ = true;
    Tally tally_;
};

// The valid call, then each parameter in turn given each of its other
// values, then (adapters) the slot array handed over wrongly.
std::vector<Case> one_at_a_time(const Function& fn, const std::vector<std::vector<Value>>& values, bool adapter);

// Whether after differs from before only by items gone (removed) or only by
// items added (!removed).
bool only_items_changed(const std::string& before, const std::string& after, bool removed);

}  // namespace ko_robust
