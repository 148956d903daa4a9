// Running one script. Lua: a Lua state with REAPER's libraries, the `reaper`
// and `sim` tables, require() finding Lua modules beside the script, and
// `arg`. As in REAPER, native modules are found where the script says:
// reaper.GetResourcePath() .. "/UserPlugins/?.so" holds the extension.
// Python: a python3 process running sim/python/run_script.py, told by
// environment variables where the test host, the installed extension and
// companion, the resource folder and the scratch directory are.
#include <stdlib.h>
#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "sim/runner/runner.h"
#include "sim/runner/system.h"

namespace fs = std::filesystem;

namespace ko_runner {

void* script_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size) {
    auto* memory = static_cast<LuaMemory*>(ud);
    const std::size_t held = block != nullptr ? old_size : 0;  // without a block, old_size names a kind
    if (new_size == 0) {
        std::free(block);
        memory->used -= held;
        return nullptr;
    }
    if (memory->limit != 0 && new_size > held &&
        new_size - held > memory->limit - std::min(memory->used, memory->limit)) {
        return nullptr;
    }
    void* grown = std::realloc(block, new_size);
    if (grown == nullptr) return nullptr;
    memory->used = memory->used - held + new_size;
    return grown;
}

LuaMemory* memory_of(lua_State* L) {
    void* ud = nullptr;
    return lua_getallocf(L, &ud) == &script_alloc ? static_cast<LuaMemory*>(ud) : nullptr;
}

namespace {

// The runner's own work between the script's calls, and its reports of the
// script's errors, are not the script's: they run free of its memory limit,
// so that a script that leaves a limit set ends as it would without one.
// (Plain calls rather than a guard object: Lua's errors jump over C++ frames.)
std::size_t lift_limit(lua_State* L) {
    LuaMemory* memory = memory_of(L);
    return memory != nullptr ? std::exchange(memory->limit, 0) : 0;
}
void restore_limit(lua_State* L, std::size_t limit) {
    if (LuaMemory* memory = memory_of(L)) memory->limit = limit;
}

int traceback(lua_State* L) {
    const std::size_t limit = lift_limit(L);
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : "(error object is not a string)", 1);
    restore_limit(L, limit);
    return 1;
}

// Prints the error a failed call left on the stack, and for a call of a
// name `reaper` does not hold, why it does not.
void report(lua_State* L) {
    const std::size_t limit = lift_limit(L);
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "%s\n", message != nullptr ? message : "(error object is not a string)");
    const std::string note = missing_function_note(L, message);
    if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
    restore_limit(L, limit);
}

// An error outside every protected call: said, and then Lua aborts.
int panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n",
                 message != nullptr ? message : "error object is not a string");
    return 0;
}

#if LUA_VERSION_NUM >= 504
// warn(): off until a script sends "@on", as in the stand-alone Lua; pieces
// of one warning arrive with tocont set on all but the last.
struct Warnings {
    bool on = false;
    bool continued = false;
};

void warning(void* ud, const char* message, int tocont) {
    auto* w = static_cast<Warnings*>(ud);
    if (!w->continued && tocont == 0 && message[0] == '@') {  // a control message
        if (std::strcmp(message, "@on") == 0) w->on = true;
        if (std::strcmp(message, "@off") == 0) w->on = false;
        return;
    }
    if (w->on) {
        if (!w->continued) std::fputs("Lua warning: ", stderr);
        std::fputs(message, stderr);
        if (tocont == 0) std::fputc('\n', stderr);
    }
    w->continued = tocont != 0;
}
#endif

// Where the runner keeps what the script deferred and what it wants run at
// its end, in the Lua registry.
constexpr const char* k_deferred = "ko.deferred";
constexpr const char* k_at_exit = "ko.atexit";
constexpr int k_command_id = 55001;  // what REAPER might give a script in the action list

void append_function(lua_State* L, const char* list) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_getfield(L, LUA_REGISTRYINDEX, list);
    lua_pushvalue(L, 1);
    lua_rawseti(L, -2, lua_Integer(lua_rawlen(L, -2)) + 1);
    lua_pop(L, 1);
}

// reaper.defer(f), reaper.runloop(f): f runs once on the next cycle.
int defer(lua_State* L) {
    append_function(L, k_deferred);
    lua_pushboolean(L, 1);
    return 1;
}

// reaper.atexit(f): f runs when the script ends.
int at_exit(lua_State* L) {
    append_function(L, k_at_exit);
    lua_pushboolean(L, 1);
    return 1;
}

// is_new_value, filename, sectionID, cmdID, mode, resolution, val: a script
// run from the main section of the action list.
int get_action_context(lua_State* L) {
    lua_pushboolean(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushinteger(L, 0);
    lua_pushinteger(L, k_command_id);
    lua_pushinteger(L, -1);
    lua_pushinteger(L, -1);
    lua_pushinteger(L, -1);
    return 7;
}

// reaper.APIExists(name): whether the reaper table holds that function.
int api_exists(lua_State* L) {
    lua_getglobal(L, "reaper");
    lua_pushvalue(L, 1);
    lua_rawget(L, -2);
    lua_pushboolean(L, lua_isfunction(L, -1));
    return 1;
}

// The functions of a registry list, in order; false after the first error,
// which is printed.
bool run_list(lua_State* L, const char* list) {
    lua_getfield(L, LUA_REGISTRYINDEX, list);
    const int functions = lua_gettop(L);
    const std::size_t limit = lift_limit(L);
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, list);  // what they add goes to the next cycle
    restore_limit(L, limit);
    const lua_Integer n = lua_Integer(lua_rawlen(L, functions));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_pushcfunction(L, traceback);
        lua_rawgeti(L, functions, i);
        if (lua_pcall(L, 0, 0, -2) != LUA_OK) {
            report(L);
            lua_settop(L, functions - 1);
            return false;
        }
        lua_pop(L, 1);
    }
    lua_settop(L, functions - 1);
    return true;
}

