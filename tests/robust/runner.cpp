/*
 * Runs single test cases against a library and judges each one. Runner::run picks each parameter's
 * value by the case's choice index, labels the call, and clears the library's code and the handle
 * guard. It then calls through the adapter or natively, tallies the code, and has check compare
 * the host's digest with the pristine one taken at the last rebuild. A call that leaves the digest
 * different marks the runner dirty. The next run or handles() then rebuilds the world, reapplies
 * the state and the extra faults, and takes a new pristine digest. one_at_a_time lists the cases
 * that run walks through.
 */
#include "runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "crash_report.h"

namespace ko_robust {

using ko_sim_helpers::host;

namespace {

// A digest split into everything but the items, and the items (each with
// its takes, without its index) tab by tab.
struct DigestParts {
    std::vector<std::string> frame;
    std::vector<std::string> items;  // sorted
};

DigestParts split_digest(const std::string& digest) {
    DigestParts parts;
    int tab = -1;
    std::size_t start = 0;
    while (start < digest.size()) {
        std::size_t end = digest.find('\n', start);
        if (end == std::string::npos) end = digest.size();
        const std::string line = digest.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, 4, "tab ") == 0) ++tab;
        if (line.compare(0, 6, " item ") == 0) {
            // The item's first word after " item " is its index and is dropped, so " item 3 pos=0"
            // under the first tab becomes "0: pos=0"; with no further space the index is kept, and
            // an item before any "tab " line gets tab -1.
            const std::size_t rest = line.find(' ', 6);
            // Take lines before any item, and the "tab " lines themselves, fall through to the
            // frame.
            parts.items.push_back(std::to_string(tab) + ":" + line.substr(rest == std::string::npos ? 6 : rest));
        } else if (line.compare(0, 7, "  take ") == 0 && !parts.items.empty()) {
            parts.items.back() += "\n" + line;
        } else {
            parts.frame.push_back(line);
        }
    }
    // std::includes needs sorted ranges; sorting also makes the comparison ignore item order and
    // index, treating items as a multiset per tab.
    std::sort(parts.items.begin(), parts.items.end());
    return parts;
}

// Whether every call is printed with its code (KO_ROBUST_TRACE set).
const bool g_trace = std::getenv("KO_ROBUST_TRACE") != nullptr;

}  // namespace

