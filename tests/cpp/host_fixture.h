// Shared set-up of the C++ tests: a temporary home with the companion
// extension installed where the extension looks for it, the extension's host
// functions bound to the test host, and a fresh copy of a deliverable for
// tests that need the library as REAPER loads it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <random>
#else
#include <dlfcn.h>
#endif

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "plugin/entry.h"
#include "published/utility.h"
#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"
#include "sim/reaper_sim_helpers.h"
#include "support/bridge.h"

namespace ko_test {

namespace fs = std::filesystem;

// A directory removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
#if defined(_WIN32)
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path folder = fs::temp_directory_path() / ("ko_test_" + std::to_string(random()));
            if (fs::create_directory(folder)) path_ = folder;
        }
        if (path_.empty()) throw std::runtime_error("no temporary folder");
#else
        std::string tmpl = (fs::temp_directory_path() / "ko_test_XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
#endif
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const {
        return path_;
    }
    std::string operator/(const std::string& name) const {
        return (path_ / name).string();
    }

private:
    fs::path path_;
};

inline std::string companion_dir(const fs::path& home) {
    return (home / "Library/Application Support/REAPER/UserPlugins").string();
}

// Installs a companion (the full one unless told otherwise) under home and
// points HOME there.
inline void install_companion(const fs::path& home, const char* companion = KO_COMPANION) {
#if defined(_WIN32)
    // Where Windows looks: the resource folder REAPER names, which the test
    // host puts under $HOME/.config/REAPER; and REAPER's default folder,
    // %APPDATA%\REAPER, for a host that does not say which it is.
    for (const char* folder : {".config/REAPER/UserPlugins", "AppData/REAPER/UserPlugins"}) {
        fs::create_directories(home / folder);
        fs::copy_file(companion, home / folder / "reaper_TIDEWELL.dll", fs::copy_options::overwrite_existing);
    }
    _putenv_s("HOME", home.string().c_str());
    _putenv_s("APPDATA", (home / "AppData").string().c_str());
    _putenv_s("XDG_CONFIG_HOME", "");
    sim_set_resource_path((home / ".config/REAPER").string().c_str());
#else
    fs::create_directories(companion_dir(home));
    fs::copy_file(companion, fs::path(companion_dir(home)) / "reaper_TIDEWELL.dylib",
                  fs::copy_options::overwrite_existing);
    setenv("HOME", home.c_str(), 1);
#endif
}

// The extension code linked into the test binary, bound to the test host and
// to a companion, on a fresh project.
class HostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Removed at exit; the companion loaded from it stays mapped until then.
        static TempDir home;
        static bool ready = [] {
            install_companion(home.path());
            Bridge_IF::bridge_init();
            return REAPERAPI_LoadAPI(&sim_get_func) == 0;
        }();
        ASSERT_TRUE(ready);
    }
    void SetUp() override {
        sim_reset(1);
        Bridge_IF::reset_errorCode();
    }
    static int code() { return Bridge_IF::get_errorCode(); }
};

using ko_sim_helpers::add_item;
using ko_sim_helpers::add_track;
using ko_sim_helpers::host;

inline void set_take_name(MediaItem* item, const char* name) {
    std::string copy(name);
    GetSetMediaItemTakeInfo_String(GetActiveTake(item), "P_NAME", copy.data(), true);
}

// A private copy of a deliverable, loaded as REAPER loads it: its globals are
// as fresh as after a start of REAPER.
class LoadedCopy {
public:
    explicit LoadedCopy(const char* deliverable) {
        static int serial = 0;
#if defined(_WIN32)
        path_ = dir_ / ("reaper_copy_" + std::to_string(++serial) + ".dll");
        fs::copy_file(deliverable, path_);
        handle_ = reinterpret_cast<void*>(LoadLibraryW(path_.wstring().c_str()));
        if (handle_ == nullptr) throw std::runtime_error("LoadLibrary failed");
#else
        path_ = dir_ / ("libreaper_copy_" + std::to_string(++serial) + ".so");
        fs::copy_file(deliverable, path_);
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) throw std::runtime_error(dlerror());
#endif
    }
    ~LoadedCopy() {
#if defined(_WIN32)
        if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
#else
        if (handle_ != nullptr) dlclose(handle_);
#endif
    }
    LoadedCopy(const LoadedCopy&) = delete;
    LoadedCopy& operator=(const LoadedCopy&) = delete;

    template <class Fn>
    Fn get(const char* symbol) const {
        void* found = address(symbol);
        Fn fn = nullptr;
        std::memcpy(&fn, &found, sizeof fn);
        return fn;
    }
    void* address(const char* symbol) const {
#if defined(_WIN32)
        return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), symbol));
#else
        return dlsym(handle_, symbol);
#endif
    }
    int entry(reaper_plugin_info_t* rec) const {
        return get<int (*)(void*, reaper_plugin_info_t*)>("ReaperPluginEntry")(handle_, rec);
    }

private:
    TempDir dir_;
    fs::path path_;
    void* handle_ = nullptr;
};

}  // namespace ko_test
