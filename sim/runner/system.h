// What the runner needs of the operating system, on Linux and on Windows
// (where it runs under Wine for the Windows deliverables' tests).
#pragma once

#include <filesystem>
#include <string>

namespace ko_runner::system {

// A new folder under $TMPDIR (else /tmp; on Windows %TEMP%) named
// prefix + something unique; empty with why in error when none could be made.
std::filesystem::path make_temp_folder(const char* prefix, std::string& error);

// An environment variable, set for this process and what it starts.
void set_env(const char* name, const std::string& value);

// A shared library loaded for the run, and a function of it; null and why.
void* open_library(const std::string& path, std::string& error);
void* library_function(void* library, const char* name);

// The library at path when this process has it loaded already, or null;
// what it answers is given back with release_library.
void* loaded_library(const std::string& path);
void release_library(void* library);

// The file at installed_as stands for the file at original so that a loader
// given either path opens the one the runner loaded: a link where links are
// at hand, else a copy (and then the runner loads the copy).
bool install(const std::filesystem::path& original, const std::filesystem::path& installed_as);

// The folder a signal that ends the run removes first (SIGINT, SIGTERM,
// SIGHUP and SIGPIPE on POSIX, where the signal then ends the process as it
// would have; Ctrl+C, Ctrl+Break and closing the console on Windows). An
// empty path: none. SIGINT, SIGHUP or SIGTERM ignored when the runner started
// stays ignored.
void remove_when_killed(const std::filesystem::path& folder);

// While a script runs in a child process (a Python script), a signal sent to
// the runner is passed on to it, and the child decides how the run ends; one
// from the terminal reached it already. 0: no child.
void forward_signals_to(long child);

// Holds back (true) or lets through (false) the signals above in this
// thread: held around starting a child, so that none comes between the start
// and forward_signals_to, and let through in the child before it runs.
void hold_signals(bool hold);

// Ends the process as the signal would have, as a script's process ended;
// returns where that cannot be done.
void end_by_signal(int signal);

// What the platform calls a shared library file: ".so", ".dll".
const char* library_suffix();

}  // namespace ko_runner::system
