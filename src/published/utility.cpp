#include "published/utility.h"

#include "support/bridge.h"
#include "support/dialogs.h"
#include "support/utility.h"

namespace ko_utility {

void strcpy(char* dst, int size, std::string src) {
    ko_support::strcpy(dst, size, std::move(src));
}
bool Stricmp(const char* lhs, const char* rhs) {
    return ko_support::Stricmp(lhs, rhs);
}
double round(double x, int digits) {
    return ko_support::round(x, digits);
}
double round_up(double x, int digits) {
    return ko_support::round_up(x, digits);
}
double to_dB(double factor) {
    return ko_support::to_dB(factor);
}
double to_reaper_volume(double dB) {
    return ko_support::to_reaper_volume(dB);
}
bool match_intail(const std::string& text, const std::string& tail) {
    return ko_support::match_intail(text, tail);
}
std::string multi_to_utf8(const std::string& text) {
    return ko_support::multi_to_utf8(text);
}
std::string utf8_to_multi(const std::string& text) {
    return ko_support::utf8_to_multi(text);
}
std::pair<std::string, std::string> split_extension(std::string name) {
    return ko_support::split_extension(std::move(name));
}
std::string get_kodir() {
    return ko_support::get_kodir();
}
std::string get_env(const char* name) {
    return ko_support::get_env(name);
}
int get_lang() {
    return ko_support::get_lang();
}

int exec_command(std::string& command) noexcept {
    return ko_support::exec_command(command);
}
int show_message_box_error(std::string message, std::string title) noexcept {
    return ko_support::show_message_box_error(std::move(message), std::move(title));
}
int show_message_box_info(std::string message, std::string title) noexcept {
    return ko_support::show_message_box_info(std::move(message), std::move(title));
}
int show_message_box_info_YesNo(std::string message, std::string title) noexcept {
    return ko_support::show_message_box_info_YesNo(std::move(message), std::move(title));
}

template <class... Args>
std::string format(const char* fmt, Args... args) {
    return ko_support::format(fmt, args...);
}
template KO_EXPORT std::string format<const char*>(const char*, const char*);
template KO_EXPORT std::string format<const char*, const char*, const char*>(const char*, const char*, const char*,
                                                                             const char*);

}  // namespace ko_utility

namespace Bridge_IF {

void bridge_init() {
    ko_support::codes::bind_companion();
}
std::string companion_path() {
    return ko_support::codes::companion_path();
}
void set_errorCode(int code) {
    ko_support::codes::set(code);
}
void set_errorCode(ko_error::ko_errorCode code) {
    ko_support::codes::set(static_cast<int>(code));
}
void reset_errorCode() {
    ko_support::codes::reset();
}
int get_errorCode() {
    return ko_support::codes::last();
}

}  // namespace Bridge_IF
