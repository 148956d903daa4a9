// The ReaScript runner's parts: the `reaper` table (marshal.cpp), the `sim`
// table (sim_table.cpp) and running a script, Lua or Python (script.cpp);
// main.cpp reads the options and sets up the home, the host and the extension.
#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>

namespace ko_runner {

// What the run tells the script about itself.
struct Session {
    std::string companion;  // where the extension looks for its companion; empty without one
    std::string tmpdir;     // a directory for the script's files
    std::string resource;   // what GetResourcePath answers: holds UserPlugins with the extension installed
    std::string extension;  // the extension as installed under UserPlugins
    const char* generation = "7.x";
    std::string app_version;  // what GetAppVersion answers when the extension loads
};

// The memory of the script's Lua state: every block Lua asks for is counted,
// and while a limit is set, a request that would take the total above it is
// refused the way Lua expects (null), which the script meets as a memory
// error. The state's allocator is script_alloc, with this as its user data.
struct LuaMemory {
    std::size_t used = 0;
    std::size_t limit = 0;  // none when 0
};
void* script_alloc(void* ud, void* block, std::size_t old_size, std::size_t new_size);
// The counted memory of a state made with script_alloc; null for another.
LuaMemory* memory_of(lua_State* L);

// reaper.*: the host's functions, then everything the extension registered.
void open_reaper(lua_State* L);

// What to add to the error a script died of when it called a name `reaper`
// does not hold: one line saying whether the name is a REAPER function the
// test host does not model or comes from the extension's Lua module, which
// the script did not require. The module's list functions the extension also
// registers answer nothing to Lua (it cannot pass them a list): a script
// that dies, of another error, after calling one without the module is
// told the same. Empty otherwise.
std::string missing_function_note(lua_State* L, const char* message);

// A handle argument: light userdata, or nil / 0 for none.
void* handle_arg(lua_State* L, int arg);

// sim.*: what only the test host has.
void open_sim(lua_State* L, const Session& session);

// Runs a Lua script with argv[first..argc-1] as its arg table; true when it
// ended without an error.
bool run_script(const std::string& script, const Session& session, int argc, char** argv, int first);

// Exit status of a script that called sim.skip: what this test host cannot
// do, as CTest's SKIP_RETURN_CODE; and why, once it did.
inline constexpr int k_skipped = 77;
const std::string& skip_reason();

// The runner's own Lua functions, as rows of a Markdown table, and how many
// there are: APIExists, defer, runloop, atexit, get_action_context.
const char* lua_only_functions();
inline constexpr int k_lua_only_count = 5;
// The Lua registry field holding how many cycles deferred functions may run.
inline constexpr const char* k_defer_limit = "ko.defer_limit";
inline constexpr int k_default_defer_limit = 100000;

// Whether a script is Python (.py) rather than Lua.
bool is_python_script(const std::string& script);

// Runs a Python script in a python3 process of its own (KO_PYTHON names
// another interpreter), with argv[first..argc-1] as its sys.argv. The process
// imports sim/python/reaper_python.py, which starts the test host and loads
// the extension from session.extension; this process loads neither. The
// process's exit status (0; 1 after an exception; n after sys.exit(n)), or
// minus the signal that ended it.
int run_python_script(const std::string& script, const Session& session, int argc, char** argv, int first);

}  // namespace ko_runner
