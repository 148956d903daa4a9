// A script's Lua state for the Lua module's pass: Lua 5.4 under a memory
// budget, the module opened, the world's handles, files and helper
// functions as globals.
#pragma once

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "world.h"

namespace ko_robust {

// Every error the script's own code raises carries this text.
inline constexpr const char* k_raised = "raised by the script";

// Memory in use and the most the state may have; allocations past the
// limit fail as they would in a script under a memory limit.
struct Budget {
    std::size_t used = 0;
    std::size_t limit = SIZE_MAX;
};

void* budget_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size);

// A state as REAPER gives a script: the standard libraries and a `reaper`
// table, the module opened, and the world's handles and files as globals.
class Script {
public:
    Script(lua_CFunction open, const Handles& h);
    ~Script() { lua_close(L); }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Pushes the value of a Lua expression.
    void push(const char* source) {
        const std::string chunk = std::string("return ") + source;
        if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
            throw std::runtime_error(std::string("the value ") + source + " did not evaluate");
        }
    }

    // Collects all garbage, then makes the call frames and stack a few
    // nested calls need, so that what a memory limit leaves is room for
    // values alone.
    void make_room_for_calls() {
        lua_gc(L, LUA_GCCOLLECT);
        lua_pushcfunction(L, &nest);
        lua_pushinteger(L, 4);
        lua_call(L, 1, 0);
    }

    Budget budget;
    lua_State* L;

private:
    static int nest(lua_State* S) {
        const lua_Integer depth = lua_tointeger(S, 1);
        if (depth > 0) {
            lua_pushcfunction(S, &nest);
            lua_pushinteger(S, depth - 1);
            lua_call(S, 1, 0);
        }
        return 0;
    }
};

}  // namespace ko_robust
