// The ReaScript runner: runs a Lua or Python script against the test host the
// way REAPER runs a ReaScript. It makes a home of its own with REAPER's
// resource folder, the extension installed under UserPlugins and the
// companion beside it.
//
// A Lua script runs in this process: it starts the test host, loads the
// extension with the dynamic loader, calls its entry point with the host's
// record, and gives the script a `reaper` table holding
//   - every function the extension registered, called through its
//     "APIvararg_" adapter with arguments laid out from its "APIdef_"
//     definition (Out parameters come back as extra results, a char* buffer
//     followed by its _sz size comes back as a string), and
//   - the host's own functions under REAPER's names,
// and a `sim` table with what only the test host has (the companion's error
// code, fault injection, project tabs, frame rates, tone files).
//
// A Python script (.py) runs in a python3 process given sim/python on its
// path: its reaper_python module does the same from inside Python, with
// REAPER's Python calling convention (RPR_ names, native calls through ctypes).
//
//   ko_reascript [--extension LIB] [--no-companion] [--keep] script.lua|script.py [args...]
//
// A Lua error, a Python exception or a failed assertion ends the run with
// exit status 1.
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "sim/reaper_sim.h"
#include "sim/runner/runner.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string extension = KO_EXTENSION;
    bool companion = true;
    bool keep = false;
    int script = 0;  // index of the script in argv
};

int usage() {
    std::fprintf(stderr,
                 "usage: ko_reascript [--extension LIB] [--no-companion] [--keep] script.lua|script.py [args...]\n");
    return 2;
}

bool parse_options(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string opt = argv[i];
        if (opt == "--extension" && i + 1 < argc) {
            options.extension = argv[++i];
        } else if (opt == "--no-companion") {
            options.companion = false;
        } else if (opt == "--keep") {
            options.keep = true;
        } else {
            return false;
        }
    }
    options.script = i;
    return i < argc;
}

int run(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) return usage();
    const std::string script = argv[options.script];
    ko_runner::Session session;
    if (options.extension.find("6.x") != std::string::npos) session.generation = "6.x";

    // A home of our own, with the companion installed where the extension looks.
    char tmpl[] = "/tmp/ko_reascript_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root(tmpl);
    const fs::path home = root / "home";
    session.tmpdir = (root / "media").string();
    std::error_code ec;
    fs::create_directories(root / "media", ec);
    const fs::path plugins = home / "Library/Application Support/REAPER/UserPlugins";
    fs::create_directories(plugins, ec);
    if (options.companion) {
        session.companion = (plugins / "reaper_TIDEWELL.dylib").string();
        fs::copy_file(KO_COMPANION, session.companion, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot install the companion: %s\n", ec.message().c_str());
            return 1;
        }
    }
    // The extension installed as REAPER loads it, under the name a script's
    // require() finds; a link, so the loader opens the very file it loaded.
    session.resource = (home / "Library/Application Support/REAPER").string();
    const fs::path loaded = fs::absolute(options.extension, ec);
    session.extension = (plugins / ("reaper_KORVANE_ORCHID" + loaded.extension().string())).string();
    fs::create_symlink(loaded, session.extension, ec);
    setenv("HOME", home.c_str(), 1);
    const char* path = getenv("PATH");
    setenv("PATH", (std::string(KO_FAKE_BIN) + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);

    if (ko_runner::is_python_script(script)) {
        const bool ok = ko_runner::run_python_script(script, session, argc, argv, options.script);
        if (!options.keep) fs::remove_all(root, ec);
        return ok ? 0 : 1;
    }

    void* library = dlopen(options.extension.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", options.extension.c_str(), dlerror());
        return 1;
    }
    void* entry_address = dlsym(library, "ReaperPluginEntry");
    int (*entry)(void*, reaper_plugin_info_t*) = nullptr;
    std::memcpy(&entry, &entry_address, sizeof entry);
    if (entry == nullptr) {
        std::fprintf(stderr, "%s has no ReaperPluginEntry\n", options.extension.c_str());
        return 1;
    }
    sim_reset(1);
    entry(library, sim_plugin_info());

    const bool ok = ko_runner::run_script(script, session, argc, argv, options.script);

    entry(library, nullptr);
    if (!options.keep) fs::remove_all(root, ec);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ko_reascript: %s\n", e.what());
        return 1;
    }
}