// Whether after differs from before only by items gone (removed) or only by
// items added (!removed).
bool only_items_changed(const std::string& before, const std::string& after, bool removed) {
    const DigestParts b = split_digest(before);
    const DigestParts a = split_digest(after);
    // Anything outside the items (tabs, tracks, stray take lines) must match exactly, or the
    // change is more than items.
    if (a.frame != b.frame) return false;
    // removed: every item left after must have been there before; otherwise every item before must
    // still be there after.
    return removed ? std::includes(b.items.begin(), b.items.end(), a.items.begin(), a.items.end())
                   : std::includes(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
}

// Rebuilds first so the handles belong to the current world, the one the next run will call into.
const Handles& Runner::handles() {
    if (dirty_) rebuild();
    return handles_;
}

// values must hold one list per parameter, and c.choice one in-range index per parameter.
void Runner::run(const Function& fn, const Case& c, const std::vector<std::vector<Value>>& values) {
    if (dirty_) rebuild();
    std::vector<const Value*> args;
    std::string changed;
    for (std::size_t i = 0; i < fn.params.size(); ++i) {
        const Value& v = values[i][static_cast<std::size_t>(c.choice[i])];
        args.push_back(&v);
        // Only non-valid choices are named, for example " take=deleted item"; an empty list prints
        // " all valid".
        if (c.choice[i] != 0) changed += " " + fn.params[i].name + "=" + v.label;
    }
    if (c.slots != Slots::usual) changed += std::string(" slots=") + slots_label(c.slots);
    // extra_label_ follows the state name directly, for example "state normal +refuse-delete".
    const std::string what = fn.name + " via " + (c.adapter ? "adapter" : "native") + ", state " + state_.name +
                             extra_label_ + "," + (changed.empty() ? " all valid" : changed);
    set_context(what);

    Call call(fn, args);
    // Code and guard are cleared right before the call, so what is read afterwards belongs to this
    // call alone.
    lib_.reset_code();
    guard_clear();
    const std::uintptr_t result = c.adapter ? call.run_adapter(c.slots) : call.run_native();
    const int code = lib_.get_code();

    ++tally_.calls;
    ++(c.adapter ? tally_.adapter_calls : tally_.native_calls);
    // Every code, 0 included, is counted.
    ++tally_.codes[code];
    if (code != 0) ++tally_.failed_calls;

    if (g_trace) std::printf("[robust] %s: code %d\n", what.c_str(), code);
    const std::string after = sim_digest();
    std::string fault = check(fn, call, result, code, after);
    // A finding matching the known table is counted per entry, and only the first call's
    // description is kept; it never reaches faults.
    if (const KnownFault* k = fault.empty() ? nullptr : known_fault(fn.name, what, fault)) {
        auto& seen = tally_.known[k];
        if (seen.first++ == 0) seen.second = what + ": " + fault;
    } else if (!fault.empty()) {
        ++tally_.faults;
        // faults counts every unknown finding, but only the first shown() are kept as text.
        if (tally_.first_faults.size() < shown()) tally_.first_faults.push_back(what + ": " + fault);
    }
    // Even a successful call that changed the project forces a rebuild, so each call starts from
    // the pristine project.
    if (after != pristine_) dirty_ = true;
}

void Runner::rebuild() {
    // The order matters: the world is built fresh, then the state and the extra faults change it,
    // and only then is the pristine digest taken, so their own changes count as the baseline.
    handles_ = build_world();
    state_.apply(handles_);
    if (extra_ != nullptr) extra_(handles_, extra_bits_);
    pristine_ = sim_digest();
    dirty_ = false;
}

std::string Runner::check(const Function& fn, const Call& call, std::uintptr_t result, int code,
                          const std::string& after) const {
    // Checks run in order and the first finding wins; an empty string means the call passed.
    if (!guard_fault().empty()) return "handed the host a dead handle: " + guard_fault();
    if (const int n = sim_nonfinite_count(); n != 0) {
        return "the host now holds " + std::to_string(n) + " values that are not finite";
    }
    // A failed call must answer 0, leave the project as it was and leave its outputs untouched.
    if (code != 0) {
        char text[64];
        if (result != 0) {
            std::snprintf(text, sizeof text, "0x%zx", static_cast<std::size_t>(result));
            return "failed with code " + std::to_string(code) + " but answered " + text;
        }
        if (after != pristine_) {
            // The two exceptions: code 16 from a function whose name starts "KO_DeleteAll" may
            // leave items removed, and code 42 from KO_InsertMediaItems may leave items added, as
            // long as nothing else changed.
            const bool bulk_delete = code == 16 && fn.name.compare(0, 12, "KO_DeleteAll") == 0;
            const bool bulk_insert = code == 42 && fn.name == "KO_InsertMediaItems";
            if (!((bulk_delete || bulk_insert) && only_items_changed(pristine_, after, bulk_delete))) {
                return "failed with code " + std::to_string(code) + " but changed the project:\n" +
                       first_difference(pristine_, after);
            }
        }
        const std::string outputs = call.outputs_changed();
        if (!outputs.empty()) return "failed with code " + std::to_string(code) + " but " + outputs;
        return {};
    }
    // A successful call returning an item must return one the host still validates as live.
    if (fn.ret == "MediaItem*" && result != 0 &&
        !host<bool (*)(void*, const char*)>("ValidatePtr")(reinterpret_cast<void*>(result), "MediaItem*")) {
        return "succeeded with an item that is not live";
    }
    return call.buffers_after_success();
}

std::string Runner::first_difference(const std::string& before, const std::string& after) {
    std::size_t i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
    // Example: "a\nbc" against "a\nbd" gives i 3, the newline at 1 and from 2, so the lines shown
    // are "bc" and "bd"; the same offset suits both texts because they agree up to i.
    const std::size_t line = before.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    const auto line_at = [from](const std::string& text) {
        const std::size_t end = text.find('\n', from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    return "  before: " + line_at(before) + "\n  after:  " + line_at(after);
}

std::vector<Case> one_at_a_time(const Function& fn, const std::vector<std::vector<Value>>& values, bool adapter) {
    std::vector<Case> cases;
    const std::vector<int> valid(fn.params.size(), 0);
    // Case 0 gives every parameter index 0, its valid value.
    cases.push_back({adapter, valid, Slots::usual});
    for (std::size_t p = 0; p < fn.params.size(); ++p) {
        for (std::size_t v = 1; v < values[p].size(); ++v) {
            // Native calls cannot express adapter-only values, so those are skipped.
            if (values[p][v].adapter_only && !adapter) continue;
            Case c{adapter, valid, Slots::usual};
            c.choice[p] = static_cast<int>(v);
            cases.push_back(c);
        }
    }
    // Example: two parameters with three and two values, adapter on, give 1 + 2 + 1 + 5 = 9 cases.
    if (adapter) {
        for (Slots s : {Slots::no_arglist, Slots::none, Slots::one_short, Slots::one_extra, Slots::negative_count}) {
            cases.push_back({adapter, valid, s});
        }
    }
    return cases;
}

}  // namespace ko_robust
