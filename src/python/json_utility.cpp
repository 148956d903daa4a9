#include "python/json_utility.h"

#include <cstdint>
#include <string>
#include <utility>

namespace json_utility {

namespace {

// The address a JSON number names, from its text: the integer part of the
// number, exactly (a fraction is cut toward zero, an exponent applied to the
// digits as written); a number no address can hold (negative, 2^64 or more)
// names nothing.
std::uint64_t address(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string digits;
    long long point = 0;  // where the decimal point falls in digits
    for (; p != end && *p >= '0' && *p <= '9'; ++p) digits += *p;
    point = static_cast<long long>(digits.size());
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) digits += *p;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        long long exponent = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        }
        point += down ? -exponent : exponent;
    }
    std::uint64_t value = 0;
    for (long long i = 0; i < point; ++i) {
        const unsigned digit = i < static_cast<long long>(digits.size()) ? digits[static_cast<size_t>(i)] - '0' : 0;
        if (value > (UINT64_MAX - digit) / 10) return 0;  // 2^64 or more
        value = value * 10 + digit;
    }
    return negative ? 0 : value;
}

// A strict reader of one JSON text whose top level is an array. For a path
// list, elements that are strings are decoded; for an item list, the
// "MediaItem*" member of each object element is read; every other value is
// checked and passed over. Nesting deeper than k_depth is refused rather
// than followed.
class list_reader {
public:
    explicit list_reader(const char* text) : p_(text) {}

    bool read_items(std::vector<MediaItem*>& out) {
        skip_space();
        if (*p_ != '[') return false;
        ++p_;
        const auto element = [&] {
            if (*p_ != '{') return value(1);
            ++p_;
            bool named = false;
            std::uint64_t named_address = 0;  // the last "MediaItem*" member names the item
            const bool ok = members('}', [&] {
                std::string key;
                if (*p_ != '"' || !string(&key)) return false;
                skip_space();
                if (*p_ != ':') return false;
                ++p_;
                skip_space();
                if (key != "MediaItem*") return value(2);
                const char* begin = p_;
                if (!number()) return false;  // a "MediaItem*" that is not a number: no item list
                named = true;
                named_address = address(begin, p_);
                return true;
            });
            if (ok && named) out.push_back(reinterpret_cast<MediaItem*>(static_cast<std::uintptr_t>(named_address)));
            return ok;
        };
        return members(']', element) && at_end();
    }

    bool read_paths(std::vector<std::string>& out) {
        skip_space();
        if (*p_ != '[') return false;
        ++p_;
        skip_space();
        if (*p_ == ']') return ++p_, at_end();
        for (;;) {
            skip_space();
            if (*p_ == '"') {
                std::string path;
                if (!string(&path)) return false;
                out.push_back(std::move(path));
            } else {
                if (!value(1)) return false;
                out.emplace_back();
            }
            skip_space();
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == ']') return ++p_, at_end();
            return false;
        }
    }

