#include "python/json_utility.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace json_utility {

namespace {

// A JSON number as an address. Integers keep their 64 bits as they are; a
// fractional number is cut toward zero, and one that no address can hold
// (negative, 2^64 or more) names nothing.
std::uint64_t address(const nlohmann::json& value) {
    if (!value.is_number_float()) return value.get<std::uint64_t>();  // non-numbers throw here
    const double number = value.get<double>();
    constexpr double k_above = 18446744073709551616.0;  // 2^64
    if (!(number >= 0.0 && number < k_above)) return 0;
    return static_cast<std::uint64_t>(number);
}

}  // namespace

template <>
std::vector<MediaItem*> get_array<MediaItem*>(const nlohmann::json& json) {
    std::vector<MediaItem*> items;
    if (!json.is_array()) return items;
    items.reserve(json.size());
    for (const nlohmann::json& element : json) {
        if (!element.is_object()) continue;
        for (auto member = element.begin(); member != element.end(); ++member) {
            if (member.key() != "MediaItem*") continue;
            items.push_back(reinterpret_cast<MediaItem*>(static_cast<std::uintptr_t>(address(member.value()))));
        }
    }
    return items;
}

template <>
std::vector<std::string> get_array<std::string>(const nlohmann::json& json) {
    std::vector<std::string> texts;
    if (!json.is_array()) return texts;
    for (const nlohmann::json& element : json) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

nlohmann::json parse(const char* text) {
    if (text == nullptr) throw std::invalid_argument("no JSON text");
    return nlohmann::json::parse(text, nullptr, true, false);
}

}  // namespace json_utility
