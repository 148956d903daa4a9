// The Python exports that take items as arrays of 64-bit handles, with
// whatever a script can pass them through ctypes: every project and index a
// script may name, arrays of every room (none, short, exact, negative, null)
// and arrays of handles that name no live item (dead, wrong-type, random, 0,
// another tab's), with counts that do not match the array, under the pass's
// host states.
//
// Beside what every call is checked for (pass.h): a list call writes no
// slot past its capacity, none at all for a capacity of 0 or less or a null
// array, answers the list's length and writes that many live items (as many
// as fit); a failure answers 0 and writes nothing. A selection refuses a
// negative count, or a null array with a count, with code 21.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "pass.h"
#include "suite.h"
#include "values.h"

namespace ko_robust {

namespace {

using ko_sim_helpers::host;
using handle_t = std::uint64_t;

constexpr handle_t k_guard = 0xA5A5A5A5A5A5A5A5ull;

template <class Fn>
Fn as(void* address) {
    Fn fn = nullptr;
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}

handle_t as_handle(const void* p) {
    return static_cast<handle_t>(reinterpret_cast<std::uintptr_t>(p));
}

// ---------------------------------------------------------------- the lists

using Read = int (*)(ReaProject*, handle_t*, int);
using ReadTrack = int (*)(ReaProject*, int, handle_t*, int);

struct Room {
    const char* label;
    int allocated;  // slots before the guards; -1: a null array
    int capacity;   // the capacity passed
};

const Room k_rooms[] = {
    {"room for the list", 64, 64}, {"capacity 0", 4, 0},    {"one slot", 1, 1},    {"two slots", 2, 2},
    {"capacity -1", 4, -1},        {"INT_MIN", 4, INT_MIN}, {"null array", -1, 8}, {"null, 0", -1, 0},
};

// The slots a call may write, then guards that must stay as they were.
struct Guarded {
    explicit Guarded(const Room& room)
        : null(room.allocated < 0),
          room(null ? 0 : static_cast<std::size_t>(room.allocated)),
          slots(this->room + 2, k_guard) {}
    handle_t* data() { return null ? nullptr : slots.data(); }

