#include "python/json_utility.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace json_utility {

namespace {

// A JSON number as an address. Integers keep their 64 bits as they are; a
// fractional number is cut toward zero, and one that no address can hold
// (negative, 2^64 or more) names nothing.
std::uint64_t address(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        return number < 0 ? 0 : static_cast<std::uint64_t>(number);
    }
    const double number = value.get<double>();
    constexpr double k_above = 18446744073709551616.0;  // 2^64
    if (!(number >= 0.0 && number < k_above)) return 0;
    return static_cast<std::uint64_t>(number);
}

// A strict reader of one JSON text whose top level is an array. Elements
// that are strings are decoded; every other value is checked and passed
// over. Nesting deeper than k_depth is refused rather than followed.
class path_list_reader {
public:
    explicit path_list_reader(const char* text) : p_(text) {}

    bool read(std::vector<std::string>& out) {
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
                case '"': simple = "\""; break;
                case '\\': simple = "\\"; break;
                case '/': simple = "/"; break;
                case 'b': simple = "\b"; break;
                case 'f': simple = "\f"; break;
                case 'n': simple = "\n"; break;
                case 'r': simple = "\r"; break;
                case 't': simple = "\t"; break;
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
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false, false);
    if (json.is_discarded() || !json.is_array()) return false;
    std::vector<MediaItem*> items;
    items.reserve(json.size());
    for (const nlohmann::json& element : json) {
        if (!element.is_object()) continue;
        for (auto member = element.begin(); member != element.end(); ++member) {
            if (member.key() != "MediaItem*") continue;
            if (!member.value().is_number()) return false;
            items.push_back(reinterpret_cast<MediaItem*>(static_cast<std::uintptr_t>(address(member.value()))));
        }
    }
    out = std::move(items);
    return true;
}

bool read_path_list(const char* text, std::vector<std::string>& out) {
    if (text == nullptr) return false;
    std::vector<std::string> paths;
    if (!path_list_reader(text).read(paths)) return false;
    out = std::move(paths);
    return true;
}

}  // namespace json_utility
