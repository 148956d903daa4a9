// The native Lua module: the array-valued operations for Lua scripts, which
// REAPER's own marshalling of registered functions cannot serve. require()
// hands back REAPER's `reaper` table with the functions added; they are also
// in the global KO_ORCHID.
//
// Each function has two halves. The body reads its arguments (nothing there
// raises), runs the operation and builds its result table under protection
// (see lua_utility.h); its C++ values live and die inside it. The entry
// around it raises only what a script's own hook raised, and only after the
// body has returned. Lua running out of memory gives an empty table and
// code 1; no C++ exception leaves any of them.
#include <lua.hpp>

#include <string>
#include <vector>

#include "api/causes.h"
#include "api/media_item.h"
#include "api/peaks.h"
#include "base/error_codes.h"
#include "base/export.h"
#include "lua/lua_utility.h"
#include "lua/module.h"
#include "reaper/binding.h"
#include "support/bridge.h"

namespace KO_ORCHID {

namespace {

using items = std::vector<MediaItem*>;
using lua_utility::built;

// The REAPER generation this build's Lua belongs to.
constexpr int k_generation = LUA_VERSION_NUM >= 504 ? 7 : 6;

// A body answers how many results it leaves, and whether a script's hook
// raised while it built them (its error value then on top).
struct outcome {
    int results;
    bool raised;
};

template <outcome (*Body)(lua_State*)>
int entry(lua_State* L) {
    const outcome o = Body(L);
    if (o.raised) return lua_error(L);
    return o.results;
}

// A new table of the items, by position from 1; a null item leaves a hole.
// Run under protection: data is the item vector.
int build_items(lua_State* L) {
    const auto& list = *static_cast<const items*>(lua_touserdata(L, 1));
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

// One {Time=, MaxPeak=, MinPeak=} table per point, straight from the
// numbers. Run under protection: data is the points.
int build_peaks(lua_State* L) {
    const auto& points = *static_cast<const std::vector<ko_api::peaks::point>*>(lua_touserdata(L, 1));
    const int n = points.size() > static_cast<size_t>(INT_MAX) ? 0 : static_cast<int>(points.size());
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        const ko_api::peaks::point& p = points[static_cast<size_t>(i)];
        lua_createtable(L, 0, 3);
        lua_pushnumber(L, static_cast<lua_Number>(p.time));
        lua_setfield(L, -2, "Time");
        lua_pushnumber(L, static_cast<lua_Number>(p.max));
        lua_setfield(L, -2, "MaxPeak");
        lua_pushnumber(L, static_cast<lua_Number>(p.min));
        lua_setfield(L, -2, "MinPeak");
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

// Leaves the answer built from data; a memory failure leaves code 1.
outcome answer(lua_State* L, lua_CFunction builder, void* data) {
    const built b = lua_utility::protected_answer(L, builder, data);
    if (b == built::no_memory) ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    return {1, b == built::raised};
}

outcome item_answer(lua_State* L, items& list) {
    return answer(L, build_items, &list);
}

// Runs fill on an empty list and answers it; an empty list when the C++
// side throws.
template <class Fill>
outcome item_list(lua_State* L, Fill fill) {
    items list;
    try {
        fill(list);
    } catch (...) {
        list.clear();
    }
    return item_answer(L, list);
}

outcome GetMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    return item_list(L, [&](items& out) { out = ko_api::mediaItem::GetMediaItemList(project); });
}

outcome GetSelectedMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    return item_list(L, [&](items& out) { out = ko_api::mediaItem::GetSelectedMediaItemList(project); });
}

outcome GetTrackMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    const int trackID = lua_utility::int_arg(L, 2);
    return item_list(L, [&](items& out) { out = ko_api::mediaItem::GetTrackMediaItemList(project, trackID); });
}

outcome GetSelectedTrackMediaItemList(lua_State* L) {
    auto* project = static_cast<ReaProject*>(lua_utility::pointer_arg(L, 1));
    const int selectedTrackID = lua_utility::int_arg(L, 2);
    return item_list(
        L, [&](items& out) { out = ko_api::mediaItem::GetSelectedTrackMediaItemList(project, selectedTrackID); });
}

// A list argument that is not a table is refused: nothing is done.
bool list_given(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TTABLE) return true;
    ko_support::codes::set(ko_error::INVALID_LIST);
    return false;
}

outcome SelectMediaItems(lua_State* L) {
    if (!list_given(L, 1)) return {0, false};
    const bool isSelected = lua_utility::true_arg(L, 2);
    try {
        ko_api::mediaItem::SelectMediaItems(lua_utility::get_arg_array<MediaItem*>(L, 1), isSelected);
    } catch (...) {
        ko_support::codes::set(ko_error::UNEXPECTED_ERROR);
    }
    return {0, false};
}