private:
    static constexpr int k_depth = 256;

    void skip_space() {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r') ++p_;
    }
    bool at_end() {
        skip_space();
        return *p_ == '\0';
    }
    bool literal(const char* word) {
        for (; *word != '\0'; ++word, ++p_) {
            if (*p_ != *word) return false;
        }
        return true;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    bool digits() {
        if (!digit(*p_)) return false;
        while (digit(*p_)) ++p_;
        return true;
    }
    bool number() {
        if (*p_ == '-') ++p_;
        if (*p_ == '0') {
            ++p_;
        } else if (!digits()) {
            return false;
        }
        if (*p_ == '.') {
            ++p_;
            if (!digits()) return false;
        }
        if (*p_ == 'e' || *p_ == 'E') {
            ++p_;
            if (*p_ == '+' || *p_ == '-') ++p_;
            if (!digits()) return false;
        }
        return true;
    }
    // Elements and members of a container, after its opening bracket.
    template <class One>
    bool members(char close, One one) {
        skip_space();
        if (*p_ == close) return ++p_, true;
        for (;;) {
            skip_space();
            if (!one()) return false;
            skip_space();
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == close) return ++p_, true;
            return false;
        }
    }
    bool value(int depth) {
        if (depth > k_depth) return false;
        skip_space();
        switch (*p_) {
            case '"':
                return string(nullptr);
            case '[':
                ++p_;
                return members(']', [&] { return value(depth + 1); });
            case '{':
                ++p_;
                return members('}', [&] {
                    if (*p_ != '"' || !string(nullptr)) return false;
                    skip_space();
                    if (*p_ != ':') return false;
                    ++p_;
                    return value(depth + 1);
                });
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number();
        }
    }
    // The length of the well-formed UTF-8 character at p_, or 0.
    std::size_t utf8_length() const {
        const auto* s = reinterpret_cast<const unsigned char*>(p_);
        auto follows = [&](std::size_t i, unsigned char low, unsigned char high) {
            return s[i] >= low && s[i] <= high;
        };
        const unsigned char c = s[0];
        if (c >= 0xC2 && c <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
            return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }
    static void append_utf8(std::string* out, std::uint32_t cp) {
        if (cp < 0x80) {
            *out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out += static_cast<char>(0xC0 | (cp >> 6));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out += static_cast<char>(0xE0 | (cp >> 12));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (cp >> 18));
            *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(std::uint32_t* cp) {
        *cp = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char c = *p_;
            std::uint32_t d = 0;
            if (c >= '0' && c <= '9') {
                d = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                d = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                d = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
            *cp = *cp * 16 + d;
        }
        return true;
    }
    // \uXXXX, after the "\u": a character, a surrogate pair, or a lone low
    // surrogate DC80 to DCFF standing for one byte.
    bool unicode_escape(std::string* out) {
        std::uint32_t cp = 0;
        if (!hex4(&cp)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (cp < 0xDC80 || cp > 0xDCFF) return false;
            if (out != nullptr) *out += static_cast<char>(cp & 0xFF);
            return true;
        }
        if (out != nullptr) append_utf8(out, cp);
        return true;
    }
    // A string, from its opening quote; its text into out unless null.
    bool string(std::string* out) {
        ++p_;
        for (;;) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') return ++p_, true;
            if (c < 0x20) return false;  // the end of the text, or a control character
            if (c == '\\') {
                const char e = p_[1];
                p_ += 2;
                const char* simple = nullptr;
                switch (e) {
                    case '"':
                        simple = "\"";
                        break;
                    case '\\':
                        simple = "\\";
                        break;
                    case '/':
                        simple = "/";
                        break;
                    case 'b':
                        simple = "\b";
                        break;
                    case 'f':
                        simple = "\f";
                        break;
                    case 'n':
                        simple = "\n";
                        break;
                    case 'r':
                        simple = "\r";
                        break;
                    case 't':
                        simple = "\t";
                        break;
                    case 'u':
                        if (!unicode_escape(out)) return false;
                        continue;
                    default:
                        return false;
                }
                if (out != nullptr) *out += simple;
                continue;
            }
            if (c < 0x80) {
                if (out != nullptr) *out += static_cast<char>(c);
                ++p_;
                continue;
            }
            const std::size_t n = utf8_length();
            if (n == 0) return false;
            if (out != nullptr) out->append(p_, n);
            p_ += n;
        }
    }

    const char* p_;
};

}  // namespace

bool read_item_list(const char* text, std::vector<MediaItem*>& out) {
    if (text == nullptr) return false;
    std::vector<MediaItem*> items;
    if (!list_reader(text).read_items(items)) return false;
    out = std::move(items);
    return true;
}

bool read_path_list(const char* text, std::vector<std::string>& out) {
    if (text == nullptr) return false;
    std::vector<std::string> paths;
    if (!list_reader(text).read_paths(paths)) return false;
    out = std::move(paths);
    return true;
}

}  // namespace json_utility
