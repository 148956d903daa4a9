#include "crash_report.h"

#include <signal.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if !defined(_WIN32)
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));
#endif

namespace ko_robust {

std::uint64_t run_seed() {
    static const std::uint64_t seed = [] {
        const char* text = std::getenv("KO_ROBUST_SEED");
        return text != nullptr ? std::strtoull(text, nullptr, 0) : std::uint64_t{20240611};
    }();
    return seed;
}

int random_call_count() {
    const char* count_text = std::getenv("KO_ROBUST_RANDOM_CALLS");
    return count_text != nullptr ? std::atoi(count_text) : 400;
}

std::uint64_t sparse_faults(std::mt19937_64& rng) {
    std::uint64_t bits = rng();
    bits &= rng();
    bits &= rng();
    return bits;
}

namespace {

// The call in progress, written out if the process dies in it.
char g_context[4096] = "(no call yet)";

}  // namespace

void set_context(const std::string& text) {
    const std::size_t n = std::min(text.size(), sizeof g_context - 1);
    std::memcpy(g_context, text.data(), n);
    g_context[n] = '\0';
}

namespace {

void write_context() {
    static const char head[] = "\n*** robustness suite: the process died in this call: ";
#if defined(_WIN32)
    std::fputs(head, stderr);
    std::fputs(g_context, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
#else
    ssize_t ignored = write(STDERR_FILENO, head, sizeof head - 1);
    ignored = write(STDERR_FILENO, g_context, std::strlen(g_context));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
#endif
}

#if defined(_WIN32)
void on_fatal_signal(int signal) {
    write_context();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#else
struct sigaction g_previous[32];

void on_fatal_signal(int signal) {
    write_context();
    // Back to the handler that was there (the sanitizer's, or the default),
    // which runs when the faulting instruction runs again or is raised anew.
    sigaction(signal, &g_previous[signal], nullptr);
    if (signal == SIGABRT || signal == SIGFPE) raise(signal);
}
#endif

}  // namespace

void install_crash_report() {
    static bool installed = false;
    if (installed) return;
    installed = true;
#if defined(_WIN32)
    for (int signal : {SIGSEGV, SIGILL, SIGFPE, SIGABRT}) std::signal(signal, &on_fatal_signal);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        struct sigaction action {};
        action.sa_handler = &on_fatal_signal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
    if (&__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(&write_context);
#endif
}

}  // namespace ko_robust
