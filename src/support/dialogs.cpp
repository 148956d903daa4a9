#include "support/dialogs.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "reaper/reaper_api.h"
#include "support/platform.h"
#include "support/utility.h"

namespace ko_support {

namespace {

// The companion application's icon, used when it is there.
const char* const icon_path = "/Applications/TIDEWELL Bridge.app/Contents/Resources/appicon.icns";

bool icon_present() {
    std::error_code ec;
    return std::filesystem::is_regular_file(icon_path, ec);
}

// Text up to its first NUL byte, the part a command line can carry.
std::string c_text(const std::string& text) {
    return std::string(text.c_str());
}

// Text as an AppleScript string literal: between double quotes, with
// backslashes and double quotes escaped. Everything else, line breaks
// included, stands for itself inside the literal.
std::string applescript_string(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') literal += '\\';
        literal += c;
    }
    literal += '"';
    return literal;
}

// The dialog script: message, title, the buttons, the icon when present. The
// Yes/No form sets B to the chosen button's name, which the runner prints.
std::string dialog_script(const std::string& message, const std::string& title, bool yes_no) {
    std::string script;
    if (yes_no) script += "set B to button returned of (";
    script += "display dialog  ";
    script += applescript_string(c_text(message));
    script += ' ';
    script += "with title ";
    script += applescript_string(c_text(title));
    script += ' ';
    script += yes_no ? "buttons{\"Yes\", \"No\"} default button \"Yes\" " : "buttons{\"OK\"} default button \"OK\" ";
    if (icon_present()) {
        script += "with icon POSIX file ";
        script += applescript_string(icon_path);
    }
    if (yes_no) script += ')';
    return script;
}

std::string dialog_command(const std::string& message, const std::string& title, bool yes_no) {
    return "osascript -e " + ko_platform::shell_quoted(dialog_script(message, title, yes_no));
}

// Without the AppleScript runner (not macOS) the host's own message box
// shows the dialog.
bool host_dialogs() {
    return !ko_platform::applescript_dialogs();
}

int show_ok_dialog(const std::string& message, const std::string& title) noexcept {
    try {
        if (host_dialogs()) {
            ShowMessageBox(c_text(message).c_str(), c_text(title).c_str(), 0);
            return 0;
        }
        return ko_platform::run_command(dialog_command(message, title, false));
    } catch (...) {
        return -1;
    }
}

}  // namespace

std::string shell_word(const std::string& text) {
    static const char* const literal_punctuation = "%+,-./:=@_";
    bool plain = !text.empty();
    for (const char c : text) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && std::strchr(literal_punctuation, c) == nullptr) plain = false;
    }
    return plain ? text : ko_platform::shell_quoted(text);
}

int exec_command(std::string& command) noexcept {
    try {
        return ko_platform::run_command(command) == -1 ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

int show_message_box_error(std::string message, std::string title) noexcept {
    return show_ok_dialog(message, title);
}

int show_message_box_info(std::string message, std::string title) noexcept {
    return show_ok_dialog(message, title);
}

int show_message_box_info_YesNo(std::string message, std::string title) noexcept {
    try {
        if (host_dialogs()) {
            const int yes_no = 4;
            return ShowMessageBox(c_text(message).c_str(), c_text(title).c_str(), yes_no) == 6 ? 6 : 7;
        }
        std::string word;
        if (ko_platform::run_command(dialog_command(message, title, true), &word) == -1) return -1;
        return word == "Yes" ? 6 : 7;
    } catch (...) {
        return -1;
    }
}

}  // namespace ko_support
