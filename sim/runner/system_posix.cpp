#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sim/runner/system.h"

namespace ko_runner::system {

std::filesystem::path make_temp_folder(const char* prefix, std::string& error) {
    const char* tmp = getenv("TMPDIR");
    const std::string parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    std::string tmpl = parent + "/" + prefix + "XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) {
        error = "cannot make a folder in " + parent + ": " + std::strerror(errno);
        return {};
    }
    return tmpl;
}

void set_env(const char* name, const std::string& value) {
    setenv(name, value.c_str(), 1);
}

void* open_library(const std::string& path, std::string& error) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) error = dlerror();
    return library;
}

void* library_function(void* library, const char* name) {
    return dlsym(library, name);
}

void* loaded_library(const std::string& path) {
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

void release_library(void* library) {
    if (library != nullptr) dlclose(library);
}

bool install(const std::filesystem::path& original, const std::filesystem::path& installed_as) {
    std::error_code ec;
    std::filesystem::create_symlink(std::filesystem::absolute(original, ec), installed_as, ec);
    return !ec;
}

namespace {

// What a signal handler reads: set before the handlers are put in place, and
// switched by the flags.
char g_folder[4096];
volatile sig_atomic_t g_armed = 0;
volatile sig_atomic_t g_child = 0;
volatile sig_atomic_t g_owner = 0;  // the runner's process id: a child between fork and exec is not it
constexpr int k_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int k_depth = 16;  // folders within folders, more than the run makes

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes what the folder open as dir holds, with only what a signal handler
// may call on Linux (elsewhere readdir, which the handler risks). Passes
// until one removes nothing: the listing need not show what a pass removed.
void empty_folder(int dir, int depth) {
    for (bool removed = true; removed;) {
        removed = false;
        auto remove_entry = [&](const char* name) {
            if (is_dot_or_dot_dot(name)) return;
            if (unlinkat(dir, name, 0) == 0) {
                removed = true;
                return;
            }
            if (depth == 0) return;
            const int sub = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) return;
            empty_folder(sub, depth - 1);
            close(sub);
            if (unlinkat(dir, name, AT_REMOVEDIR) == 0) removed = true;
        };
        lseek(dir, 0, SEEK_SET);
#if defined(__linux__)
        alignas(struct dirent64) char listing[2048];
        for (ssize_t n; (n = getdents64(dir, listing, sizeof listing)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(listing + at);
                at += entry->d_reclen;
                remove_entry(entry->d_name);
            }
        }
#else
        const int listed = dup(dir);
        DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
        if (entries == nullptr) {
            if (listed >= 0) close(listed);
            return;
        }
        while (const struct dirent* entry = readdir(entries)) remove_entry(entry->d_name);
        closedir(entries);
#endif
    }
}

void remove_armed_folder() {
    if (!g_armed) return;
    const int dir = open(g_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
        empty_folder(dir, k_depth);
        close(dir);
    }
    rmdir(g_folder);
}

void on_signal(int signal, siginfo_t* info, void*) {
    const int saved_errno = errno;
    if (getpid() == static_cast<pid_t>(g_owner)) {
        const pid_t child = static_cast<pid_t>(g_child);
        if (child > 0) {
            if (info == nullptr || info->si_code == SI_USER || info->si_code == SI_QUEUE) kill(child, signal);
            errno = saved_errno;
            return;
        }
        remove_armed_folder();
    }
    // the default action, once this handler returns: the signal is held while it runs
    ::signal(signal, SIG_DFL);
    raise(signal);
    errno = saved_errno;
}

void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_owner = static_cast<sig_atomic_t>(getpid());
    for (const int signal : k_signals) {
        // ignored as a run in the background or under nohup is: left so; a
        // closed pipe, though, ends the run even where it was ignored
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) != 0) continue;
        if (now.sa_handler == SIG_IGN && signal != SIGPIPE) continue;
        struct sigaction action {};
        action.sa_sigaction = on_signal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void remove_when_killed(const std::filesystem::path& folder) {
    g_armed = 0;
    const std::string path = folder.string();
    if (path.empty() || path.size() >= sizeof g_folder) return;
    std::memcpy(g_folder, path.c_str(), path.size() + 1);
    install_handlers();
    g_armed = 1;
}

void forward_signals_to(long child) {
    install_handlers();
    g_child = static_cast<sig_atomic_t>(child);
}

void hold_signals(bool hold) {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : k_signals) sigaddset(&set, signal);
    sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

void end_by_signal(int signal) {
    std::fflush(nullptr);
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}

const char* library_suffix() {
    return ".so";
}

}  // namespace ko_runner::system
