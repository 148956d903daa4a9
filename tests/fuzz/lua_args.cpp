// The Lua module with random Lua values: every KO_ORCHID function called with
// random arguments, and the argument readers (get_arg_array and the scalar
// readers) on random values.
//
// Input: a byte for how the module is opened, a byte for how many values,
// the values, then instructions: a byte (0 mod 3: a reader, else a call)
// and its operands, for a call the function, the argument count and one
// byte per argument (below 16: nil, else 16 + i: value i).
#include <lua.hpp>

#include "fuzz_common.h"
#include "lua/lua_utility.h"
#include "lua_values.h"

extern "C" int luaopen_reaper_KORVANE_ORCHID(lua_State* L);

using namespace ko_fuzz;

namespace {

const char* const k_functions[] = {"KO_GetMediaItemList",      "KO_GetSelectedMediaItemList",
                                   "KO_GetTrackMediaItemList", "KO_GetSelectedTrackMediaItemList",
                                   "KO_SelectMediaItems",      "KO_InsertMediaItems",
                                   "KO_GetMediaItemPeakList"};
constexpr int k_function_count = sizeof k_functions / sizeof k_functions[0];

// A function's result: an array of live items (holes allowed), no result for
// the selection, an array of peak tables for the peak list.
void check_result(lua_State* L, int function, int base) {
    if (function == 4) {
        KO_FUZZ_CHECK(lua_gettop(L) == base);
        return;
    }
    KO_FUZZ_CHECK(lua_gettop(L) == base + 1 && lua_type(L, -1) == LUA_TTABLE);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        KO_FUZZ_CHECK(lua_isinteger(L, -2));
        if (function == 6) {
            KO_FUZZ_CHECK(lua_type(L, -1) == LUA_TTABLE);
            for (const char* key : {"Time", "MaxPeak", "MinPeak"}) {
                lua_getfield(L, -1, key);
                KO_FUZZ_CHECK(lua_type(L, -1) == LUA_TNUMBER);
                const double value = lua_tonumber(L, -1);
                KO_FUZZ_CHECK(std::isfinite(value) && (key[0] == 'T' || value >= -80.0));
                lua_pop(L, 1);
            }
        } else {
            KO_FUZZ_CHECK(lua_type(L, -1) == LUA_TLIGHTUSERDATA);
            KO_FUZZ_CHECK(ValidatePtr(lua_touserdata(L, -1), "MediaItem*"));
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

void call_function(lua_State* L, Input& in, int first, int count) {
    const int function = in.byte() % k_function_count;
    const int base = lua_gettop(L);
    lua_getglobal(L, "KO_ORCHID");
    lua_getfield(L, -1, k_functions[function]);
    lua_remove(L, -2);
    const int args = in.byte() % 7;
    for (int i = 0; i < args; ++i) {
        const std::uint8_t pick = in.byte();
        if (pick < 16) {
            lua_pushnil(L);
        } else {
            lua_pushvalue(L, first + (pick - 16) % count);
        }
    }
    const int status = lua_pcall(L, args, LUA_MULTRET, 0);
    if (status != LUA_OK) std::fprintf(stderr, "%s raised: %s\n", k_functions[function], lua_tostring(L, -1));
    KO_FUZZ_CHECK(status == LUA_OK);
    check_result(L, function, base);
}

void read_arguments(lua_State* L, Input& in, int first, int count) {
    const int index = first + in.byte() % count;
    const int top = lua_gettop(L);
    switch (in.byte() % 3) {
        case 0: {
            const std::vector<MediaItem*> items = lua_utility::get_arg_array<MediaItem*>(L, index);
            for (MediaItem* item : items) KO_FUZZ_CHECK(item == nullptr || ValidatePtr(item, "MediaItem*"));
            if (lua_type(L, index) != LUA_TTABLE) KO_FUZZ_CHECK(items.empty());
            break;
        }
        case 1: {
            const std::vector<std::string> texts = lua_utility::get_arg_array<std::string>(L, index);
            if (lua_type(L, index) != LUA_TTABLE) KO_FUZZ_CHECK(texts.empty());
            break;
        }
        default: {
            const int type = lua_type(L, index);
            const int as_int = lua_utility::int_arg(L, index);
            const double as_number = lua_utility::number_arg(L, index);
            const bool as_flag = lua_utility::true_arg(L, index);
            void* as_pointer = lua_utility::pointer_arg(L, index);
            if (type != LUA_TNUMBER) KO_FUZZ_CHECK(as_int == 0 && as_number == 0.0);
            if (type == LUA_TNUMBER && lua_isinteger(L, index)) {
                const lua_Integer exact = lua_tointeger(L, index);
                const lua_Integer clamped = exact < INT_MIN ? INT_MIN : exact > INT_MAX ? INT_MAX : exact;
                KO_FUZZ_CHECK(as_int == clamped);
            }
            KO_FUZZ_CHECK(as_flag == (type == LUA_TBOOLEAN && lua_toboolean(L, index) != 0));
            KO_FUZZ_CHECK((as_pointer != nullptr) <= (type == LUA_TUSERDATA || type == LUA_TLIGHTUSERDATA));
            break;
        }
    }
    // A reader leaves the stack as it found it.
    KO_FUZZ_CHECK(lua_gettop(L) == top);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = Host::get();
    host.build();
    Input in(data, size);

    lua_State* L = luaL_newstate();
    if (L == nullptr) return 0;
    const std::uint8_t open = in.byte();
    if ((open & 1) != 0) {  // as REAPER offers it: the functions go into `reaper` too
        lua_newtable(L);
        lua_setglobal(L, "reaper");
    }
    lua_pushcfunction(L, luaopen_reaper_KORVANE_ORCHID);
    KO_FUZZ_CHECK(lua_pcall(L, 0, 1, 0) == LUA_OK && lua_type(L, -1) == LUA_TTABLE);
    lua_pop(L, 1);

    LuaValues values(L, in, host);
    const int count = 1 + in.byte() % 8;
    const int first = lua_gettop(L) + 1;
    for (int i = 0; i < count; ++i) values.push();

    for (int steps = 0; !in.empty() && steps < 32; ++steps) {
        if (in.byte() % 3 == 0) {
            read_arguments(L, in, first, count);
        } else {
            call_function(L, in, first, count);
        }
        KO_FUZZ_CHECK(lua_gettop(L) == first + count - 1);
    }
    lua_close(L);
    KO_FUZZ_CHECK(sim_nonfinite_count() == 0);
    return 0;
}
