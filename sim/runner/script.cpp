// Running one script: a Lua state with REAPER's libraries, the `reaper` and
// `sim` tables, require() finding Lua modules beside the script, and `arg`.
// As in REAPER, native modules are found where the script says:
// reaper.GetResourcePath() .. "/UserPlugins/?.so" holds the extension.
#include <cstdio>
#include <filesystem>

#include "sim/runner/runner.h"

namespace fs = std::filesystem;

namespace ko_runner {

namespace {

int traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : "(error object is not a string)", 1);
    return 1;
}

// REAPER's folder of user files, where UserPlugins is.
int get_resource_path(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    return 1;
}

void set_search_paths(lua_State* L, const std::string& script) {
    lua_getglobal(L, "package");
    const std::string dir = fs::absolute(fs::path(script)).parent_path().string();
    lua_getfield(L, -1, "path");
    const std::string lua_path = dir + "/?.lua;" + lua_tostring(L, -1);
    lua_pop(L, 1);
    lua_pushstring(L, lua_path.c_str());
    lua_setfield(L, -2, "path");
    lua_pop(L, 1);
}

}  // namespace

bool run_script(const std::string& script, const Session& session, int argc, char** argv, int first) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    open_reaper(L);
    open_sim(L, session);
    set_search_paths(L, script);
    lua_getglobal(L, "reaper");
    lua_pushstring(L, session.resource.c_str());
    lua_pushcclosure(L, get_resource_path, 1);
    lua_setfield(L, -2, "GetResourcePath");
    lua_pop(L, 1);
    lua_newtable(L);
    for (int a = first; a < argc; ++a) {
        lua_pushstring(L, argv[a]);
        lua_rawseti(L, -2, a - first);
    }
    lua_setglobal(L, "arg");

    lua_pushcfunction(L, traceback);
    int status = luaL_loadfile(L, script.c_str());
    if (status == LUA_OK) status = lua_pcall(L, 0, 0, -2);
    if (status != LUA_OK) std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
    lua_close(L);
    return status == LUA_OK;
}

}  // namespace ko_runner
