// The Lua table form of the peak record. Lua may unwind these frames with a
// long jump, so nothing here owns anything while Lua runs: the keys come from
// a static table and numbers are copied only between Lua calls.
#include <lua.hpp>

#include <string_view>

#include "published/ko_Peak.h"

namespace ko_object {

void ko_Peak::pushvalue(lua_State* L) const {
    int present = 0;
    for (const key_member& k : keys()) present += (this->*k.member)->is_set ? 1 : 0;
    lua_createtable(L, 0, present);
    for (const key_member& k : keys()) {
        const holder& h = *(this->*k.member);
        if (!h.is_set) continue;
        lua_pushnumber(L, static_cast<lua_Number>(h.value));
        lua_setfield(L, -2, k.key);
    }
}

void ko_Peak::set_value_from_luatable(lua_State* L, int index) {
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TSTRING) {
            lua_pop(L, 2);  // the walk ends at the first key that is not text
            return;
        }
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -2, &length);
        const std::string_view key(text, length);
        for (const key_member& k : keys()) {
            if (key != k.key) continue;
            holder& h = *(this->*k.member);
            h.value = lua_type(L, -1) == LUA_TNUMBER ? static_cast<double>(lua_tonumber(L, -1)) : 0.0;
            h.is_set = true;
        }
        lua_pop(L, 1);
    }
}

}  // namespace ko_object
