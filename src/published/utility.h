// The utilities and dialogs under the names they are published by, as they
// stand; the library itself calls them in support/ (ko_support).
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "base/error_codes.h"
#include "base/export.h"

namespace ko_utility {

KO_EXPORT void strcpy(char* dst, int size, std::string src);
KO_EXPORT bool Stricmp(const char* lhs, const char* rhs);
KO_EXPORT double round(double x, int digits);
KO_EXPORT double round_up(double x, int digits);
KO_EXPORT double to_dB(double factor);
KO_EXPORT double to_reaper_volume(double dB);
KO_EXPORT bool match_intail(const std::string& text, const std::string& tail);
KO_EXPORT std::string multi_to_utf8(const std::string& text);
KO_EXPORT std::string utf8_to_multi(const std::string& text);
KO_EXPORT std::pair<std::string, std::string> split_extension(std::string name);
KO_EXPORT std::string get_kodir();
KO_EXPORT std::string get_env(const char* name);
KO_EXPORT int get_lang();

KO_EXPORT int exec_command(std::string& command) noexcept;
KO_EXPORT int show_message_box_error(std::string message, std::string title) noexcept;
KO_EXPORT int show_message_box_info(std::string message, std::string title) noexcept;
KO_EXPORT int show_message_box_info_YesNo(std::string message, std::string title) noexcept;

// printf-style formatting into a string; published for these arguments.
template <class... Args>
std::string format(const char* fmt, Args... args);
extern template KO_EXPORT std::string format<const char*>(const char*, const char*);
extern template KO_EXPORT std::string format<const char*, const char*, const char*>(const char*, const char*,
                                                                                    const char*, const char*);

}  // namespace ko_utility

namespace Bridge_IF {

KO_EXPORT void bridge_init();
KO_EXPORT std::string companion_path();
KO_EXPORT void set_errorCode(int code);
KO_EXPORT void set_errorCode(ko_error::ko_errorCode code);
KO_EXPORT void reset_errorCode();
KO_EXPORT int get_errorCode();

}  // namespace Bridge_IF
