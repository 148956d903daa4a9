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
//   ko_reascript [--extension LIB] [--no-companion] [--keep] [--app-version TEXT]
//                script.lua|script.py [args...]
//   ko_reascript --host-doc [FILE]   what the test host models, as Markdown; with
//                                     FILE, whether FILE holds exactly that
//
// A Lua error, a Python exception or a failed assertion ends the run with
// exit status 1; a script's os.exit(n) (Python: sys.exit(n)) with n; a signal
// that ends the script's process ends the runner the same way. The run's
// temporary folder goes in every case.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "sim/reaper_sim.h"
#include "sim/runner/runner.h"
#include "sim/runner/system.h"

namespace fs = std::filesystem;

namespace {

// What GetAppVersion answers unless told otherwise: a release of the REAPER
// whose Lua this runner embeds (REAPER 7 has Lua 5.4, REAPER 6 Lua 5.3).
#if LUA_VERSION_NUM >= 504
constexpr const char* k_app_version = "7.27/linux-x86_64";
#else
constexpr const char* k_app_version = "6.83/linux-x86_64";
#endif

struct Options {
    std::string extension = KO_EXTENSION;
    std::string app_version = k_app_version;
    bool companion = true;
    bool keep = false;
    bool help = false;
    int script = 0;  // index of the script in argv
};

const char* const k_usage =
    "usage: ko_reascript [--extension LIB] [--no-companion] [--keep] [--app-version TEXT]\n"
    "                    script.lua|script.py [args...]\n"
    "       ko_reascript --host-doc [FILE]\n";

int help() {
    std::printf(
        "%s\n"
        "Runs a Lua or Python ReaScript against the test host, an in-memory REAPER, with the\n"
        "KORVANE_ORCHID extension loaded as REAPER loads it. The script finds reaper.* (RPR_* in\n"
        "Python) and sim.*; a script error ends the run with exit status 1.\n\n"
        "  --extension LIB   the extension to load (default: the deliverable this runner was built with)\n"
        "  --no-companion    run without the error-code companion (sim.error_code() then reads 0)\n"
        "  --keep            keep the run's temporary folder (home, UserPlugins, media files) and say where\n"
        "  --app-version TEXT\n"
        "                    what GetAppVersion answers, already as the extension loads (default:\n"
        "                    %s); sim.set_app_version(text) changes it later\n"
        "  --host-doc [FILE] print which REAPER functions the test host models (with FILE: exit 1 when\n"
        "                    FILE differs)\n"
        "  --help            this text\n\n"
        "The temporary folder is made under $TMPDIR (else /tmp) and removed at the end unless --keep.\n",
        k_usage, k_app_version);
    return 0;
}

int usage(const std::string& problem) {
    std::fprintf(stderr, "ko_reascript: %s\n%s", problem.c_str(), k_usage);
    return 2;
}

// Reads the options; the empty text, or what is wrong with them.
std::string parse_options(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string opt = argv[i];
        if (opt == "--extension") {
            if (i + 1 >= argc) return "--extension needs a library";
            options.extension = argv[++i];
        } else if (opt == "--no-companion") {
            options.companion = false;
        } else if (opt == "--keep") {
            options.keep = true;
        } else if (opt == "--app-version") {
            if (i + 1 >= argc) return "--app-version needs a text";
            options.app_version = argv[++i];
        } else if (opt == "--help") {
            options.help = true;
            return {};
        } else {
            return "unknown option " + opt;
        }
    }
    options.script = i;
    return i < argc ? std::string() : std::string("no script given");
}

// The run's temporary folder: removed when the run ends, however it ends,
// unless it is to be kept, and then named. The run ends by a return (the
// destructor), by a script's os.exit, which exits without unwinding (the
// atexit handler), or by a signal (its handler: system.h).
class TempFolder {
public:
    TempFolder(fs::path path, bool keep) : path_(std::move(path)), keep_(keep) {
        static const bool registered = std::atexit(at_exit) == 0;
        (void)registered;
        current_ = this;
        if (!keep_) ko_runner::system::remove_when_killed(path_);
    }
    ~TempFolder() { finish(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

private:
    void finish() {
        if (current_ != this) return;
        current_ = nullptr;
        ko_runner::system::remove_when_killed({});
        std::error_code ec;
        if (keep_) {
            std::fprintf(stderr, "ko_reascript: the run's files are kept in %s\n", path_.string().c_str());
        } else {
            fs::remove_all(path_, ec);
        }
    }
    static void at_exit() {
        if (current_ != nullptr) current_->finish();
    }

    static inline TempFolder* current_ = nullptr;
    fs::path path_;
    bool keep_;
};

// The signal that ended a script's process, for the runner to end by once
// its folder is gone; 0 when none did.
int g_ended_by_signal = 0;

std::string host_doc() {
    int count = 0;
    sim_api_table(&count);
    std::string out =
        "# The test host: which REAPER functions it models\n\n"
        "Generated by `build/ko_reascript_7 --host-doc > docs/test-host.md` from the test host's own tables; a "
        "test checks that it matches.\n\n"
        "- In Lua, as in REAPER, a name the `reaper` table does not hold reads nil, so `if reaper.Name then` "
        "works; calling it fails as Lua fails (\"attempt to call a nil value (field 'Name')\"), and the runner "
        "adds one line: `reaper.Name: not modelled by the test host` for a REAPER function not listed here, "
        "`reaper.Name: comes from the Lua module: require it` for a function of the extension's Lua module "
        "(`KO_GetMediaItemPeakList`) when the script did not require the module. The list functions the "
        "extension also registers (`KO_GetMediaItemList` and the like) answer nothing to Lua without the module; "
        "a script that dies after calling one gets that line too. In Python, a call of an `RPR_Name` not listed "
        "here stops with an error naming it.\n"
        "- The run's temporary folder (`sim.tmpdir`, the resource folder with the extension) goes however the "
        "run ends: at the script's end or error, at `os.exit(n)` (Python: `sys.exit(n)`; the run's exit status "
        "is n), on SIGINT, SIGTERM and SIGHUP, and when the output's reader is gone (SIGPIPE, as in `... | head "
        "-1`); a signal then ends the runner as it ends any program (`--keep` keeps the folder).\n"
        "- The examples (`examples/`) use no `sim`: like any script in REAPER, each works on the project as it "
        "finds it and prints to REAPER's console. Their tests (`tests/examples/`) build a project with `sim`, run "
        "the example, and check what it did; each example also runs on an empty project.\n\n";
    out += std::to_string(count + ko_runner::k_lua_only_count) + " functions: " + std::to_string(count) +
           " from the host's function table, " + std::to_string(ko_runner::k_lua_only_count) +
           " served by the Lua runner.\n\n";
    out += sim_describe_host();
    out += "\n## Lua only, served by the runner (" + std::to_string(ko_runner::k_lua_only_count) +
           ")\n\n| function | what it does |\n|---|---|\n";
    out += ko_runner::lua_only_functions();
    return out;
}

int write_host_doc(int argc, char** argv) {
    const std::string doc = host_doc();
    if (argc < 3) {
        std::fputs(doc.c_str(), stdout);
        return 0;
    }
    std::FILE* file = std::fopen(argv[2], "rb");
    std::string held;
    if (file != nullptr) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) held.append(buf, n);
        std::fclose(file);
    }
    if (held == doc) return 0;
    std::fprintf(stderr, "%s does not match the test host; regenerate it with: ko_reascript_7 --host-doc > %s\n",
                 argv[2], argv[2]);
    return 1;
}

