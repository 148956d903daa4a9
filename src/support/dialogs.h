// Modal dialogs shown through the system's AppleScript runner (through the
// host's own message box where there is none, as on Linux), and the shell
// command runner they use.
#pragma once

#include <string>

namespace ko_support {

// Runs a shell command and waits for it to end without reading its output.
// 0 when it was started (whatever its exit status), 1 when it could not be.
int exec_command(std::string& command) noexcept;

// A dialog with the message, the title and an OK button. The runner's
// termination status as the pipe's close reports it, -1 when it could not be
// started. The error and the info box are the same dialog.
int show_message_box_error(std::string message, std::string title) noexcept;
int show_message_box_info(std::string message, std::string title) noexcept;

// A dialog with Yes and No buttons: 6 for Yes, 7 otherwise (REAPER's values),
// -1 when the runner could not be started.
int show_message_box_info_YesNo(std::string message, std::string title) noexcept;

// Inside the library only: text as one shell word. Text made only of
// characters the shell treats literally comes back unchanged; anything else
// is single-quoted, an embedded single quote written as '\''.
std::string shell_word(const std::string& text);

}  // namespace ko_support
