// Running one script. Lua: a Lua state with REAPER's libraries, the `reaper`
// and `sim` tables, require() finding Lua modules beside the script, and
// `arg`. As in REAPER, native modules are found where the script says:
// reaper.GetResourcePath() .. "/UserPlugins/?.so" holds the extension.
// Python: a python3 process running sim/python/run_script.py, told by
// environment variables where the test host, the installed extension and
// companion, the resource folder and the scratch directory are.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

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

bool is_python_script(const std::string& script) {
    return fs::path(script).extension() == ".py";
}

bool run_python_script(const std::string& script, const Session& session, int argc, char** argv, int first) {
    const std::string dir = KO_PYTHON_DIR;
    const char* python_path = getenv("PYTHONPATH");
    setenv("PYTHONPATH", (python_path != nullptr && *python_path ? dir + ":" + python_path : dir).c_str(), 1);
    setenv("PYTHONDONTWRITEBYTECODE", "1", 1);
    setenv("KO_REASCRIPT_SIM", KO_SIM, 1);
    setenv("KO_REASCRIPT_EXTENSION", session.extension.c_str(), 1);
    setenv("KO_REASCRIPT_COMPANION", session.companion.c_str(), 1);
    setenv("KO_REASCRIPT_RESOURCE", session.resource.c_str(), 1);
    setenv("KO_REASCRIPT_TMPDIR", session.tmpdir.c_str(), 1);
    setenv("KO_REASCRIPT_GENERATION", session.generation, 1);

    const char* chosen = getenv("KO_PYTHON");
    std::vector<std::string> words = {chosen != nullptr && *chosen ? chosen : "python3", dir + "/run_script.py",
                                      script};
    for (int a = first + 1; a < argc; ++a) words.emplace_back(argv[a]);
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        execvp(args[0], args.data());
        std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ko_runner