outcome InsertMediaItems(lua_State* L) {
    auto* track = static_cast<MediaTrack*>(lua_utility::pointer_arg(L, 1));
    const double startPos = lua_utility::number_arg(L, 3);
    const double interval = lua_utility::number_arg(L, 4);
    const int timeUnitType = lua_utility::int_arg(L, 5);
    if (!list_given(L, 2)) {
        items none;
        return item_answer(L, none);
    }
    return item_list(L, [&](items& out) {
        out = ko_api::mediaItem::InsertMediaItems(track, lua_utility::get_arg_array<std::string>(L, 2), startPos,
                                                  interval, timeUnitType);
    });
}

// An item's peak envelope: an array of {Time=, MaxPeak=, MinPeak=} tables,
// one per millisecond; an empty table on failure.
outcome GetMediaItemPeakList(lua_State* L) {
    auto* item = static_cast<MediaItem*>(lua_utility::pointer_arg(L, 1));
    std::vector<ko_api::peaks::point> points;
    ko_api::peaks::item_points(item, points);  // a failure leaves its code and no points
    return answer(L, build_peaks, &points);
}

// The code the last KO_ call left, as the extension keeps it: 0 after a
// success, with or without the companion. Reading it does not clear it.
outcome GetErrorCode(lua_State* L) {
    int code = 0;
    try {
        code = ko_support::codes::last();
    } catch (...) {
    }
    lua_pushinteger(L, code);
    return {1, false};
}

}  // namespace

int l_GetMediaItemList(lua_State* L) {
    return entry<GetMediaItemList>(L);
}
int l_GetSelectedMediaItemList(lua_State* L) {
    return entry<GetSelectedMediaItemList>(L);
}
int l_GetTrackMediaItemList(lua_State* L) {
    return entry<GetTrackMediaItemList>(L);
}
int l_GetSelectedTrackMediaItemList(lua_State* L) {
    return entry<GetSelectedTrackMediaItemList>(L);
}
int l_SelectMediaItems(lua_State* L) {
    return entry<SelectMediaItems>(L);
}
int l_InsertMediaItems(lua_State* L) {
    return entry<InsertMediaItems>(L);
}
int l_GetMediaItemPeakList(lua_State* L) {
    return entry<GetMediaItemPeakList>(L);
}
int l_GetErrorCode(lua_State* L) {
    return entry<GetErrorCode>(L);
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

namespace {

// Whether the REAPER that loaded the extension runs this build's Lua. A
// REAPER that does not say is taken at its word that it does.
bool generation_fits() {
    const int major = ko_reaper::app_major_version();
    return major == 0 || (major >= 7) == (k_generation == 7);
}

// Says once, in REAPER's message box, which file fits this REAPER.
void tell_wrong_generation() {
    static bool told = false;
    if (told) return;
    told = true;
    const char* text = k_generation == 7
                           ? "This file of KORVANE_ORCHID is for REAPER 7 (Lua 5.4), and this REAPER is older.\n"
                             "Install libreaper_KORVANE_ORCHID_for_6.x in UserPlugins as reaper_KORVANE_ORCHID, "
                             "then restart REAPER. Its Lua module was not opened."
                           : "This file of KORVANE_ORCHID is for REAPER 6 (Lua 5.3), and this REAPER is 7 or later.\n"
                             "Install libreaper_KORVANE_ORCHID_for_7.x in UserPlugins as reaper_KORVANE_ORCHID, "
                             "then restart REAPER. Its Lua module was not opened.";
    try {
        ShowMessageBox(text, "KORVANE_ORCHID", 0);
    } catch (...) {
    }
}

}  // namespace

}  // namespace KO_ORCHID

// The module's entry. Outside REAPER, where there is no `reaper` table, the
// module table itself is the result. In a REAPER of the other generation,
// whose Lua this build cannot work with, the state is not touched at all.
extern "C" KO_EXPORT int luaopen_reaper_KORVANE_ORCHID(lua_State* L) {
    if (!KO_ORCHID::generation_fits()) {
        KO_ORCHID::tell_wrong_generation();
        return 0;
    }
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

using namespace ko_api::causes;

const std::vector<ko_registry::module_doc>& ko_lua::own_docs() {
    static const std::vector<ko_registry::module_doc> docs = {
        {"KO_GetMediaItemPeakList",
         "The item's peak envelope, one point per millisecond.",
         {{"item", "MediaItem", "the item (a handle)"}},
         {{"peaks", "KO_Peak[]",
           "{Time=, MaxPeak=, MinPeak=} per point: seconds from the item's start, levels in dB, never below -80 "
           "(an empty table after a failure)"}},
         {{ITEM_NOT_FOUND, "the handle is not a live item: deleted, or not an item at all"},
          {TAKE_NOT_FOUND, "the item has no active take (an empty item)"},
          {PEAKS_NOT_AVAILABLE,
           "the item is shorter than half a millisecond, or REAPER delivered no peaks for its take (no peak "
           "file yet, a source without audio)"},
          {PEAK_LIST_TOO_LONG, "the item is longer than one hour (3,600,000 points): nothing is read"},
          {UNEXPECTED_ERROR, k_no_memory}},
         "peaks = ko.peaks(item)"},
    };
    return docs;
}