    bool null;
    std::size_t room;
    std::vector<handle_t> slots;
};

std::string check_list(Guarded& g, const Room& room, int answer, int code) {
    const auto is_live = host<bool (*)(void*, const char*)>("ValidatePtr");
    for (std::size_t k = g.room; k < g.slots.size(); ++k) {
        if (g.slots[k] != k_guard) return "wrote past the capacity of " + std::to_string(room.capacity);
    }
    if (answer < 0) return "answered a negative length " + std::to_string(answer);
    const std::size_t fit = room.capacity > 0 && !g.null ? static_cast<std::size_t>(room.capacity) : 0;
    const std::size_t written = std::min(fit, static_cast<std::size_t>(answer));
    if (code != 0 && answer != 0)
        return "failed with code " + std::to_string(code) + " but answered " + std::to_string(answer);
    for (std::size_t k = 0; k < g.room; ++k) {
        if (k >= written) {
            if (g.slots[k] != k_guard) return "wrote slot " + std::to_string(k) + " beyond the list";
        } else if (!is_live(reinterpret_cast<void*>(static_cast<std::uintptr_t>(g.slots[k])), "MediaItem*")) {
            return "wrote a handle that is not a live item";
        }
    }
    return {};
}

struct ListFunction {
    const char* name;
    bool by_track;
};

const ListFunction k_lists[] = {
    {"py_ReadMediaItemList", false},
    {"py_ReadSelectedMediaItemList", false},
    {"py_ReadTrackMediaItemList", true},
    {"py_ReadSelectedTrackMediaItemList", true},
};

void call_list(Pass& pass, Library& lib, const ListFunction& fn, const Value& project, const Value& index,
               const Room& room, const std::string& changed) {
    Guarded g(room);
    auto* p = static_cast<ReaProject*>(project.pointer);
    void* address = lib.copy.address(fn.name);
    pass.begin(fn.name, changed);
    const int answer = fn.by_track ? as<ReadTrack>(address)(p, static_cast<int>(index.integer), g.data(), room.capacity)
                                   : as<Read>(address)(p, g.data(), room.capacity);
    const int code = pass.code();
    pass.end(code, false, check_list(g, room, answer, code));
}

// ---------------------------------------------------------------- the selection

struct Chosen {
    std::string label;
    std::vector<handle_t> handles;
    int count;
    bool null = false;
};

std::vector<Chosen> selections(const Handles& h) {
    const Environment& e = env();
    std::vector<Chosen> out = {
        {"live items", {as_handle(h.a.item), as_handle(h.a.bare)}, 2},
        {"no item", {}, 0},
        {"dead, wrong-type and random handles",
         {as_handle(h.dead_item), as_handle(h.a.track), as_handle(h.tab), as_handle(h.a.take),
          as_handle(e.random_aligned), as_handle(e.random_unaligned), 0, ~handle_t{0}, as_handle(h.a.sourceless)},
         9},
        {"another tab's item", {as_handle(h.b.item)}, 1},
        {"count short of the array", {as_handle(h.a.item), as_handle(h.dead_item)}, 1},
        {"count -1", {as_handle(h.a.item)}, -1},
        {"count INT_MIN", {as_handle(h.a.item)}, INT_MIN},
        {"null array with a count", {}, 3, true},
        {"null array, no count", {}, 0, true},
    };
    Chosen many{"4096 handles", {}, 4096};
    for (int k = 0; k < 4096; ++k) many.handles.push_back(k % 2 == 0 ? as_handle(h.a.item) : as_handle(h.dead_item));
    out.push_back(many);
    return out;
}

void call_select(Pass& pass, Library& lib, const Chosen& chosen, bool on, const std::string& changed) {
    using Select = void (*)(const handle_t*, int, bool);
    pass.begin("py_SelectMediaItemArray", changed);
    as<Select>(lib.copy.address("py_SelectMediaItemArray"))(chosen.null ? nullptr : chosen.handles.data(), chosen.count,
                                                            on);
    const int code = pass.code();
    const bool refused = chosen.count < 0 || (chosen.null && chosen.count > 0);
    std::string fault;
    if (refused != (code == 21)) fault = "left code " + std::to_string(code) + " for " + chosen.label;
    pass.end(code, false, fault);
}

class PythonArrays : public Robust {};

TEST_F(PythonArrays, EachArgumentInTurn) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    for (const ListFunction& fn : k_lists) ASSERT_NE(lib.copy.address(fn.name), nullptr) << fn.name;
    ASSERT_NE(lib.copy.address("py_SelectMediaItemArray"), nullptr);
    Tally total;
    for (std::size_t s = 0; s < k_pass_state_count; ++s) {
        Pass pass(lib, state_named(k_pass_states[s]));
        for (const ListFunction& fn : k_lists) {
            const std::vector<Value> projects = values_for({"ReaProject*", "projID", Kind::Handle}, pass.handles());
            const std::vector<Value> indices = values_for({"int", "trackID", Kind::Int}, pass.handles());
            call_list(pass, lib, fn, projects[0], indices[0], k_rooms[0], "");
            for (std::size_t v = 1; v < projects.size(); ++v) {
                call_list(pass, lib, fn, projects[v], indices[0], k_rooms[0], " projID=" + projects[v].label);
            }
            for (std::size_t v = 1; fn.by_track && v < indices.size(); ++v) {
                call_list(pass, lib, fn, projects[0], indices[v], k_rooms[0], " trackID=" + indices[v].label);
            }
            for (const Room& room : k_rooms) {
                call_list(pass, lib, fn, projects[0], indices[0], room, std::string(" out=") + room.label);
            }
        }
        // a selection changes the project, so each call takes the handles
        // of the project it starts from
        const std::size_t choices = selections(pass.handles()).size();
        for (const bool on : {true, false}) {
            for (std::size_t c = 0; c < choices; ++c) {
                const Chosen chosen = selections(pass.handles())[c];
                call_select(pass, lib, chosen, on, " itemArray=" + chosen.label + (on ? "" : " isSelected=false"));
            }
        }
        total.add(pass.tally());
    }
    lib.unload();
    report("python arrays, " + std::to_string(k_pass_state_count) + " states", total);
}

}  // namespace

}  // namespace ko_robust
