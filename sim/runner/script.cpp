// Running one script: a Lua state with REAPER's libraries, the `reaper` and
// `sim` tables, require() finding modules beside the script and the
// extension's Lua module beside the extension, and `arg`.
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

// libreaper_KORVANE_ORCHID_for_7.x.so -> <dir>/lib?_for_7.x.so
std::string lua_pattern_dir(const std::string& extension) {
    const fs::path path(extension);
    std::string file = path.filename().string();
    const std::string module = "reaper_KORVANE_ORCHID";
    const size_t at = file.find(module);
    if (at != std::string::npos) file.replace(at, module.size(), "?");
    return (path.parent_path() / file).string();
}

void set_search_paths(lua_State* L, const std::string& script, const std::string& extension) {
    lua_getglobal(L, "package");
    const std::string dir = fs::absolute(fs::path(script)).parent_path().string();
    lua_getfield(L, -1, "path");
    const std::string lua_path = dir + "/?.lua;" + lua_tostring(L, -1);
    lua_pop(L, 1);
    lua_pushstring(L, lua_path.c_str());
    lua_setfield(L, -2, "path");
    lua_pushstring(L, lua_pattern_dir(extension).c_str());
    lua_setfield(L, -2, "cpath");
    lua_pop(L, 1);
}

}  // namespace

bool run_script(const std::string& script, const std::string& extension, const Session& session, int argc, char** argv,
                int first) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    open_reaper(L);
    open_sim(L, session);
    set_search_paths(L, script, extension);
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
