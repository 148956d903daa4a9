// The ReaScript runner's parts: the `reaper` table (marshal.cpp), the `sim`
// table (sim_table.cpp) and running a script (script.cpp); main.cpp reads the
// options and sets up the host and the extension.
#pragma once

#include <lua.hpp>

#include <string>

namespace ko_runner {

// What the run tells the script about itself.
struct Session {
    std::string companion;  // where the extension looks for its companion; empty without one
    std::string tmpdir;     // a directory for the script's files
    std::string resource;   // what GetResourcePath answers: holds UserPlugins with the extension installed
    const char* generation = "7.x";
};

// reaper.*: the host's functions, then everything the extension registered.
void open_reaper(lua_State* L);

// A handle argument: light userdata, or nil / 0 for none.
void* handle_arg(lua_State* L, int arg);

// sim.*: what only the test host has.
void open_sim(lua_State* L, const Session& session);

// Runs a Lua script with argv[first..argc-1] as its arg table; true when it
// ended without an error.
bool run_script(const std::string& script, const Session& session, int argc, char** argv, int first);

}  // namespace ko_runner
