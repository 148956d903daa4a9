// Nothing a script sends crashes the host or leaves traces of a failed call.
//
// Every function in the host's registry is called through its script adapter
// ("APIvararg_") and through its native function ("API_", with the C
// signature of its definition). Each argument in turn is replaced by what a
// careless or hostile script can send (null, dead, wrong-type and random
// handles; extreme indices; numbers that are not finite; empty, huge and
// broken texts; tiny and missing buffers; missing out-pointers), the others
// staying valid, under host states in which REAPER refuses, forgets or has
// moved things. Random mixes of all of it follow, from a printed seed. Last,
// each host function the extension binds is withheld at load in turn.
//
// After every call: no host function was handed a handle that is not live,
// and the host holds no number that is not finite. After a failed call (an
// error code in the companion): the result is neutral, every output is as
// it was, and every tab is exactly as it was, except that a bulk deletion
// keeps what the host deleted and a bulk insertion keeps what it inserted.
//
// About 180,000 calls a run, sized to take some 10 s on one core and under a
// minute with the sanitizers. KO_ROBUST_SEED repeats another random run,
// KO_ROBUST_RANDOM_CALLS sets its length, KO_ROBUST_SHOW how many faults are
// listed, and KO_ROBUST_TRACE prints every call with its code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "api/catalogue.h"
#include "call.h"
#include "crash_report.h"
#include "definitions.h"
#include "host_guard.h"
#include "runner.h"
#include "suite.h"
#include "tally.h"
#include "tests/cpp/host_fixture.h"
#include "values.h"
#include "world.h"

namespace ko_robust {

namespace {

using ko_sim_helpers::host;

// ---------------------------------------------------------------- the tests

TEST_F(Robust, EveryRegisteredFunctionCanBeCalledBothWays) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    for (const std::string& problem : lib.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(lib.functions.size(), ko_api::catalogue().size());
    for (const Function& fn : lib.functions) {
        EXPECT_NE(fn.call_native, nullptr) << fn.name << ": no call shape for " << fn.ret << "(" << fn.param_text
                                           << "); add it to KO_SHAPES in definitions.cpp";
    }
    lib.unload();
}

// The guard notes dead handles passed on, and only those.
TEST_F(Robust, TheGuardSeesDeadHandles) {
    void* (*get)(const char*) = guarded_plugin_info()->GetFunc;
    MediaItem_Take* (*active_take)(MediaItem*) = nullptr;
    MediaTrack* (*track)(ReaProject*, int) = nullptr;
    bool (*validate)(void*, const char*) = nullptr;
    void* address = get("GetActiveTake");
    std::memcpy(&active_take, &address, sizeof address);
    address = get("GetTrack");
    std::memcpy(&track, &address, sizeof address);
    address = get("ValidatePtr");
    std::memcpy(&validate, &address, sizeof address);
    ASSERT_TRUE(active_take && track && validate);
    const Handles h = build_world();

    guard_clear();
    EXPECT_EQ(active_take(h.a.item), h.a.take);
    EXPECT_EQ(active_take(nullptr), nullptr);
    EXPECT_NE(track(h.tab, 0), nullptr);
    EXPECT_FALSE(validate(env().random_aligned, "MediaItem*"));
    EXPECT_EQ(guard_fault(), "");
    for (void* dead : {static_cast<void*>(h.dead_item), env().random_aligned, env().random_unaligned,
                       static_cast<void*>(h.a.track)}) {
        guard_clear();
        active_take(static_cast<MediaItem*>(dead));
        EXPECT_NE(guard_fault().find("GetActiveTake(arg 0: MediaItem*"), std::string::npos) << dead;
    }
    guard_clear();
    track(h.closed_tab, 0);
    EXPECT_NE(guard_fault().find("GetTrack(arg 0: ReaProject*"), std::string::npos);
    guard_clear();
}

// A failed call's digest may differ only by the items a bulk operation
// removed or added.
TEST_F(Robust, DigestComparisonAllowsOnlyBulkChanges) {
    const Handles h = build_world();
    const std::string before = sim_digest();
    host<bool (*)(MediaTrack*, MediaItem*)>("DeleteTrackMediaItem")(h.a.track, h.a.item);
    const std::string fewer = sim_digest();
    EXPECT_TRUE(only_items_changed(before, fewer, true));
    EXPECT_FALSE(only_items_changed(before, fewer, false));
    EXPECT_TRUE(only_items_changed(fewer, before, false));
    host<bool (*)(MediaItem*, const char*, double)>("SetMediaItemInfo_Value")(h.a.bare, "D_VOL", 0.25);
    EXPECT_FALSE(only_items_changed(before, sim_digest(), true));
    build_world();
    host<void (*)(ReaProject*, double, bool, bool)>("SetEditCurPos2")(nullptr, 5.0, false, false);
    EXPECT_FALSE(only_items_changed(before, sim_digest(), true));
}

class States : public Robust, public ::testing::WithParamInterface<const State*> {};

TEST_P(States, EachArgumentInTurn) {
    const State& state = *GetParam();
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    ASSERT_FALSE(lib.functions.empty());
    Runner runner(lib, state);
    for (const Function& fn : lib.functions) {
        const auto values = values_of(fn, runner.handles());
        for (bool adapter : {true, false}) {
            if (!adapter && fn.call_native == nullptr) continue;
            for (const Case& c : one_at_a_time(fn, values, adapter)) {
                // Handles change with each rebuild: the values follow them.
                runner.run(fn, c, values_of(fn, runner.handles()));
            }
        }
    }
    lib.unload();
    report(std::string("state ") + state.name, runner.tally());
}

std::vector<const State*> all_states() {
    std::vector<const State*> out;
    for (std::size_t i = 0; i < k_state_count; ++i) out.push_back(&k_states[i]);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Robust, States, ::testing::ValuesIn(all_states()),
                         [](const ::testing::TestParamInfo<const State*>& info) { return info.param->name; });

class Random : public Robust, public ::testing::WithParamInterface<const char*> {};

TEST_P(Random, Combinations) {
    const int count = random_call_count();
    Library& lib = library(GetParam());
    lib.load();
    ASSERT_FALSE(lib.functions.empty());
    std::mt19937_64 rng(run_seed() + (std::strcmp(GetParam(), KO_EXTENSION_6) == 0 ? 6 : 7));
    Tally total;
    const std::size_t states = k_state_count;
    for (int i = 0; i < count; ++i) {
        const State& state = k_states[rng() % states];
        const std::uint64_t bits = sparse_faults(rng);
        Runner runner(lib, state, faults_label(bits), &random_faults, bits);
        const Function& fn = lib.functions[rng() % lib.functions.size()];
        const auto values = values_of(fn, runner.handles());
        Case c;
        c.adapter = fn.call_native == nullptr || rng() % 2 == 0;
        for (const auto& list : values) {
            int pick = 0;
            if (rng() % 2 == 0) {
                pick = static_cast<int>(rng() % list.size());
                if (list[static_cast<std::size_t>(pick)].adapter_only && !c.adapter) pick = 0;
            }
            c.choice.push_back(pick);
        }
        if (c.adapter && rng() % 10 == 0) c.slots = static_cast<Slots>(1 + rng() % 5);
        runner.run(fn, c, values);
        total.add(runner.tally());
    }
    lib.unload();
    report(std::string("random, ") + std::to_string(count) + " calls", total);
}

INSTANTIATE_TEST_SUITE_P(Robust, Random, ::testing::Values(KO_EXTENSION_7, KO_EXTENSION_6),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "reaper7" : "reaper6");
                         });

