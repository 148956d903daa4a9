// The platform on macOS and Linux.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/platform.h"

namespace ko_platform {

std::filesystem::path path_of(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::string text_of(const std::filesystem::path& path) {
    return path.string();
}

bool exists(const std::string& utf8_path) noexcept {
    return !utf8_path.empty() && access(utf8_path.c_str(), F_OK) == 0;
}

void* load_library(const std::string& utf8_path) noexcept {
    return utf8_path.empty() ? nullptr : dlopen(utf8_path.c_str(), RTLD_LAZY);
}

void* library_function(void* library, const char* name) noexcept {
    return library != nullptr && name != nullptr ? dlsym(library, name) : nullptr;
}

std::string environment(const char* name) {
    const char* value = name ? std::getenv(name) : nullptr;
    return value ? std::string(value) : std::string();
}

std::string library_file(const std::string& name) {
#if defined(__APPLE__)
    return name + ".dylib";
#else
    return name + ".so";
#endif
}

bool on_path(const char* command) {
    const std::string path = environment("PATH");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = end > start ? path.substr(start, end - start) : std::string(".");
        const std::string file = dir + "/" + command;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

int run_command(const std::string& command, std::string* first_word) noexcept {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    if (first_word != nullptr) {
        char word[24] = {};
        if (std::fscanf(pipe, "%23s", word) != 1) word[0] = '\0';
        try {
            first_word->assign(word);
        } catch (...) {
            // the word is lost, the command still waited for
        }
    }
    return pclose(pipe);
}

bool japanese_interface() {
    // Where there is no "defaults" command (not macOS), the locale variables.
    if (!on_path("defaults")) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const std::string value = environment(name);
            if (!value.empty()) return value.compare(0, 5, "ja_JP") == 0;
        }
        return false;
    }
    std::string locale;
    return run_command("defaults read -g AppleLocale 2>/dev/null", &locale) != -1 && locale == "ja_JP";
}

void open_address(const std::string& address) noexcept {
    try {
        // "open" hands an address to the browser on macOS; elsewhere (where
        // there is no AppleScript runner) that is xdg-open's work
        const char* opener = on_path("osascript") ? "open " : "xdg-open ";
        run_command(opener + shell_quoted(address));
    } catch (...) {
        // nothing opened
    }
}

bool applescript_dialogs() {
    return on_path("osascript");
}

}  // namespace ko_platform
