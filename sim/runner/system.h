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

// What the platform calls a shared library file: ".so", ".dll".
const char* library_suffix();

}  // namespace ko_runner::system
