#include "pass.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "crash_report.h"
#include "host_guard.h"
#include "runner.h"

namespace ko_robust {

namespace {

// Whether every call is printed with its code (KO_ROBUST_TRACE set).
const bool g_trace = std::getenv("KO_ROBUST_TRACE") != nullptr;

// A digest with every tab's edit cursor left out: each file a bulk
// insertion keeps was inserted where it set the cursor, and the host may
// have moved it to the new item's end.
std::string without_cursors(const std::string& digest) {
    std::string out;
    std::size_t start = 0;
    while (start < digest.size()) {
        std::size_t end = digest.find('\n', start);
        if (end == std::string::npos) end = digest.size();
        std::string line = digest.substr(start, end - start);
        const std::size_t cursor = line.find(" cursor ");
        if (line.compare(0, 4, "tab ") == 0 && cursor != std::string::npos) {
            const std::size_t after = line.find(' ', cursor + 8);
            line.erase(cursor + 8, after == std::string::npos ? std::string::npos : after - (cursor + 8));
        }
        out += line;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

const Handles& Pass::handles() {
    if (dirty_) rebuild();
    return handles_;
}

void Pass::rebuild() {
    handles_ = build_world();
    state_.apply(handles_);
    if (extra_bits_ != 0) random_faults(handles_, extra_bits_);
    pristine_ = sim_digest();
    pristine_items_ = sim_item_count_all();
    dirty_ = false;
}

void Pass::begin(const std::string& function, const std::string& changed) {
    if (dirty_) rebuild();
    function_ = function;
    what_ = function + ", state " + state_.name + faults_label(extra_bits_) + "," +
            (changed.empty() ? " all valid" : changed);
    set_context(what_);
    lib_.reset_code();
    guard_clear();
}

int Pass::items_added() const {
    return sim_item_count_all() - pristine_items_;
}

void Pass::end(int code, bool keeps_insertions, const std::string& fault) {
    ++tally_.calls;
    ++tally_.codes[code];
    if (code != 0) ++tally_.failed_calls;
    if (g_trace) std::printf("[robust] %s: code %d\n", what_.c_str(), code);

    const std::string after = sim_digest();
    std::string found;
    if (!guard_fault().empty()) {
        found = "handed the host a dead handle: " + guard_fault();
    } else if (const int n = sim_nonfinite_count(); n != 0) {
        found = "the host now holds " + std::to_string(n) + " values that are not finite";
    } else if (code != 0 && after != pristine_ &&
               !(keeps_insertions && items_added() > 0 &&
                 only_items_changed(without_cursors(pristine_), without_cursors(after), false))) {
        found = "failed with code " + std::to_string(code) + " but changed the project:\n" +
                Runner::first_difference(pristine_, after);
    } else {
        found = fault;
    }
    if (const KnownFault* k = found.empty() ? nullptr : known_fault(function_, what_, found)) {
        auto& seen = tally_.known[k];
        if (seen.first++ == 0) seen.second = what_ + ": " + found;
    } else if (!found.empty()) {
        ++tally_.faults;
        if (tally_.first_faults.size() < shown()) tally_.first_faults.push_back(what_ + ": " + found);
    }
    if (after != pristine_) dirty_ = true;
}

const char* const k_pass_states[] = {"normal", "frame_rate_0", "refusing_every_write", "another_tab_active",
                                     "another_tab_active_switch_refused"};
const std::size_t k_pass_state_count = sizeof k_pass_states / sizeof k_pass_states[0];

const State& state_named(const char* name) {
    for (std::size_t i = 0; i < k_state_count; ++i) {
        if (std::strcmp(k_states[i].name, name) == 0) return k_states[i];
    }
    throw std::runtime_error(std::string("no host state ") + name);
}

}  // namespace ko_robust
