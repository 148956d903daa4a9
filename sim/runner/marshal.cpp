// The `reaper` table: every function reached through its "APIvararg_"
// adapter with arguments laid out from its "APIdef_" definition. Out
// parameters come back as extra results; a char* buffer followed by its _sz
// size comes back as a string.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/reaper_sim.h"
#include "sim/runner/binding.h"
#include "sim/runner/runner.h"

namespace ko_runner {

namespace {

using namespace binding;

// Bindings live for the whole run; closures point at them.
std::deque<Binding> g_bindings;

}  // namespace

void* handle_arg(lua_State* L, int arg) {
    if (lua_isnoneornil(L, arg)) return nullptr;
    if (lua_type(L, arg) == LUA_TNUMBER && lua_tonumber(L, arg) == 0) return nullptr;
    luaL_checktype(L, arg, LUA_TLIGHTUSERDATA);
    return lua_touserdata(L, arg);
}

namespace {

// REAPER's function names, one a line: sim/runner/reaper_function_names.txt,
// made a raw string when configuring.
constexpr const char k_reaper_function_names[] =
#include "reaper_function_names.inc"
    ;

bool is_reaper_function(const std::string& name) {
    static const std::string names = k_reaper_function_names;
    return !name.empty() && names.find("\n" + name + "\n") != std::string::npos;
}

// What the extension's Lua module puts in `reaper` once a script requires it.
constexpr const char* k_module_functions[] = {
    "KO_GetMediaItemList",      "KO_GetSelectedMediaItemList",
    "KO_GetTrackMediaItemList", "KO_GetSelectedTrackMediaItemList",
    "KO_SelectMediaItems",      "KO_InsertMediaItems",
    "KO_GetMediaItemPeakList",
};
constexpr const char* k_module_name = "reaper_KORVANE_ORCHID";

// Where the script looked a name up in `reaper` and found nothing, as Lua
// begins an error raised there ("script.lua:12:"), and the name.
std::set<std::pair<std::string, std::string>> g_unknown_reads;

// reaper.<name> for a name the table does not hold: nil, as in REAPER, so
// that `if reaper.Name then` works. Where it was read is noted, so that a
// script dying of calling it there can be told why it is missing.
int reaper_index(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    lua_Debug ar;
    if (lua_getstack(L, 1, &ar) == 0 || lua_getinfo(L, "Sl", &ar) == 0) return 0;
    try {
        g_unknown_reads.emplace(std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ":",
                                lua_tostring(L, 2));
    } catch (...) {
        // without memory the note is left out; the read still gives nil
    }
    return 0;
}

// The name a script called where it read it from `reaper` and found nothing:
// Lua 5.3 and 5.4 both say "<where> attempt to call a nil value (field
// 'Name')", or (method 'Name') for reaper:Name(). Empty for any other error.
std::string called_missing_name(const std::string& message) {
    for (const auto& [where, name] : g_unknown_reads) {
        for (const char* kind : {"field", "method"}) {
            const std::string said = where + " attempt to call a nil value (" + kind + " '" + name + "')";
            if (message.find(said) != std::string::npos) return name;
        }
    }
    return {};
}

// Whether table[key] holds something, without metamethods; false when what
// is on top of the stack is not a table. Pops it.
bool pop_holds(lua_State* L, const char* key) {
    bool held = false;
    if (lua_istable(L, -1)) {
        lua_pushstring(L, key);
        lua_rawget(L, -2);
        held = !lua_isnil(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return held;
}

bool module_loaded(lua_State* L) {
    lua_getglobal(L, "package");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_getfield(L, -1, "loaded");
    const bool loaded = pop_holds(L, k_module_name);
    lua_pop(L, 1);
    return loaded;
}

// The first registered function of the Lua module's names a script called
// while the module was not loaded: Lua cannot pass it a list, so it answers
// nothing, and a script that dies after such a call is told where the list
// functions come from. Null when none was.
const Binding* g_module_form_called = nullptr;

bool is_module_function(const std::string& name) {
    for (const char* module_function : k_module_functions) {
        if (name == module_function) return true;
    }
    return false;
}

// An argument as an int: an integer's low 32 bits, as REAPER reads a slot; a
// number truncated, at the ends of the range beyond them, 0 for not a number.
int int_value(lua_State* L, int arg) {
    if (lua_isinteger(L, arg)) return static_cast<int>(static_cast<std::uint32_t>(lua_tointeger(L, arg)));
    const lua_Number n = luaL_checknumber(L, arg);
    if (!(n == n)) return 0;
    if (n >= 2147483647.0) return 2147483647;
    if (n <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(n);
}

// Called from Lua: lays the arguments out in slots and calls the adapter.
// Only plain arrays live in this frame, so Lua may raise errors from it.
int call_binding(lua_State* L) {
    const Binding* b = static_cast<const Binding*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (b->module_form && g_module_form_called == nullptr && !module_loaded(L)) g_module_form_called = b;
    void* slots[k_max_params + 1] = {};
    double doubles[k_max_params + 1] = {};
    int ints[k_max_params] = {};
    const char* const_texts[k_max_params] = {};
    bool bools[k_max_params] = {};
    static char texts[4][k_out_string_size];
    static char big[k_big_string_size];
    int text_used = 0;
    int arg = 1;
    for (int i = 0; i < b->count; ++i) {
        const bool absent = lua_isnoneornil(L, arg);
        switch (b->kinds[i]) {
            case In::Int:
                if (lua_isinteger(L, arg)) {
                    slots[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(lua_tointeger(L, arg)));
                } else {
                    const lua_Number n = luaL_checknumber(L, arg);
                    slots[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
                }
                ++arg;
                break;
            case In::Bool: {
                // as REAPER takes them: a number is true when it is not 0
                // (scripts pass 0 for false), anything else as Lua sees it
                const bool on =
                    lua_type(L, arg) == LUA_TNUMBER ? lua_tonumber(L, arg) != 0 : lua_toboolean(L, arg) != 0;
                slots[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(on ? 1 : 0));
                ++arg;
                break;
            }
            case In::Double:
                doubles[i] = luaL_checknumber(L, arg++);
                slots[i] = &doubles[i];
                break;
            case In::Text:
                slots[i] = (absent && b->optional[i]) ? nullptr : const_cast<char*>(luaL_checkstring(L, arg));
                ++arg;
                break;
            case In::Pointer:
                slots[i] = handle_arg(L, arg++);
                break;
            case In::OutInt:
                slots[i] = &ints[i];
                break;
            case In::OutConstText:
                slots[i] = &const_texts[i];
                break;
            // a value a script may leave out: nil passes null, as REAPER does
            case In::InIntPointer:
                if (!absent) {
                    ints[i] = int_value(L, arg);
                    slots[i] = &ints[i];
                }
                ++arg;
                break;
            case In::InDoublePointer:
                if (!absent) {
                    doubles[i] = luaL_checknumber(L, arg);
                    slots[i] = &doubles[i];
                }
                ++arg;
                break;
            case In::InBoolPointer:
                if (!absent) {
                    bools[i] = lua_type(L, arg) == LUA_TNUMBER ? lua_tonumber(L, arg) != 0 : lua_toboolean(L, arg) != 0;
                    slots[i] = &bools[i];
                }
                ++arg;
                break;
            case In::InOutDouble:
                doubles[i] = luaL_optnumber(L, arg++, 0.0);
                slots[i] = &doubles[i];
                break;
            case In::InOutText: {
                if (text_used == 4) return luaL_error(L, "%s: too many string results", b->name.c_str());
                size_t len = 0;
                const char* initial = lua_isstring(L, arg) ? lua_tolstring(L, arg, &len) : "";
                ++arg;
                if (len >= size_t(k_out_string_size)) len = k_out_string_size - 1;
                std::memcpy(texts[text_used], initial, len);
                texts[text_used][len] = '\0';
                slots[i] = texts[text_used++];
                break;
            }
            case In::OutDouble:
                slots[i] = &doubles[i];
                break;
            case In::OutBool:
                slots[i] = &bools[i];
                break;
            case In::OutText:
                if (text_used == 4) return luaL_error(L, "%s: too many string results", b->name.c_str());
                texts[text_used][0] = '\0';
                slots[i] = texts[text_used++];
                break;
            case In::BigSize:
                slots[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(k_big_string_size));
                break;
            case In::Size:
                slots[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(k_out_string_size));
                break;
            case In::BigText: {
                size_t len = 0;
                const char* initial = lua_isstring(L, arg) ? lua_tolstring(L, arg, &len) : "";
                if (len >= sizeof big) len = sizeof big - 1;
                std::memcpy(big, initial, len);
                big[len] = '\0';
                slots[i] = big;
                ++arg;
                break;
            }
        }
    }
    double result_double = 0.0;
    if (b->result == Out::Double) slots[b->count] = &result_double;
    void* result = b->vararg(slots, b->count + (b->result == Out::Double ? 1 : 0));
    if (const char* unmodelled = sim_take_host_error()) return luaL_error(L, "%s", unmodelled);

    int pushed = 1;
    switch (b->result) {
        case Out::Void:
            pushed = 0;
            break;
        case Out::Int:
            lua_pushinteger(L, static_cast<int>(reinterpret_cast<std::intptr_t>(result)));
            break;
        case Out::Bool:
            lua_pushboolean(L, (reinterpret_cast<std::uintptr_t>(result) & 0xff) != 0);
            break;
        case Out::Double:
            lua_pushnumber(L, result_double);
            break;
        case Out::Text:
            if (result != nullptr) {
                lua_pushstring(L, static_cast<const char*>(result));
            } else {
                lua_pushnil(L);
            }
            break;
        case Out::Pointer:
            if (result != nullptr) {
                lua_pushlightuserdata(L, result);
            } else {
                lua_pushnil(L);
            }
            break;
        case Out::Guid:
            if (result != nullptr) {
                GuidBytes g;
                std::memcpy(&g, result, sizeof g);
                char text[40];
                std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                              unsigned(g.data1), unsigned(g.data2), unsigned(g.data3), g.data4[0], g.data4[1],
                              g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
                lua_pushstring(L, text);
            } else {
                lua_pushnil(L);
            }
            break;
    }
    for (int i = 0; i < b->count; ++i) {
        switch (b->kinds[i]) {
            case In::OutInt:
                lua_pushinteger(L, ints[i]);
                ++pushed;
                break;
            case In::OutDouble:
            case In::InOutDouble:
                lua_pushnumber(L, doubles[i]);
                ++pushed;
                break;
            case In::OutBool:
                lua_pushboolean(L, bools[i]);
                ++pushed;
                break;
            case In::OutText:
            case In::InOutText:
                lua_pushstring(L, static_cast<const char*>(slots[i]));
                ++pushed;
                break;
            case In::BigText:
                lua_pushstring(L, big);
                ++pushed;
                break;
            case In::OutConstText:
                lua_pushstring(L, const_texts[i] != nullptr ? const_texts[i] : "");
                ++pushed;
                break;
            default:
                break;
        }
    }
    return pushed;
}

void bind(lua_State* L, const char* name, void* vararg, const char* def) {
    Binding b;
    b.name = name;
    b.module_form = is_module_function(b.name);
    std::memcpy(&b.vararg, &vararg, sizeof vararg);
    if (b.vararg == nullptr || def == nullptr || !parse_definition(def, b)) return;
    g_bindings.push_back(std::move(b));
    lua_pushlightuserdata(L, &g_bindings.back());
    lua_pushcclosure(L, call_binding, 1);
    lua_setfield(L, -2, name);
}

}  // namespace

void open_reaper(lua_State* L) {
    lua_newtable(L);
    int count = 0;
    const sim_api_entry* table = sim_api_table(&count);
    for (int i = 0; i < count; ++i) bind(L, table[i].name, table[i].vararg, table[i].def);
    const int registered = sim_registered_count();
    for (int i = 0; i < registered; ++i) {
        const std::string key = sim_registered_key(i);
        if (key.rfind("APIvararg_", 0) != 0) continue;
        const std::string name = key.substr(std::strlen("APIvararg_"));
        const char* def = static_cast<const char*>(sim_registered(("APIdef_" + name).c_str()));
        bind(L, name.c_str(), sim_registered(key.c_str()), def);
    }
    g_unknown_reads.clear();
    g_module_form_called = nullptr;
    lua_newtable(L);
    lua_pushcfunction(L, reaper_index);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "reaper");
}

std::string missing_function_note(lua_State* L, const char* message) {
    if (message == nullptr) return {};
    const std::string name =
        std::strstr(message, "attempt to call a nil value (") != nullptr ? called_missing_name(message) : "";
    if (!name.empty()) {
        if (is_reaper_function(name)) return "reaper." + name + ": not modelled by the test host";
        if (is_module_function(name) && !module_loaded(L)) {
            return "reaper." + name + ": comes from the Lua module: require it";
        }
        return {};
    }
    if (g_module_form_called != nullptr && !module_loaded(L)) {
        return "reaper." + g_module_form_called->name + ": comes from the Lua module: require it";
    }
    return {};
}

}  // namespace ko_runner
