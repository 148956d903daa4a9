// Small stateless helpers shared by the whole library. The published
// spellings of some of them are in published/utility.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ko_support {

// Copies src into a caller's buffer of size bytes: at most size - 1 bytes and
// a terminating NUL; nothing at all for a size of 0 or less, or a null dst.
void strcpy(char* dst, int size, std::string src);

// As strcpy, but a text too long for the buffer is cut before the UTF-8
// character that would not fit whole, never inside it. src is taken as it
// is, to its length (texts from C strings hold no NUL byte).
void strcpy_whole_chars(char* dst, int size, std::string_view src);

// Equality of two NUL-terminated strings, ignoring ASCII letter case. A null
// string equals only another null string.
bool Stricmp(const char* lhs, const char* rhs);

// x rounded to digits decimals, halves away from zero.
inline double round(double x, int digits);
// x rounded up (toward positive infinity) to digits decimals.
inline double round_up(double x, int digits);

// Decibels from an amplitude factor, and back.
inline double to_dB(double factor);
double to_reaper_volume(double dB);

// Whether text is at least one character followed by a tail matching the
// regular expression tail, ignoring case.
bool match_intail(const std::string& text, const std::string& tail);

// The host's multibyte text is UTF-8 on every platform: both are copies.
std::string multi_to_utf8(const std::string& text);
std::string utf8_to_multi(const std::string& text);

// A file name split at its last dot into stem and extension.
std::pair<std::string, std::string> split_extension(std::string name);

// The companion application's support directory under the user's home.
std::string get_kodir();

// The value of an environment variable, empty when it is unset.
std::string get_env(const char* name);

// 0 when the user's locale is exactly ja_JP, 1 otherwise. Where the system
// has no "defaults" command (not macOS), the locale comes from LC_ALL, then
// LC_MESSAGES, then LANG: a value starting with ja_JP is Japanese. On
// Windows, 0 when the user's interface language is Japanese.
int get_lang();

// Inside the library only: whether a command of that name is on PATH.
bool on_path(const char* command);

// printf-style formatting into a string. The empty string when the format
// cannot be applied.
template <class... Args>
std::string format(const char* fmt, Args... args) {
    if (fmt == nullptr) return {};
    const int length = std::snprintf(nullptr, 0, fmt, args...);
    if (length < 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), fmt, args...);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// The rounding and the decibels are inline: every volume, fade and peak
// call uses them.
namespace detail {
// 10 to the power digits: 1, 10, ... 1000000000 for 0 to 9 digits. Beyond
// that range the power itself is used, so -1 rounds to tens and large counts
// neither overflow nor divide by zero.
inline double scale(int digits) {
    constexpr double powers[10] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (digits >= 0 && digits <= 9) return powers[digits];
    return std::pow(10.0, std::clamp(digits, -300, 300));
}
}  // namespace detail

inline double round(double x, int digits) {
    const double p = detail::scale(digits);
    return std::round(x * p) / p;
}

inline double round_up(double x, int digits) {
    const double p = detail::scale(digits);
    return std::ceil(x * p) / p;
}

inline double to_dB(double factor) {
    return 20.0 * std::log10(factor);
}

}  // namespace ko_support
