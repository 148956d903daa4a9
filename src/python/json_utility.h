// Reading the JSON lists that Python scripts pass in.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/reaper_types.h"

namespace json_utility {

// The elements of a JSON array that are of the wanted kind, in order; the
// empty list for anything that is not an array.
template <class T>
std::vector<T> get_array(const nlohmann::json& json);

// Items: the "MediaItem*" member of each object element, as an address. A
// member that is not a number throws nlohmann::json::type_error; elements
// that are not objects and members with other names are passed over. The
// addresses are not checked here.
template <>
std::vector<MediaItem*> get_array<MediaItem*>(const nlohmann::json& json);

// Texts: each element that is a JSON string; other elements are passed over.
template <>
std::vector<std::string> get_array<std::string>(const nlohmann::json& json);

// Strict parsing: a syntax error throws, comments are refused. Null text is
// not JSON.
nlohmann::json parse(const char* text);

}  // namespace json_utility