class Withheld : public Robust, public ::testing::WithParamInterface<const char*> {};

// Each host function missing at load, then all of them but plugin_register
// at once: the library loads, answers one valid call of every function it
// registered through both ways in, and unloads, each time from a fresh copy.
TEST_P(Withheld, EachHostFunctionInTurn) {
    std::vector<std::vector<std::string>> rounds;
    std::vector<std::string> all_but_register;
    for (const std::string& name : host_function_names()) {
        rounds.push_back({name});
        if (name != "plugin_register") all_but_register.push_back(name);
    }
    rounds.push_back(all_but_register);
    Tally total;
    int loads = 0;
    for (const std::vector<std::string>& hidden : rounds) {
        const std::string label =
            " (" + (hidden.size() == 1 ? hidden[0] : std::string("every host function but plugin_register")) +
            " withheld)";
        Library lib(GetParam());
        sim_reset(1);
        for (const std::string& name : hidden) sim_hide_function(name.c_str(), 1);
        set_context("loading" + label);
        ASSERT_EQ(lib.copy.entry(guarded_plugin_info()), 1) << label;
        ++loads;
        for (const std::string& name : hidden) sim_hide_function(name.c_str(), 0);
        lib.problems.clear();
        lib.functions = registered_functions(lib.problems);
        if (hidden[0] != "plugin_register") {
            EXPECT_EQ(lib.functions.size(), ko_api::catalogue().size()) << label;
        }
        const State normal{"normal", [](Handles&) {}};
        Runner runner(lib, normal, label);
        for (const Function& fn : lib.functions) {
            const std::vector<int> valid(fn.params.size(), 0);
            runner.run(fn, {true, valid, Slots::usual}, values_of(fn, runner.handles()));
            if (fn.call_native != nullptr) {
                runner.run(fn, {false, valid, Slots::usual}, values_of(fn, runner.handles()));
            }
        }
        set_context("unloading" + label);
        EXPECT_EQ(lib.copy.entry(nullptr), 0);
        for (int i = 0; i < sim_registered_count(); ++i) {
            const std::string key = sim_registered_key(i);
            EXPECT_EQ(key.find("_KO_"), std::string::npos) << key << " still registered after unloading" << label;
        }
        total.add(runner.tally());
    }
    report("withheld host functions, " + std::to_string(loads) + " loads", total);
}

INSTANTIATE_TEST_SUITE_P(Robust, Withheld, ::testing::Values(KO_EXTENSION_7, KO_EXTENSION_6),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "reaper7" : "reaper6");
                         });

}  // namespace

}  // namespace ko_robust
