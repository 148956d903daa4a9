#include "support/utility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>

#include "support/platform.h"

namespace ko_support {

void strcpy(char* dst, int size, std::string src) {
    if (size <= 0 || dst == nullptr) return;
    const size_t room = static_cast<size_t>(size) - 1;
    const size_t end = std::min({src.size(), room, std::strlen(src.c_str())});
    std::memcpy(dst, src.data(), end);
    dst[end] = '\0';
}

void strcpy_whole_chars(char* dst, int size, std::string_view src) {
    if (size <= 0 || dst == nullptr) return;
    const size_t room = static_cast<size_t>(size) - 1;
    size_t end = std::min(src.size(), room);
    if (end < src.size()) {
        // back off over at most three continuation bytes to the start of the
        // character that does not fit
        const size_t floor = end >= 3 ? end - 3 : 0;
        size_t cut = end;
        while (cut > floor && (static_cast<unsigned char>(src[cut]) & 0xC0u) == 0x80u) --cut;
        if ((static_cast<unsigned char>(src[cut]) & 0xC0u) != 0x80u) end = cut;
    }
    std::memcpy(dst, src.data(), end);
    dst[end] = '\0';
}

bool Stricmp(const char* lhs, const char* rhs) {
    if (lhs == nullptr || rhs == nullptr) return lhs == rhs;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; *lhs != '\0' && *rhs != '\0'; ++lhs, ++rhs) {
        if (lower(*lhs) != lower(*rhs)) return false;
    }
    return *lhs == *rhs;
}

// ln(10) / 20, to the nine decimals the volume setters have always used:
// exp(dB x this) is the amplitude factor of a level in decibels.
constexpr double k_dB_to_exponent = 0.115129254;

double to_reaper_volume(double dB) {
    return std::exp(dB * k_dB_to_exponent);
}

bool match_intail(const std::string& text, const std::string& tail) {
    const std::regex pattern(".+" + tail, std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(text, pattern);
}

std::string multi_to_utf8(const std::string& text) {
    return text;
}
std::string utf8_to_multi(const std::string& text) {
    return text;
}

std::pair<std::string, std::string> split_extension(std::string name) {
    static const char* const pattern_text = "(.*)\\.(.*)";
    const std::regex pattern(pattern_text);
    std::smatch match;
    if (std::regex_match(name, match, pattern)) return {match[1].str(), match[2].str()};
    return {name, std::string()};
}

std::string get_kodir() {
    const std::filesystem::path home = ko_platform::path_of(get_env("HOME"));
    return ko_platform::text_of(home / "Library/Application Support/TIDEWELL Bridge");
}

std::string get_env(const char* name) {
    return ko_platform::environment(name);
}

bool on_path(const char* command) {
    return ko_platform::on_path(command);
}

int get_lang() {
    return ko_platform::japanese_interface() ? 0 : 1;
}

}  // namespace ko_support