int run(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--host-doc") == 0) return write_host_doc(argc, argv);
    Options options;
    const std::string problem = parse_options(argc, argv, options);
    if (options.help) return help();
    if (!problem.empty()) return usage(problem);
    const std::string script = argv[options.script];
    const std::string kind = fs::path(script).extension().string();
    if (kind != ".lua" && kind != ".py") {
        return usage(script + ": the test host runs Lua (.lua) and Python (.py) scripts only" +
                     (kind == ".eel" ? "; EEL scripts are not run" : ""));
    }
    ko_runner::Session session;
    if (options.extension.find("6.x") != std::string::npos) session.generation = "6.x";
    session.app_version = options.app_version;

    // A home of our own, with the companion installed where the extension looks.
    std::string why;
    const fs::path root = ko_runner::system::make_temp_folder("ko_reascript_", why);
    if (root.empty()) {
        std::fprintf(stderr, "ko_reascript: %s\n", why.c_str());
        return 1;
    }
    const TempFolder folder(root, options.keep);
    const fs::path home = root / "home";
    session.tmpdir = (root / "media").string();
    std::error_code ec;
    fs::create_directories(root / "media", ec);
    const fs::path plugins = home / "Library/Application Support/REAPER/UserPlugins";
    fs::create_directories(plugins, ec);
    if (options.companion) {
        // where the extension looks first: the macOS folder; on Windows the
        // resource folder REAPER names
#if defined(_WIN32)
        session.companion = (plugins / "reaper_TIDEWELL.dll").string();
#else
        session.companion = (plugins / "reaper_TIDEWELL.dylib").string();
#endif
        fs::copy_file(KO_COMPANION, session.companion, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot install the companion: %s\n", ec.message().c_str());
            return 1;
        }
    }
    // The extension installed as REAPER loads it, under the name a script's
    // require() finds: a link, so the loader opens the very file it loaded;
    // where a copy stands in for the link, the copy is what is loaded.
    session.resource = (home / "Library/Application Support/REAPER").string();
    const fs::path loaded = fs::absolute(options.extension, ec);
    session.extension = (plugins / ("reaper_KORVANE_ORCHID" + loaded.extension().string())).string();
    ko_runner::system::install(loaded, session.extension);
#if defined(_WIN32)
    options.extension = session.extension;
#endif
    ko_runner::system::set_env("HOME", home.string());
    const char* path = std::getenv("PATH");
#if !defined(_WIN32)
    ko_runner::system::set_env("PATH", std::string(KO_FAKE_BIN) + ":" + (path ? path : "/usr/bin:/bin"));
#else
    (void)path;
#endif

    if (ko_runner::is_python_script(script)) {
        const int status = ko_runner::run_python_script(script, session, argc, argv, options.script);
        if (status >= 0) return status;
        g_ended_by_signal = -status;
        return 1;
    }

    void* library = ko_runner::system::open_library(options.extension, why);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", options.extension.c_str(), why.c_str());
        return 1;
    }
    void* entry_address = ko_runner::system::library_function(library, "ReaperPluginEntry");
    int (*entry)(void*, reaper_plugin_info_t*) = nullptr;
    std::memcpy(&entry, &entry_address, sizeof entry);
    if (entry == nullptr) {
        std::fprintf(stderr, "%s has no ReaperPluginEntry\n", options.extension.c_str());
        return 1;
    }
    sim_reset(1);
    sim_set_app_version(session.app_version.c_str());  // the extension asks it as it loads
    sim_set_resource_path(session.resource.c_str());
    entry(library, sim_plugin_info());

    const bool ok = ko_runner::run_script(script, session, argc, argv, options.script);

    entry(library, nullptr);
    if (!ko_runner::skip_reason().empty()) return ko_runner::k_skipped;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ko_reascript: %s\n", e.what());
    }
    if (g_ended_by_signal != 0) ko_runner::system::end_by_signal(g_ended_by_signal);
    return status;
}
