// What differs between macOS, Linux and Windows, behind one interface: the
// rest of the library calls these and never the system directly.
//
// Texts are UTF-8 everywhere in the library; on Windows they are converted
// to UTF-16 where they meet a system call, so that a path holding any
// character is found.
#pragma once

#include <filesystem>
#include <string>

namespace ko_platform {

// The file-system path a UTF-8 text names, and the UTF-8 text of a path.
std::filesystem::path path_of(const std::string& utf8);
std::string text_of(const std::filesystem::path& path);

// Whether a file of any kind is at path (links followed).
bool exists(const std::string& utf8_path) noexcept;

// A shared library loaded for good (never unloaded), or null; one of its
// functions by name, or null.
void* load_library(const std::string& utf8_path) noexcept;
void* library_function(void* library, const char* name) noexcept;

// The value of an environment variable as UTF-8, empty when it is unset.
std::string environment(const char* name);

// The file name a shared library has on this platform: "name.dylib",
// "name.so" or "name.dll".
std::string library_file(const std::string& name);

// Whether the user interface language is Japanese: on macOS the user's
// AppleLocale, on Windows the user's UI language, elsewhere the locale
// variables LC_ALL, LC_MESSAGES, then LANG.
bool japanese_interface();

// Whether a command of that name is on PATH; always false on Windows, where
// the library runs no command at all.
bool on_path(const char* command);

// Runs a command line through the shell and waits for it; its first word of
// output (up to 23 bytes) in first_word when asked for. Answers the shell's
// wait status, or -1 when it could not be run; on Windows nothing is ever
// run.
int run_command(const std::string& command, std::string* first_word = nullptr) noexcept;

// Text as one single-quoted word of the POSIX shell.
inline std::string shell_quoted(const std::string& text) {
    std::string word = "'";
    for (const char c : text) {
        if (c == '\'') {
            word += "'\\''";
        } else {
            word += c;
        }
    }
    word += '\'';
    return word;
}

// Hands a web address to the user's browser: ShellExecuteW on Windows, open
// on macOS, xdg-open elsewhere.
void open_address(const std::string& address) noexcept;

// Whether dialogs go through AppleScript (macOS), not the host's message box.
bool applescript_dialogs();

}  // namespace ko_platform
