#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "sim/runner/system.h"

namespace ko_runner::system {

std::filesystem::path make_temp_folder(const char* prefix, std::string& error) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no folder for temporary files: " + ec.message();
        return {};
    }
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = parent / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(folder, ec)) return folder;
    }
    error = "cannot make a folder in " + parent.string() + ": " + ec.message();
    return {};
}

void set_env(const char* name, const std::string& value) {
    _putenv_s(name, value.c_str());
}

void* open_library(const std::string& path, std::string& error) {
    HMODULE library = LoadLibraryW(std::filesystem::u8path(path).wstring().c_str());
    if (library == nullptr) error = "LoadLibrary failed, error " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(library);
}

void* library_function(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void* loaded_library(const std::string& path) {
    if (path.empty()) return nullptr;
    return reinterpret_cast<void*>(GetModuleHandleW(std::filesystem::u8path(path).wstring().c_str()));
}

void release_library(void*) {
    // GetModuleHandleW takes no reference to give back
}

bool install(const std::filesystem::path& original, const std::filesystem::path& installed_as) {
    std::error_code ec;
    std::filesystem::copy_file(original, installed_as, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

namespace {

// The console's events run their handler on a thread of their own; the
// folder is set before the handler is registered, and switched by the flag.
std::filesystem::path g_folder;
std::atomic<bool> g_armed{false};

BOOL WINAPI on_console_event(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
        if (g_armed.exchange(false)) {
            std::error_code ec;
            std::filesystem::remove_all(g_folder, ec);
        }
    }
    return FALSE;  // then the default: the process ends
}

}  // namespace

void remove_when_killed(const std::filesystem::path& folder) {
    static bool registered = false;
    g_armed = false;
    if (folder.empty()) return;
    g_folder = folder;
    if (!registered) registered = SetConsoleCtrlHandler(on_console_event, TRUE) != 0;
    g_armed = true;
}

void forward_signals_to(long) {
    // a script runs in a child process on POSIX only
}

void hold_signals(bool) {}

void end_by_signal(int) {
    std::fflush(nullptr);
}

const char* library_suffix() {
    return ".dll";
}

}  // namespace ko_runner::system
