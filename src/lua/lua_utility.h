// Reading script arguments from the Lua stack, and building answers under
// protection.
//
// Lua reports errors with a long jump, which would pass over the destructors
// of C++ objects in the frames it leaves. So a module function calls no Lua
// function that can raise while it holds C++ objects: the readers below
// never raise (they allocate nothing in Lua), and every table is built by
// `protected_answer`, inside a protected call of its own, from data the
// caller keeps alive. Nothing of ours is ever left for a finalizer, so no
// script can destroy a value twice or while it is in use.
#pragma once

#include <lua.hpp>

#include <climits>
#include <string>
#include <vector>

#include "reaper/reaper_api.h"

namespace lua_utility {

// A pointer argument: userdata or light userdata, else null.
inline void* pointer_arg(lua_State* L, int index) {
    const int type = lua_type(L, index);
    return type == LUA_TUSERDATA || type == LUA_TLIGHTUSERDATA ? lua_touserdata(L, index) : nullptr;
}

// An integer argument: a number with an exact integer value, else 0; beyond
// the range of int it stops at the ends.
inline int int_arg(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) return 0;
    int exact = 0;
    const lua_Integer value = lua_tointegerx(L, index, &exact);
    if (exact == 0) return 0;
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

// A number argument, else 0.0.
inline double number_arg(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER ? lua_tonumberx(L, index, nullptr) : 0.0;
}

// A flag argument: only the boolean true is true.
inline bool true_arg(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TBOOLEAN && lua_toboolean(L, index) != 0;
}

// One element of an array argument.
template <class T>
T element(lua_State* L, int index);

// An item: a live item's pointer, else null (kept, so places do not shift).
template <>
inline MediaItem* element<MediaItem*>(lua_State* L, int index) {
    void* p = pointer_arg(L, index);
    return ValidatePtr(p, "MediaItem*") ? static_cast<MediaItem*>(p) : nullptr;
}

// A text: a Lua string up to its first NUL byte, else the empty text.
template <>
inline std::string element<std::string>(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING) return std::string();
    return std::string(lua_tolstring(L, index, nullptr));
}

// How many entries a table at absolute index holds when its keys are
// exactly the integers 1 to n; -1 for any other table.
inline lua_Integer sequence_length(lua_State* L, int index) {
    lua_Integer count = 0;
    lua_Integer highest = 0;
    bool sequence = true;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        lua_pop(L, 1);
        int exact = 0;
        const lua_Integer key = lua_type(L, -1) == LUA_TNUMBER ? lua_tointegerx(L, -1, &exact) : 0;
        if (exact == 0 || key < 1) sequence = false;
        if (key > highest) highest = key;
        ++count;
    }
    return sequence && count == highest ? count : -1;
}

// The array argument at stack position index (absolute). A table whose keys
// are exactly 1 to n is read in index order. Any other table is read in its
// traversal order, one element per entry with a number key, stopping at the
// first key that is not a number. The caller tells a non-table apart.
template <class T>
std::vector<T> get_arg_array(lua_State* L, int index) {
    std::vector<T> out;
    if (lua_type(L, index) != LUA_TTABLE) return out;
    const lua_Integer n = sequence_length(L, index);
    if (n >= 0) {
        out.reserve(static_cast<std::size_t>(n));
        for (lua_Integer i = 1; i <= n; ++i) {
            lua_rawgeti(L, index, i);
            out.push_back(element<T>(L, -1));
            lua_pop(L, 1);
        }
        return out;
    }
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TNUMBER) {
            lua_pop(L, 2);
            break;
        }
        out.push_back(element<T>(L, -1));
        lua_pop(L, 1);
    }
    return out;
}

// How building an answer went.
enum class built {
    done,       // the answer is on top of the stack
    no_memory,  // Lua could not allocate it: an empty table (or nil) instead
    raised,     // something else raised (a script's hook): its error value is on top
};

// Runs builder(L) with data as its one argument in a protected call and
// leaves its one result on the stack. When Lua runs out of memory, leaves
// an empty table instead, or nil when even that cannot be made.
inline built protected_answer(lua_State* L, lua_CFunction builder, void* data) {
    lua_pushcfunction(L, builder);
    lua_pushlightuserdata(L, data);
    const int status = lua_pcall(L, 1, 1, 0);
    if (status == LUA_OK) return built::done;
    if (status != LUA_ERRMEM) return built::raised;
    lua_pop(L, 1);
    lua_pushcfunction(L, [](lua_State* state) -> int {
        lua_createtable(state, 0, 0);
        return 1;
    });
    if (lua_pcall(L, 0, 1, 0) != LUA_OK) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    return built::no_memory;
}

}  // namespace lua_utility
