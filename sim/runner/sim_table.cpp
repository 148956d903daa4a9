// The `sim` table: what only the test host has (the companion's error code,
// project tabs, frame rates, transport, faults, observations, tone files,
// the application's version), and the script's Lua memory limit.
#include <cstring>
#include <string>

#include "sim/reaper_sim.h"
#include "sim/runner/runner.h"
#include "sim/runner/system.h"

namespace ko_runner {

namespace {

std::string g_companion;  // where the extension looks for its companion

int push_handle(lua_State* L, void* p) {
    if (p != nullptr) {
        lua_pushlightuserdata(L, p);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

int sim_error_code(lua_State* L) {
    void* companion = system::loaded_library(g_companion);
    int code = 0;
    if (companion != nullptr) {
        void* getter = system::library_function(companion, "GetErrorCode");
        int (*get)() = nullptr;
        std::memcpy(&get, &getter, sizeof get);
        if (get != nullptr) code = get();
        system::release_library(companion);
    }
    lua_pushinteger(L, code);
    return 1;
}

int sim_update_count(lua_State* L) {
    lua_pushinteger(L, sim_update_arrange_count());
    return 1;
}
int sim_reset_l(lua_State*) {
    sim_reset(0);
    return 0;
}
int sim_refuse_param_l(lua_State* L) {
    sim_refuse_param(luaL_checkstring(L, 1), lua_toboolean(L, 2));
    return 0;
}
int sim_refuse_delete_l(lua_State* L) {
    sim_refuse_delete(lua_toboolean(L, 1));
    return 0;
}
int sim_refuse_move_l(lua_State* L) {
    sim_refuse_move(lua_toboolean(L, 1));
    return 0;
}
int sim_refuse_peaks_l(lua_State* L) {
    sim_refuse_peaks(lua_toboolean(L, 1));
    return 0;
}
// sim.force_take_value(take, name, value): true when stored past the setter.
int sim_force_take_value_l(lua_State* L) {
    lua_pushboolean(L, sim_force_take_value(static_cast<MediaItem_Take*>(handle_arg(L, 1)), luaL_checkstring(L, 2),
                                            luaL_checknumber(L, 3)));
    return 1;
}
int sim_null_take_names_l(lua_State* L) {
    sim_null_take_names(lua_toboolean(L, 1));
    return 0;
}
int sim_add_project_l(lua_State* L) {
    return push_handle(L, sim_project_add());
}
int sim_close_project_l(lua_State* L) {
    lua_pushboolean(L, sim_project_close(static_cast<ReaProject*>(handle_arg(L, 1))));
    return 1;
}
int sim_activate_project_l(lua_State* L) {
    lua_pushboolean(L, sim_project_activate(static_cast<ReaProject*>(handle_arg(L, 1))));
    return 1;
}
int sim_active_project_l(lua_State* L) {
    return push_handle(L, sim_project_active());
}
int sim_set_frame_rate_l(lua_State* L) {
    lua_pushboolean(L, sim_set_frame_rate(static_cast<ReaProject*>(handle_arg(L, 1)), luaL_checknumber(L, 2)));
    return 1;
}
int sim_set_transport_l(lua_State* L) {
    lua_pushboolean(L, sim_set_transport(int(luaL_checkinteger(L, 1)), luaL_optnumber(L, 2, 0.0)));
    return 1;
}
int sim_insert_moves_cursor_l(lua_State* L) {
    sim_set_insert_moves_cursor(lua_toboolean(L, 1));
    return 0;
}
int sim_write_tone_l(lua_State* L) {
    const int ok = sim_write_tone(luaL_checkstring(L, 1), luaL_optstring(L, 2, "wav"),
                                  int(luaL_optinteger(L, 3, 44100)), int(luaL_optinteger(L, 4, 2)),
                                  luaL_optnumber(L, 5, 1.0), luaL_optnumber(L, 6, 440.0), luaL_optnumber(L, 7, 0.5));
    lua_pushboolean(L, ok);
    if (ok) return 1;
    lua_pushstring(L, sim_write_tone_error());  // why, as assert() shows it
    return 2;
}
// sim.tone_formats(): { wav = true, ... }, what write_tone writes here.
int sim_tone_formats_l(lua_State* L) {
    lua_newtable(L);
    const std::string formats = sim_tone_formats();
    for (std::size_t start = 0; start <= formats.size();) {
        std::size_t end = formats.find(',', start);
        if (end == std::string::npos) end = formats.size();
        lua_pushboolean(L, 1);
        lua_setfield(L, -2, formats.substr(start, end - start).c_str());
        start = end + 1;
    }
    return 1;
}
std::string g_skip_reason;
// sim.skip(reason): ends the script as skipped, for what this host cannot do.
int sim_skip_l(lua_State* L) {
    g_skip_reason = luaL_optstring(L, 1, "");
    if (g_skip_reason.empty()) g_skip_reason = "(no reason given)";
    return luaL_error(L, "skipped: %s", g_skip_reason.c_str());
}
int sim_delete_log_l(lua_State* L) {
    lua_newtable(L);
    const int n = sim_delete_log_count();
    for (int i = 0; i < n; ++i) {
        lua_pushinteger(L, sim_delete_log_index(i));
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}
int sim_live_sources_l(lua_State* L) {
    lua_pushinteger(L, sim_live_sources());
    return 1;
}
int sim_refuse_project_switch_l(lua_State* L) {
    sim_refuse_project_switch(lua_toboolean(L, 1));
    return 0;
}
int sim_placeholder_sources_l(lua_State* L) {
    sim_placeholder_sources(lua_toboolean(L, 1));
    return 0;
}
int sim_digest_l(lua_State* L) {
    lua_pushstring(L, sim_digest());
    return 1;
}
int sim_nonfinite_count_l(lua_State* L) {
    lua_pushinteger(L, sim_nonfinite_count());
    return 1;
}
int sim_register_count_l(lua_State* L) {
    lua_pushinteger(L, sim_register_log_count());
    return 1;
}

int sim_set_tempo_l(lua_State* L) {
    lua_pushboolean(L, sim_set_tempo(static_cast<ReaProject*>(handle_arg(L, 1)), luaL_checknumber(L, 2)));
    return 1;
}
// sim.reply_user_inputs(csv), sim.reply_file_name(path): the next reply; nil
// or false cancels. sim.reply_message_box(answer).
int sim_reply_user_inputs_l(lua_State* L) {
    sim_queue_user_inputs(lua_toboolean(L, 1), lua_isstring(L, 1) ? lua_tostring(L, 1) : "");
    return 0;
}
int sim_reply_file_name_l(lua_State* L) {
    sim_queue_file_name(lua_toboolean(L, 1), lua_isstring(L, 1) ? lua_tostring(L, 1) : "");
    return 0;
}
int sim_reply_message_box_l(lua_State* L) {
    sim_queue_message_box(int(luaL_checkinteger(L, 1)));
    return 0;
}
int sim_pending_replies_l(lua_State* L) {
    lua_pushinteger(L, sim_pending_replies());
    return 1;
}
// sim.tooltip(): the tooltip a script shows ("" for none), its x and y.
int sim_tooltip_l(lua_State* L) {
    int x = 0, y = 0;
    lua_pushstring(L, sim_tooltip(&x, &y));
    lua_pushinteger(L, x);
    lua_pushinteger(L, y);
    return 3;
}
// sim.set_mouse_position(x, y): what GetMousePosition answers from now on.
int sim_set_mouse_position_l(lua_State* L) {
    sim_set_mouse_position(int(luaL_checkinteger(L, 1)), int(luaL_checkinteger(L, 2)));
    return 0;
}
// sim.add_fx(track_or_take, name, params, input): an effect at the end of the
// chain (the record input FX when input is true), answering its index, or -1
// for a dead owner or an empty name. Each of params is a name (value 0 in 0 to
// 1) or { name, value, min, max }.
int sim_add_fx_l(lua_State* L) {
    void* owner = handle_arg(L, 1);
    const char* name = luaL_checkstring(L, 2);
    if (!lua_isnoneornil(L, 3)) luaL_checktype(L, 3, LUA_TTABLE);
    const int fx = sim_add_fx(owner, name, lua_toboolean(L, 4));
    if (fx >= 0 && lua_istable(L, 3)) {
        const int address = lua_toboolean(L, 4) ? fx + 0x1000000 : fx;
        const lua_Integer n = luaL_len(L, 3);
        for (lua_Integer i = 1; i <= n; ++i) {
            lua_geti(L, 3, i);
            int added = -1;
            if (lua_type(L, -1) == LUA_TSTRING) {
                added = sim_add_fx_param(owner, address, lua_tostring(L, -1), 0.0, 0.0, 1.0);
            } else if (lua_istable(L, -1)) {
                lua_geti(L, -1, 1);
                lua_geti(L, -2, 2);
                lua_geti(L, -3, 3);
                lua_geti(L, -4, 4);
                const char* param = luaL_checkstring(L, -4);
                added = sim_add_fx_param(owner, address, param, luaL_optnumber(L, -3, 0.0), luaL_optnumber(L, -2, 0.0),
                                         luaL_optnumber(L, -1, 1.0));
                lua_pop(L, 4);
            }
            lua_pop(L, 1);
            if (added < 0) {
                return luaL_error(L, "sim.add_fx: parameter %d is a name or { name, value, min, max } with min <= max",
                                  int(i));
            }
        }
    }
    lua_pushinteger(L, fx);
    return 1;
}
int sim_capture_console_l(lua_State* L) {
    sim_capture_console(lua_toboolean(L, 1));
    return 0;
}
int sim_console_l(lua_State* L) {
    lua_pushstring(L, sim_console());
    return 1;
}
// sim.undo_points(): { {description = ..., flags = ...}, ... } in order.
int sim_undo_points_l(lua_State* L) {
    const int n = sim_undo_count();
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        lua_createtable(L, 0, 2);
        lua_pushstring(L, sim_undo_description(i));
        lua_setfield(L, -2, "description");
        lua_pushinteger(L, sim_undo_flags(i));
        lua_setfield(L, -2, "flags");
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}
int sim_undo_depth_l(lua_State* L) {
    lua_pushinteger(L, sim_undo_depth());
    return 1;
}
int sim_prevent_refresh_count_l(lua_State* L) {
    lua_pushinteger(L, sim_prevent_refresh_count());
    return 1;
}
// sim.defer_limit(n): how many cycles deferred functions may run.
int sim_defer_limit_l(lua_State* L) {
    lua_pushinteger(L, luaL_checkinteger(L, 1));
    lua_setfield(L, LUA_REGISTRYINDEX, k_defer_limit);
    return 0;
}

// sim.lua_memory_limit(bytes): the script's Lua state gets no memory beyond
// bytes in all (what it holds already counts); nil or 0 lifts the limit.
int sim_lua_memory_limit_l(lua_State* L) {
    LuaMemory* memory = memory_of(L);
    if (memory == nullptr) return luaL_error(L, "sim.lua_memory_limit: this Lua state's memory is not counted");
    const lua_Integer bytes = luaL_optinteger(L, 1, 0);
    luaL_argcheck(L, bytes >= 0, 1, "bytes: 0 or more");
    memory->limit = static_cast<std::size_t>(bytes);
    return 0;
}

// sim.set_app_version(text): what GetAppVersion answers from now on.
int sim_set_app_version_l(lua_State* L) {
    sim_set_app_version(luaL_checkstring(L, 1));
    return 0;
}

// sim.definition(name): return type, parameter types, parameter names and
// help of a registered function, or nothing.
int sim_definition_l(lua_State* L) {
    const std::string key = std::string("APIdef_") + luaL_checkstring(L, 1);
    const char* def = static_cast<const char*>(sim_registered(key.c_str()));
    if (def == nullptr) return 0;
    for (int field = 0; field < 4; ++field) {
        lua_pushstring(L, def);
        def += std::strlen(def) + 1;
    }
    return 4;
}

}  // namespace

const std::string& skip_reason() {
    return g_skip_reason;
}

void open_sim(lua_State* L, const Session& session) {
    g_companion = session.companion;
    static const luaL_Reg functions[] = {
        {"error_code", sim_error_code},
        {"update_count", sim_update_count},
        {"reset", sim_reset_l},
        {"refuse_param", sim_refuse_param_l},
        {"refuse_delete", sim_refuse_delete_l},
        {"refuse_move", sim_refuse_move_l},
        {"refuse_peaks", sim_refuse_peaks_l},
        {"null_take_names", sim_null_take_names_l},
        {"force_take_value", sim_force_take_value_l},
        {"add_project", sim_add_project_l},
        {"close_project", sim_close_project_l},
        {"activate_project", sim_activate_project_l},
        {"active_project", sim_active_project_l},
        {"set_frame_rate", sim_set_frame_rate_l},
        {"set_transport", sim_set_transport_l},
        {"insert_moves_cursor", sim_insert_moves_cursor_l},
        {"write_tone", sim_write_tone_l},
        {"tone_formats", sim_tone_formats_l},
        {"skip", sim_skip_l},
        {"delete_log", sim_delete_log_l},
        {"live_sources", sim_live_sources_l},
        {"register_count", sim_register_count_l},
        {"refuse_project_switch", sim_refuse_project_switch_l},
        {"placeholder_sources", sim_placeholder_sources_l},
        {"digest", sim_digest_l},
        {"nonfinite_count", sim_nonfinite_count_l},
        {"definition", sim_definition_l},
        {"set_tempo", sim_set_tempo_l},
        {"reply_user_inputs", sim_reply_user_inputs_l},
        {"reply_file_name", sim_reply_file_name_l},
        {"reply_message_box", sim_reply_message_box_l},
        {"pending_replies", sim_pending_replies_l},
        {"capture_console", sim_capture_console_l},
        {"console", sim_console_l},
        {"undo_points", sim_undo_points_l},
        {"undo_depth", sim_undo_depth_l},
        {"prevent_refresh_count", sim_prevent_refresh_count_l},
        {"defer_limit", sim_defer_limit_l},
        {"lua_memory_limit", sim_lua_memory_limit_l},
        {"set_app_version", sim_set_app_version_l},
        {"set_mouse_position", sim_set_mouse_position_l},
        {"tooltip", sim_tooltip_l},
        {"add_fx", sim_add_fx_l},
        {nullptr, nullptr},
    };
    luaL_newlib(L, functions);
    lua_pushstring(L, session.tmpdir.c_str());
    lua_setfield(L, -2, "tmpdir");
    lua_pushboolean(L, !session.companion.empty());
    lua_setfield(L, -2, "companion");
    lua_pushstring(L, session.generation);
    lua_setfield(L, -2, "generation");
    lua_setglobal(L, "sim");
}

}  // namespace ko_runner
