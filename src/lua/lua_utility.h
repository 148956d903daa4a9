// Reading script arguments from the Lua stack, and C++ values that Lua owns.
//
// Lua reports errors with a long jump, which would pass over the destructors
// of C++ objects in the frames it leaves. So the module's functions keep
// every C++ object they need inside a Lua box (a full userdata whose
// finalizer destroys it) and hold only plain pointers themselves: whatever
// Lua does, nothing is leaked and nothing is left half destroyed. The
// readers below raise no Lua error.
#pragma once

#include <lua.hpp>

#include <climits>
#include <new>
#include <string>
#include <vector>

#include "host/reaper_api.h"

namespace lua_utility {

// A new T on the Lua stack, owned by Lua. Only Lua raises here, and only
// before the object exists.
template <class T>
T* box(lua_State* L) {
    void* memory = lua_newuserdata(L, sizeof(T));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, [](lua_State* state) -> int {
        static_cast<T*>(lua_touserdata(state, 1))->~T();
        return 0;
    });
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    static_assert(noexcept(T()), "a box's value is made without failing");
    return new (memory) T();
}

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

// The array argument at stack position index (absolute): one element per
// entry with a number key, in the table's traversal order; reading stops at
// the first key that is not a number. Not a table: an empty array.
template <class T>
std::vector<T> get_arg_array(lua_State* L, int index) {
    std::vector<T> out;
    if (lua_type(L, index) != LUA_TTABLE) return out;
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

}  // namespace lua_utility
