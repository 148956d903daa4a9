// The Lua module with whatever a script can pass it. Each function of the
// KO_ORCHID table is called on a Lua 5.4 state of its own with each argument
// in turn replaced by a hostile value (nil, booleans, numbers that are not
// finite, huge or past int, texts, tables with holes, keyed oddly, holding
// themselves or dead, wrong-type and random handles, tables whose
// metamethods raise or yield, userdata, functions, coroutines), the others
// valid, under a few host states; then every such call once more with a
// memory limit on the state. A random mix follows, from the printed seed:
// any state with extra faults, any arguments, the call made plainly, under a
// memory limit, inside a coroutine, or with a hook that raises inside it.
//
// Beside what every call is checked for (pass.h): no error reaches the
// script but one its own code raised, the stack holds the documented result
// (none for KO_SelectMediaItems), every item answered is live and every peak
// finite and not below -80 dB; a failed call answers an empty table, except
// that a bulk insertion answers exactly what it inserted; under a memory
// limit a call that cannot build its answer gives an empty table and code 1.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lua_script.h"
#include "pass.h"
#include "suite.h"

namespace ko_robust {

namespace {

using ko_sim_helpers::host;

struct LuaValue {
    const char* label;
    const char* source;  // a Lua expression over the globals Script sets
};

// What any argument may be given instead of its valid value.
const std::vector<LuaValue> k_hostile = {
    {"nil", "nil"},
    {"false", "false"},
    {"true", "true"},
    {"0", "0"},
    {"-1", "-1"},
    {"0.5", "0.5"},
    {"-0.0", "-0.0"},
    {"NaN", "0/0"},
    {"+inf", "math.huge"},
    {"-inf", "-math.huge"},
    {"1e308", "1e308"},
    {"-1e308", "-1e308"},
    {"2^31", "2147483648"},
    {"-2^31-1", "-2147483649"},
    {"maxinteger", "math.maxinteger"},
    {"mininteger", "math.mininteger"},
    {"2^63 as a float", "2.0^63"},
    {"numeric text", "'1'"},
    {"text", "'x'"},
    {"empty text", "''"},
    {"audio path with a NUL and more", "wav .. '\\0x'"},
    {"empty table", "{}"},
    {"table with holes", "{item, nil, bare, nil, sourceless}"},
    {"a sequence stored as hash entries", "{[1] = item, [2] = bare, [3] = sourceless}"},
    {"keys 0 and -1", "{[0] = item, [-1] = bare}"},
    {"keys past int", "{[2147483648] = item, [math.maxinteger] = bare}"},
    {"a float key", "{[1.5] = item}"},
    {"text keys", "{a = item, b = bare}"},
    {"a text key among numbers", "{item, x = bare, sourceless}"},
    {"table holding itself", "itself()"},
    {"4096 entries", "rep(item, 4096)"},
    {"metatable raising", "raising({item, bare})"},
    {"metatable yielding", "yielding({item})"},
    {"dead handles in a table", "{dead_item, dead_track, closed_tab}"},
    {"wrong-type handles in a table", "{tab, track, take, other_tab}"},
    {"random addresses in a table", "{random, random_unaligned}"},
    {"full userdata in a table", "{udata}"},
    {"functions in a table", "{print, raise}"},
    {"tab", "tab"},
    {"other tab", "other_tab"},
    {"closed tab", "closed_tab"},
    {"track", "track"},
    {"other tab's track", "other_track"},
    {"deleted track", "dead_track"},
    {"item", "item"},
    {"item without take", "bare"},
    {"deleted item", "dead_item"},
    {"take", "take"},
    {"random address", "random"},
    {"random unaligned address", "random_unaligned"},
    {"full userdata", "udata"},
    {"Lua function", "raise"},
    {"C function", "print"},
    {"coroutine", "coroutine.create(raise)"},
    {"finished coroutine", "finished()"},
    {"main thread", "(coroutine.running())"},
};

const std::vector<LuaValue> k_item_lists = {
    {"another tab's item", "{other_item}"},
    {"live and dead items", "{item, dead_item, bare, random, sourceless}"},
};

const std::vector<LuaValue> k_path_lists = {
    {"a missing file", "{missing}"},
    {"a folder", "{folder}"},
    {"a file that is not audio", "{not_audio}"},
    {"a 100 KB path", "{huge}"},
    {"a path that is not UTF-8", "{broken}"},
    {"audio, missing, audio", "{wav, missing, wav}"},
    {"an audio path with a NUL and more", "{wav .. '\\0x'}"},
    {"paths with a hole", "{wav, nil, wav}"},
    {"paths stored as hash entries", "{[1] = wav, [2] = wav}"},
    {"paths among other types", "{wav, 1, true, {}, item, wav}"},
    {"4096 missing paths", "rep(missing, 4096)"},
    {"paths behind a raising metatable", "raising({wav})"},
};

struct LuaParam {
    const char* name;
    const char* valid;
    const std::vector<LuaValue>* extra = nullptr;
};

// What a function leaves on the stack.
enum class Answer { items, inserted, peaks, nothing, code };

struct LuaFunction {
    const char* name;
    Answer answer;
    std::vector<LuaParam> params;
};

const LuaFunction k_functions[] = {
    {"KO_GetMediaItemList", Answer::items, {{"projID", "tab"}}},
    {"KO_GetSelectedMediaItemList", Answer::items, {{"projID", "tab"}}},
    {"KO_GetTrackMediaItemList", Answer::items, {{"projID", "tab"}, {"trackID", "0"}}},
    {"KO_GetSelectedTrackMediaItemList", Answer::items, {{"projID", "tab"}, {"selectedTrackID", "1"}}},
    {"KO_SelectMediaItems", Answer::nothing, {{"itemList", "{item, bare}", &k_item_lists}, {"isSelected", "true"}}},
    {"KO_InsertMediaItems",
     Answer::inserted,
     {{"track", "track"},
      {"sourcePathList", "{wav, wav}", &k_path_lists},
      {"startPos", "10"},
      {"interval", "0.5"},
      {"timeUnitType", "0"}}},
    {"KO_GetMediaItemPeakList", Answer::peaks, {{"item", "item"}}},
    {"KO_GetErrorCode", Answer::code, {}},
};

// The values a parameter can be given; the first is the valid one.
std::vector<LuaValue> values_of(const LuaParam& p) {
    std::vector<LuaValue> out = {{"valid", p.valid}};
    for (const std::vector<LuaValue>* list : {&k_hostile, p.extra}) {
        if (list == nullptr) continue;
        for (const LuaValue& v : *list) {
            if (std::strcmp(v.source, p.valid) != 0) out.push_back(v);
        }
    }
    return out;
}

// One call: the source of each argument, and the arguments that are not
// the valid ones.
struct LuaCase {
    std::vector<const char*> sources;
    std::string changed;
};

// The valid call, each argument in turn given each other value, no
// arguments at all, and one argument too many.
std::vector<LuaCase> one_at_a_time(const LuaFunction& fn) {
    std::vector<const char*> valid;
    for (const LuaParam& p : fn.params) valid.push_back(p.valid);
    std::vector<LuaCase> cases = {{valid, ""}};
    for (std::size_t i = 0; i < fn.params.size(); ++i) {
        const std::vector<LuaValue> values = values_of(fn.params[i]);
        for (std::size_t v = 1; v < values.size(); ++v) {
            LuaCase c{valid, std::string(" ") + fn.params[i].name + "=" + values[v].label};
            c.sources[i] = values[v].source;
            cases.push_back(c);
        }
    }
    if (!fn.params.empty()) cases.push_back({{}, " no arguments"});
    std::vector<const char*> extra = valid;
    extra.push_back("raising({item})");
    cases.push_back({extra, " one argument too many"});
    return cases;
}

// ---------------------------------------------------------------- one call

enum class Mode { plain, memory_limit, coroutine, raising_hook };

std::string mode_label(Mode m, std::size_t margin) {
    switch (m) {
        case Mode::plain:
            return "";
        case Mode::memory_limit:
            return ", memory limited to " + std::to_string(margin) + " bytes beyond use";
        case Mode::coroutine:
            return ", inside a coroutine";
        case Mode::raising_hook:
            return ", a hook raising inside the call";
    }
    return "";
}

// The hook of Mode::raising_hook: raises at the second call it sees, the
// first one the module makes.
int g_hook_calls = 0;
void raise_at_second_call(lua_State* L, lua_Debug* ar) {
    if (ar->event != LUA_HOOKCALL || ++g_hook_calls != 2) return;
    lua_pushstring(L, k_raised);
    lua_error(L);
}

// The number of a table's field, read raw, or NaN when it is not a number.
double raw_number(lua_State* S, int table, const char* key) {
    lua_pushstring(S, key);
    const double out = lua_rawget(S, table) == LUA_TNUMBER ? lua_tonumber(S, -1) : std::nan("");
    lua_pop(S, 1);
    return out;
}

// What is wrong with the answer of a call to fn that returned status with
// n results from first on S's stack; empty when nothing.
std::string check_answer(lua_State* S, int status, int first, int n, const LuaFunction& fn, int code, Mode mode,
                         int added) {
    if (status == LUA_YIELD) return "yielded to the script";
    if (status != LUA_OK) {
        const char* message = lua_type(S, -1) == LUA_TSTRING ? lua_tostring(S, -1) : "(an error that is no text)";
        // What the script's own metamethods raised, or coroutine.yield in
        // one of them, may pass through.
        if (std::strstr(message, k_raised) != nullptr || std::strstr(message, "attempt to yield") != nullptr) {
            return {};
        }
        return std::string("raised into the script (status ") + std::to_string(status) + "): " + message;
    }
    if (fn.answer == Answer::nothing) {
        return n == 0 ? std::string() : "left " + std::to_string(n) + " results, not none";
    }
    if (n != 1) return "left " + std::to_string(n) + " results, not one";
    if (fn.answer == Answer::code) {
        if (!lua_isinteger(S, first)) return "answered a code that is no integer";
        if (lua_tointeger(S, first) != code) return "answered a code other than the one it holds";
        return {};
    }
    if (lua_type(S, first) != LUA_TTABLE) return std::string("answered a ") + luaL_typename(S, first);
    const auto is_item = host<bool (*)(void*, const char*)>("ValidatePtr");
    lua_Integer entries = 0, highest = 0;
    lua_pushnil(S);
    while (lua_next(S, first) != 0) {
        const int value = lua_gettop(S);
        std::string wrong;
        if (!lua_isinteger(S, value - 1) || lua_tointeger(S, value - 1) < 1) {
            wrong = "a key that is not an index";
        } else if (fn.answer == Answer::peaks) {
            const bool table = lua_type(S, value) == LUA_TTABLE;
            const double time = table ? raw_number(S, value, "Time") : 0.0;
            const double max = table ? raw_number(S, value, "MaxPeak") : 0.0;
            const double min = table ? raw_number(S, value, "MinPeak") : 0.0;
            if (!table || !std::isfinite(time) || !std::isfinite(max) || !std::isfinite(min) || time < 0.0 ||
                max < -80.0 || min < -80.0) {
                wrong = "a peak that is not {Time=, MaxPeak=, MinPeak=}, finite and not below -80 dB";
            }
        } else if (lua_type(S, value) != LUA_TLIGHTUSERDATA || !is_item(lua_touserdata(S, value), "MediaItem*")) {
            wrong = "an entry that is not a live item";
        }
        if (!wrong.empty()) {
            lua_pop(S, 2);
            return "answered " + wrong;
        }
        ++entries;
        if (lua_tointeger(S, value - 1) > highest) highest = lua_tointeger(S, value - 1);
        lua_pop(S, 1);
    }
    if (fn.answer != Answer::inserted && highest != entries) return "answered a list with holes";
    const bool out_of_memory = mode == Mode::memory_limit && code == 1;
    if (out_of_memory && entries != 0) return "ran out of memory but answered " + std::to_string(entries) + " entries";
    if (fn.answer == Answer::inserted) {
        if (!out_of_memory && entries != added) {
            return "answered " + std::to_string(entries) + " items but inserted " + std::to_string(added);
        }
    } else if (code != 0 && entries != 0) {
        return "failed with code " + std::to_string(code) + " but answered " + std::to_string(entries) + " entries";
    }
    return {};
}

// Makes the call c to fn in mode on the project pass keeps; margin is what
// a memory limit leaves beyond what the state holds.
void call(Pass& pass, lua_CFunction open, const LuaFunction& fn, const LuaCase& c, Mode mode, std::size_t margin = 64) {
    const Handles& h = pass.handles();
    Script script(open, h);
    lua_State* L = script.L;
    lua_State* S = L;  // where the call runs
    if (mode == Mode::coroutine) S = lua_newthread(L);
    const int base = lua_gettop(S);
    lua_getglobal(L, "KO_ORCHID");
    lua_getfield(L, -1, fn.name);
    lua_remove(L, -2);
    for (const char* source : c.sources) script.push(source);
    const int nargs = static_cast<int>(c.sources.size());
    if (S != L) lua_xmove(L, S, nargs + 1);

    pass.begin(fn.name, c.changed + mode_label(mode, margin));
    int status = LUA_OK;
    int results = 0;
    if (mode == Mode::memory_limit) {
        script.make_room_for_calls();
        script.budget.limit = script.budget.used + margin;
    }
    if (mode == Mode::raising_hook) {
        g_hook_calls = 0;
        lua_sethook(L, &raise_at_second_call, LUA_MASKCALL, 0);
    }
    if (mode == Mode::coroutine) {
        status = lua_resume(S, L, nargs, &results);
    } else {
        status = lua_pcall(L, nargs, LUA_MULTRET, 0);
        results = lua_gettop(L) - base;
    }
    script.budget.limit = SIZE_MAX;
    lua_sethook(L, nullptr, 0, 0);

    const int code = pass.code();
    const std::string fault =
        check_answer(S, status, lua_gettop(S) - results + 1, results, fn, code, mode, pass.items_added());
    pass.end(code, fn.answer == Answer::inserted, fault);
}

lua_CFunction module_entry(Library& lib) {
    return lib.copy.get<lua_CFunction>("luaopen_reaper_KORVANE_ORCHID");
}

class LuaModule : public Robust {};

// The pass calls every function the module offers, and the module offers
// each in `reaper` too.
TEST_F(LuaModule, OffersTheFunctionsThePassCalls) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    ASSERT_NE(module_entry(lib), nullptr);
    Script script(module_entry(lib), build_world());
    lua_State* L = script.L;
    lua_getglobal(L, "KO_ORCHID");
    lua_getglobal(L, "reaper");
    lua_pushnil(L);
    while (lua_next(L, -3) != 0) {
        const std::string name = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : "(a key that is no text)";
        bool known = false;
        for (const LuaFunction& fn : k_functions) known = known || name == fn.name;
        EXPECT_TRUE(known) << "KO_ORCHID." << name << " is not called by this pass; add it to k_functions";
        lua_pushvalue(L, -2);
        lua_rawget(L, -4);
        EXPECT_TRUE(lua_rawequal(L, -1, -2)) << "reaper." << name << " is not KO_ORCHID." << name;
        lua_pop(L, 2);
    }
    for (const LuaFunction& fn : k_functions) {
        EXPECT_EQ(lua_getfield(L, -2, fn.name), LUA_TFUNCTION) << fn.name;
        lua_pop(L, 1);
    }
    lib.unload();
}

TEST_F(LuaModule, EachArgumentInTurn) {
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    const lua_CFunction open = module_entry(lib);
    ASSERT_NE(open, nullptr);
    Tally total;
    for (std::size_t s = 0; s < k_pass_state_count; ++s) {
        Pass pass(lib, state_named(k_pass_states[s]));
        for (const LuaFunction& fn : k_functions) {
            const std::vector<LuaCase> cases = one_at_a_time(fn);
            for (const LuaCase& c : cases) {
                call(pass, open, fn, c, Mode::plain);
                call(pass, open, fn, c, Mode::memory_limit);
            }
            call(pass, open, fn, cases.front(), Mode::coroutine);
            call(pass, open, fn, cases.front(), Mode::raising_hook);
        }
        total.add(pass.tally());
    }
    lib.unload();
    report("lua module, " + std::to_string(k_pass_state_count) + " states", total);
}

TEST_F(LuaModule, RandomMix) {
    const int count = random_call_count();
    Library& lib = library(KO_EXTENSION_7);
    lib.load();
    const lua_CFunction open = module_entry(lib);
    ASSERT_NE(open, nullptr);
    std::mt19937_64 rng(run_seed() + 54);
    Tally total;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t bits = sparse_faults(rng);
        Pass pass(lib, k_states[rng() % k_state_count], bits);
        const LuaFunction& fn = k_functions[rng() % (sizeof k_functions / sizeof k_functions[0])];
        LuaCase c;
        for (const LuaParam& p : fn.params) {
            const std::vector<LuaValue> values = values_of(p);
            const std::size_t pick = rng() % 2 == 0 ? 0 : rng() % values.size();
            c.sources.push_back(values[pick].source);
            if (pick != 0) c.changed += std::string(" ") + p.name + "=" + values[pick].label;
        }
        const auto mode = static_cast<Mode>(rng() % 4);
        call(pass, open, fn, c, mode, std::size_t{64} << (rng() % 12));
        total.add(pass.tally());
    }
    lib.unload();
    report("lua module, random, " + std::to_string(count) + " calls", total);
}

}  // namespace

}  // namespace ko_robust
