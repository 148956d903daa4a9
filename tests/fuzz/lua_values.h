// Random Lua values from fuzz input: every type a script can pass, numbers at
// the edges of int and of lua_Integer, texts with NUL bytes, the host's
// handles and numbers that name nothing as light userdata, full userdata,
// and tables nested, keyed every way, shared between each other and holding
// themselves.
#pragma once

#include <lua.hpp>

#include <climits>
#include <string>

#include "fuzz_common.h"

namespace ko_fuzz {

class LuaValues {
public:
    // Builds values on L's stack. Every table made is also kept in a table at
    // the stack position made here, so later values can share it.
    LuaValues(lua_State* L, Input& in, Host& host) : L_(L), in_(in), host_(host) {
        lua_newtable(L_);
        tables_ = lua_gettop(L_);
    }

    // Pushes one value; nesting stops at depth 0.
    void push(int depth = 4) {
        if (!lua_checkstack(L_, 8)) fail("Lua stack", __FILE__, __LINE__);
        if (budget_ <= 0) {
            lua_pushnil(L_);
            return;
        }
        --budget_;
        const std::uint8_t pick = in_.byte();
        switch (pick % 20) {
            case 0:
                lua_pushnil(L_);
                break;
            case 1:
                lua_pushboolean(L_, in_.flag());
                break;
            case 2:
                lua_pushinteger(L_, static_cast<std::int8_t>(in_.byte()));
                break;
            case 3:
                lua_pushinteger(L_, static_cast<lua_Integer>(in_.u64()));
                break;
            case 4: {
                static const lua_Integer edges[] = {
                    INT_MAX, INT_MIN, lua_Integer{INT_MAX} + 1, lua_Integer{INT_MIN} - 1, LLONG_MAX, LLONG_MIN, 0,
                    1,       -1};
                lua_pushinteger(L_, edges[in_.byte() % (sizeof edges / sizeof edges[0])]);
                break;
            }
            case 5:
                lua_pushnumber(L_, in_.bits());
                break;
            case 6:
                lua_pushnumber(L_, in_.number());
                break;
            case 7: {
                const std::string text = in_.text(64);
                lua_pushlstring(L_, text.data(), text.size());
                break;
            }
            case 8: {
                const std::string& path = host_.path(in_.byte());
                lua_pushlstring(L_, path.data(), path.size());
                break;
            }
            case 9: {
                static const char* const words[] = {
                    "ParentPath", "ParentName", "FilePath", "FileName", "FileNameWithoutExtension",
                    "Extension",  "Type",       "Time",     "MaxPeak",  "MinPeak",
                    "Frequency",  "Pos",        "PointVol", "",         "MediaItem*"};
                lua_pushstring(L_, words[in_.byte() % (sizeof words / sizeof words[0])]);
                break;
            }
            case 10:
            case 11:
                lua_pushlightuserdata(L_, host_.pointer(in_, Kind::item));
                break;
            case 12:
                lua_pushlightuserdata(L_, host_.pointer(in_));
                break;
            case 13: {
                void* memory = lua_newuserdata(L_, in_.byte() % 24);
                (void)memory;
                break;
            }
            case 14:
            case 15:
                push_sequence(depth);
                break;
            case 16:
            case 17:
                push_pairs(depth);
                break;
            case 18: {
                const auto n = static_cast<lua_Integer>(lua_rawlen(L_, tables_));
                if (n == 0) {
                    push_pairs(depth);
                } else {
                    lua_rawgeti(L_, tables_, 1 + static_cast<lua_Integer>(in_.byte()) % n);
                }
                break;
            }
            default:
                lua_pushcfunction(L_, [](lua_State*) { return 0; });
                break;
        }
    }

private:
    // A new table, kept for sharing before its contents are made.
    void new_table(int size) {
        lua_createtable(L_, size, 0);
        lua_pushvalue(L_, -1);
        lua_rawseti(L_, tables_, static_cast<lua_Integer>(lua_rawlen(L_, tables_)) + 1);
    }

    // 1..n (or from another start), each a value.
    void push_sequence(int depth) {
        const int n = depth > 0 ? in_.byte() % 9 : 0;
        const lua_Integer first = in_.byte() < 224 ? 1 : static_cast<std::int8_t>(in_.byte());
        new_table(n);
        for (int i = 0; i < n; ++i) {
            push(depth - 1);
            lua_rawseti(L_, -2, first + i);
        }
    }

    // Keys and values both of any type; a nil or NaN key is no key.
    void push_pairs(int depth) {
        const int n = depth > 0 ? in_.byte() % 9 : 0;
        new_table(0);
        for (int i = 0; i < n; ++i) {
            push(depth - 1);
            push(depth - 1);
            const int key_type = lua_type(L_, -2);
            const bool nan = key_type == LUA_TNUMBER && lua_tonumber(L_, -2) != lua_tonumber(L_, -2);
            if (key_type == LUA_TNIL || nan) {
                lua_pop(L_, 2);
            } else {
                lua_rawset(L_, -3);
            }
        }
    }

    lua_State* L_;
    Input& in_;
    Host& host_;
    int tables_;
    int budget_ = 200;
};

}  // namespace ko_fuzz