lua_Integer pending(lua_State* L, const char* list) {
    lua_getfield(L, LUA_REGISTRYINDEX, list);
    const lua_Integer n = lua_Integer(lua_rawlen(L, -1));
    lua_pop(L, 1);
    return n;
}

// The deferred functions, cycle after cycle, until none re-defers; then the
// atexit functions. A script still deferring after the cycle limit ends.
bool run_to_completion(lua_State* L, bool ok) {
    lua_getfield(L, LUA_REGISTRYINDEX, k_defer_limit);
    const lua_Integer limit = lua_tointeger(L, -1);
    lua_pop(L, 1);
    for (lua_Integer cycle = 0; ok && pending(L, k_deferred) > 0; ++cycle) {
        if (cycle == limit) {
            std::fprintf(stderr,
                         "the script still defers after %lld cycles: the test host ends it (sim.defer_limit(n) "
                         "allows more)\n",
                         static_cast<long long>(limit));
            ok = false;
            break;
        }
        ok = run_list(L, k_deferred);
    }
    return run_list(L, k_at_exit) && ok;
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

const char* lua_only_functions() {
    return "| `APIExists(name)` | whether `reaper` holds that function |\n"
           "| `defer(f)`, `runloop(f)` | f runs once on the next cycle; the runner runs cycles until no function "
           "re-defers, and ends a script still deferring after 100000 cycles (`sim.defer_limit(n)`) with an error |\n"
           "| `atexit(f)` | f runs when the script ends, after the deferred functions |\n"
           "| `get_action_context()` | true, the script's full path, section 0, command id 55001, mode, "
           "resolution and val -1 |\n";
}

bool run_script(const std::string& script, const Session& session, int argc, char** argv, int first) {
    LuaMemory memory;
    lua_State* L = lua_newstate(script_alloc, &memory);
    if (L == nullptr) {
        std::fprintf(stderr, "cannot make a Lua state\n");
        return false;
    }
    lua_atpanic(L, panic);
#if LUA_VERSION_NUM >= 504
    Warnings warnings;
    lua_setwarnf(L, warning, &warnings);
#endif
    luaL_openlibs(L);
    open_reaper(L);
    open_sim(L, session);
    set_search_paths(L, script);
    lua_getglobal(L, "reaper");
    lua_pushcfunction(L, defer);
    lua_setfield(L, -2, "defer");
    lua_pushcfunction(L, defer);
    lua_setfield(L, -2, "runloop");
    lua_pushcfunction(L, at_exit);
    lua_setfield(L, -2, "atexit");
    lua_pushstring(L, fs::absolute(fs::path(script)).lexically_normal().string().c_str());
    lua_pushcclosure(L, get_action_context, 1);
    lua_setfield(L, -2, "get_action_context");
    lua_pushcfunction(L, api_exists);
    lua_setfield(L, -2, "APIExists");
    lua_pop(L, 1);
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, k_deferred);
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, k_at_exit);
    lua_pushinteger(L, k_default_defer_limit);
    lua_setfield(L, LUA_REGISTRYINDEX, k_defer_limit);
    lua_newtable(L);
    for (int a = first; a < argc; ++a) {
        lua_pushstring(L, argv[a]);
        lua_rawseti(L, -2, a - first);
    }
    lua_setglobal(L, "arg");

    lua_pushcfunction(L, traceback);
    int status = luaL_loadfile(L, script.c_str());
    if (status == LUA_OK) status = lua_pcall(L, 0, 0, -2);
    if (status != LUA_OK) report(L);
    lua_settop(L, 0);
    const bool ok = run_to_completion(L, status == LUA_OK);
    lift_limit(L);  // closing, finalizers included, is the runner's
    lua_close(L);
    return ok;
}

bool is_python_script(const std::string& script) {
    return fs::path(script).extension() == ".py";
}

#if defined(_WIN32)
int run_python_script(const std::string&, const Session&, int, char**, int) {
    std::fprintf(stderr, "ko_reascript: the Windows test host runs Lua scripts only; run Python scripts on Linux\n");
    return 1;
}
#else
int run_python_script(const std::string& script, const Session& session, int argc, char** argv, int first) {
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
    setenv("KO_REASCRIPT_APP_VERSION", session.app_version.c_str(), 1);

    const char* chosen = getenv("KO_PYTHON");
    std::vector<std::string> words = {chosen != nullptr && *chosen ? chosen : "python3", dir + "/run_script.py",
                                      script};
    for (int a = first + 1; a < argc; ++a) words.emplace_back(argv[a]);
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);

    std::fflush(nullptr);
    system::hold_signals(true);
    const pid_t pid = fork();
    if (pid == 0) {
        system::hold_signals(false);
        execvp(args[0], args.data());
        std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    if (pid > 0) system::forward_signals_to(pid);
    system::hold_signals(false);
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            system::forward_signals_to(0);
            return 1;
        }
    }
    system::forward_signals_to(0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (signal == SIGINT || signal == SIGTERM || signal == SIGHUP || signal == SIGPIPE || signal == SIGKILL) {
        return -signal;
    }
    std::fprintf(stderr, "ko_reascript: the Python script's process ended by signal %d\n", signal);
    return 1;
}
#endif

}  // namespace ko_runner
