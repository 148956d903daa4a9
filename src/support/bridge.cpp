#include "support/bridge.h"

#include <atomic>
#include <cstring>

#include "reaper/reaper_api.h"
#include "support/platform.h"
#include "support/utility.h"

namespace ko_support::codes {

void (*companion_set)(int) = nullptr;
void (*companion_reset)() = nullptr;
int (*companion_get)() = nullptr;
std::atomic<int> last_code{0};

namespace {

constexpr size_t k_path_room = 4096;

template <class Fn>
Fn symbol(void* library, const char* name) {
    Fn fn = nullptr;
    void* address = ko_platform::library_function(library, name);
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}

// The companion in the resource folder REAPER names (a portable install's
// own folder included), once REAPER's functions are bound; empty before.
std::string resource_companion_path() {
    const char* resource = GetResourcePath();
    if (resource == nullptr || *resource == '\0') return {};
#if defined(_WIN32)
    const char* separator = "\\UserPlugins\\";
#else
    const char* separator = "/UserPlugins/";
#endif
    const std::string path = resource + (separator + ko_platform::library_file("reaper_TIDEWELL"));
    return path.size() < k_path_room ? path : std::string();
}
}  // namespace

#if defined(_WIN32)
std::string companion_path() {
    return resource_companion_path();
}
#else
namespace {
constexpr const char* k_suffix = "/Library/Application Support/REAPER/UserPlugins/reaper_TIDEWELL.dylib";
}

std::string companion_path() {
    const std::string home = ko_support::get_env("HOME");
    char path[k_path_room] = {};
    // A home too long for the buffer names no companion: a cut path could name
    // some other file.
    if (home.size() + std::strlen(k_suffix) + 1 > sizeof path) return {};
    std::memcpy(path, home.data(), home.size());
    std::memcpy(path + home.size(), k_suffix, std::strlen(k_suffix) + 1);
    return path;
}
#endif

namespace {
// Where REAPER keeps its user plug-ins by default on Linux and on Windows:
// the companion is looked for there when the macOS folder and the resource
// folder REAPER names have none (or REAPER does not say which it is).
std::string default_companion_path() {
#if defined(_WIN32)
    const std::string appdata = ko_support::get_env("APPDATA");
    if (appdata.empty()) return {};
    const std::string path = appdata + "\\REAPER\\UserPlugins\\reaper_TIDEWELL.dll";
    return path.size() < k_path_room ? path : std::string();
#elif defined(__linux__)
    std::string config = ko_support::get_env("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = ko_support::get_env("HOME");
        if (home.empty()) return {};
        config = home + "/.config";
    }
    const std::string path = config + "/REAPER/UserPlugins/reaper_TIDEWELL.so";
    return path.size() < k_path_room ? path : std::string();
#else
    return {};
#endif
}
}  // namespace

void bind_companion() {
    std::string path;
    try {
        for (std::string candidate : {companion_path(), resource_companion_path(), default_companion_path()}) {
            if (ko_platform::exists(candidate)) {
                path = std::move(candidate);
                break;
            }
        }
    } catch (...) {
        return;  // no memory even for a path: no companion, codes read 0
    }
    void* library = ko_platform::load_library(path);
    if (library == nullptr) return;
    companion_set = symbol<void (*)(int)>(library, "SetErrorCode");
    companion_reset = symbol<void (*)()>(library, "ResetErrorCode");
    companion_get = symbol<int (*)()>(library, "GetErrorCode");
}

}  // namespace ko_support::codes
