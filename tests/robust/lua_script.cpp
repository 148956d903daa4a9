#include "lua_script.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace ko_robust {

namespace {

// Helpers the values below are written with. Each metamethod of raising()
// raises; those of yielding() yield (which, outside a coroutine or across
// a C call, raises). The module reads its arguments raw, so none should run.
constexpr const char* k_prelude = R"(
local mark = ...
function raise() error(mark, 0) end
function raising(t)
    return setmetatable(t, {__index = raise, __newindex = raise, __len = raise, __pairs = raise, __call = raise,
                            __eq = raise, __lt = raise, __le = raise, __concat = raise, __tostring = raise,
                            __gc = raise})
end
function yielding(t)
    return setmetatable(t, {__index = coroutine.yield, __len = coroutine.yield, __pairs = coroutine.yield})
end
function rep(v, n) local t = {} for i = 1, n do t[i] = v end return t end
function finished() local co = coroutine.create(function() end) coroutine.resume(co) return co end
function itself() local t = {} t[1] = t t[2] = item return t end
)";

}  // namespace

void* budget_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size) {
    auto* b = static_cast<Budget*>(ud);
    const std::size_t old = block != nullptr ? old_size : 0;
    if (new_size == 0) {
        std::free(block);
        b->used -= old;
        return nullptr;
    }
    if (new_size > old && b->used - old + new_size > b->limit) return nullptr;
    void* out = std::realloc(block, new_size);
    if (out != nullptr) b->used = b->used - old + new_size;
    return out;
}

Script::Script(lua_CFunction open, const Handles& h) : L(lua_newstate(&budget_alloc, &budget)) {
    if (L == nullptr) throw std::runtime_error("no Lua state");
    luaL_openlibs(L);
    lua_newtable(L);
    lua_setglobal(L, "reaper");
    lua_pushcfunction(L, open);
    if (lua_pcall(L, 0, 1, 0) != LUA_OK || lua_type(L, -1) != LUA_TTABLE) {
        throw std::runtime_error("the module did not open");
    }
    lua_pop(L, 1);
    const std::pair<const char*, void*> handles[] = {
        {"tab", h.tab},
        {"other_tab", h.other_tab},
        {"closed_tab", h.closed_tab},
        {"track", h.a.track},
        {"other_track", h.b.track},
        {"dead_track", h.dead_track},
        {"item", h.a.item},
        {"bare", h.a.bare},
        {"sourceless", h.a.sourceless},
        {"other_item", h.b.item},
        {"dead_item", h.dead_item},
        {"take", h.a.take},
        {"random", env().random_aligned},
        {"random_unaligned", env().random_unaligned},
    };
    for (const auto& [name, pointer] : handles) {
        lua_pushlightuserdata(L, pointer);
        lua_setglobal(L, name);
    }
    const Environment& e = env();
    const std::pair<const char*, const std::string*> texts[] = {
        {"wav", &e.wav},   {"missing", &e.missing}, {"folder", &e.folder}, {"not_audio", &e.not_audio},
        {"huge", &e.huge}, {"broken", &e.broken},
    };
    for (const auto& [name, text] : texts) {
        lua_pushlstring(L, text->data(), text->size());
        lua_setglobal(L, name);
    }
    lua_newuserdatauv(L, 16, 0);
    lua_setglobal(L, "udata");
    if (luaL_loadstring(L, k_prelude) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
    lua_pushstring(L, k_raised);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
}

}  // namespace ko_robust
