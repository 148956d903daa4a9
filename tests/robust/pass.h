// Calls made into the extension some other way than through its registry
// (the Lua module, the Python exports), on the project and under the host
// states the Runner uses, with the checks every call shares: no dead handle
// handed to the host, no number stored that is not finite, and after a
// failed call every tab as it was (a bulk insertion keeps what it inserted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "call.h"
#include "tally.h"
#include "world.h"

namespace ko_robust {

class Pass {
public:
    Pass(Library& lib, const State& state, std::uint64_t extra_bits = 0)
        : lib_(lib), state_(state), extra_bits_(extra_bits) {}

    // The project the next call starts from, built afresh under the state
    // whenever the last call changed it.
    const Handles& handles();

    // Before a call: names it (for a crash and for its faults), clears the
    // error code and what the guard noted. changed lists the arguments that
    // are not the valid ones, " name=label" each.
    void begin(const std::string& function, const std::string& changed);
    int code() const { return lib_.get_code(); }
    // How many items the host holds, all tabs, beyond what the project
    // held before the call.
    int items_added() const;
    // After a call: the shared checks, then fault (what the caller's own
    // checks found, or empty); notes the call and its code.
    void end(int code, bool keeps_insertions, const std::string& fault);

    const Tally& tally() const { return tally_; }

private:
    void rebuild();

    Library& lib_;
    const State& state_;
    std::uint64_t extra_bits_;
    Handles handles_;
    std::string pristine_;
    int pristine_items_ = 0;
    bool dirty_ = true;
    std::string function_, what_;
    Tally tally_;
};

// A host state of k_states by name; it must be there.
const State& state_named(const char* name);

// The host states each argument in turn is tried under: refusing writes,
// refusing the switch to another tab, no frame rate, another tab active.
extern const char* const k_pass_states[];
extern const std::size_t k_pass_state_count;

}  // namespace ko_robust
