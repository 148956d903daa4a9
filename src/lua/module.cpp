// The native Lua module: the array-valued operations for Lua scripts, which
// REAPER's own marshalling of registered functions cannot serve. require()
// hands back REAPER's `reaper` table with the functions added; they are also
// in the global KO_ORCHID.
//
// Each function reads its arguments, runs the operation with every C++ value
// boxed on the Lua stack (see lua_utility.h), and builds its result table
// after all C++ work is done. No Lua error comes out of them, and no C++
// exception: a failure gives an empty table (the operation has stored its
// error code).
#include <lua.hpp>

#include <string>
#include <vector>

#include "api/media_item.h"
#include "api/peaks.h"
#include "lua/lua_utility.h"
#include "support/bridge.h"
#include "support/export.h"

namespace KO_ORCHID {

namespace {

using items = std::vector<MediaItem*>;

// A new table of the items, by position from 1; a null item leaves a hole.
// The table is sized first, so filling it allocates nothing.
int push_items(lua_State* L, const items& list) {
    const int n = list.size() > static_cast<size_t>(INT_MAX) ? 0 : static_cast<int>(list.size());
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        MediaItem* item = list[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        lua_pushlightuserdata(L, item);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

// Runs fill on a boxed list and answers it as a table; an empty table when
// the C++ side throws.
template <class Fill>
int item_table(lua_State* L, Fill fill) {
    items* list = lua_utility::box<items>(L);
    try {
        fill(*list);
    } catch (...) {
        list->clear();
    }
    return push_items(L, *list);
}

}  // namespace

int l_GetMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    return item_table(L, [&](items& out) { out = ko_api::mediaItem::GetMediaItemList(project); });
}

int l_GetSelectedMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    return item_table(L, [&](items& out) { out = ko_api::mediaItem::GetSelectedMediaItemList(project); });
}

int l_GetTrackMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    const int trackID = lua_utility::int_arg(L, 2);
    return item_table(L, [&](items& out) { out = ko_api::mediaItem::GetTrackMediaItemList(project, trackID); });
}

int l_GetSelectedTrackMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    const int selectedTrackID = lua_utility::int_arg(L, 2);
    return item_table(
        L, [&](items& out) { out = ko_api::mediaItem::GetSelectedTrackMediaItemList(project, selectedTrackID); });
}

int l_SelectMediaItems(lua_State* L) {
    const bool isSelected = lua_utility::true_arg(L, 2);
    items* list = lua_utility::box<items>(L);
    try {
        *list = lua_utility::get_arg_array<MediaItem*>(L, 1);
        ko_api::mediaItem::SelectMediaItems(*list, isSelected);
    } catch (...) {
    }
    return 0;
}

int l_InsertMediaItems(lua_State* L) {
    auto* track = static_cast<MediaTrack*>(lua_utility::pointer_arg(L, 1));
    const double startPos = lua_utility::number_arg(L, 3);
    const double interval = lua_utility::number_arg(L, 4);
    const int timeUnitType = lua_utility::int_arg(L, 5);
    auto* paths = lua_utility::box<std::vector<std::string>>(L);
    return item_table(L, [&](items& out) {
        *paths = lua_utility::get_arg_array<std::string>(L, 2);
        out = ko_api::mediaItem::InsertMediaItems(track, *paths, startPos, interval, timeUnitType);
    });
}

// An item's peak envelope: an array of {Time=, MaxPeak=, MinPeak=} tables,
// one per millisecond; an empty table on failure.
int l_GetMediaItemPeakList(lua_State* L) {
    auto* item = static_cast<MediaItem*>(lua_utility::pointer_arg(L, 1));
    auto* list = lua_utility::box<std::vector<ko_object::ko_Peak>>(L);
    try {
        ko_api::mediaItem::GetMediaItemPeakList(item, *list);
    } catch (...) {
        list->clear();
    }
    const int n = list->size() > static_cast<size_t>(INT_MAX) ? 0 : static_cast<int>(list->size());
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        (*list)[static_cast<size_t>(i)].pushvalue(L);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

// The code the last KO_ call left, read through the companion: 0 after a
// success, and always 0 without the companion.
int l_GetErrorCode(lua_State* L) {
    int code = 0;
    try {
        code = Bridge_IF::get_errorCode();
    } catch (...) {
    }
    lua_pushinteger(L, code);
    return 1;
}

const luaL_Reg reg[] = {
    {"KO_GetMediaItemList", l_GetMediaItemList},
    {"KO_GetSelectedMediaItemList", l_GetSelectedMediaItemList},
    {"KO_GetTrackMediaItemList", l_GetTrackMediaItemList},
    {"KO_GetSelectedTrackMediaItemList", l_GetSelectedTrackMediaItemList},
    {"KO_SelectMediaItems", l_SelectMediaItems},
    {"KO_InsertMediaItems", l_InsertMediaItems},
    {"KO_GetMediaItemPeakList", l_GetMediaItemPeakList},
    {"KO_GetErrorCode", l_GetErrorCode},
    {nullptr, nullptr},
};

// Sets every function of reg into the table on top of the stack.
void set_functions(lua_State* L) {
    for (const luaL_Reg* r = reg; r->name != nullptr; ++r) {
        lua_pushcfunction(L, r->func);
        lua_setfield(L, -2, r->name);
    }
}

}  // namespace KO_ORCHID

// The module's entry. Outside REAPER, where there is no `reaper` table, the
// module table itself is the result.
extern "C" KO_EXPORT int luaopen_reaper_KORVANE_ORCHID(lua_State* L) {
    lua_newtable(L);
    KO_ORCHID::set_functions(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "KO_ORCHID");
    if (lua_getglobal(L, "reaper") != LUA_TTABLE) {
        lua_pop(L, 1);
        return 1;
    }
    KO_ORCHID::set_functions(L);
    return 1;
}
