// Reading the JSON lists that Python scripts pass in. Text that is not
// strict JSON (RFC 8259: no comments, no NaN, no trailing comma, valid
// UTF-8), or that is not a JSON array, is no list: the readers answer false
// and read nothing. None of them throws on such text.
#pragma once

#include <string>
#include <vector>

#include "reaper/reaper_types.h"

namespace json_utility {

// Items: the "MediaItem*" member of each object element, as an address, in
// order; elements that are not objects and members with other names are
// passed over (of a member given twice, the last counts). A "MediaItem*"
// member that is not a number makes the list invalid; a number is read
// exactly, its fraction cut, and one no address can hold (negative, 2^64 or
// more, 1e400) names nothing. Nesting deeper than 256 makes the list invalid.
// The addresses are not checked here.
bool read_item_list(const char* text, std::vector<MediaItem*>& out);

// Paths: one entry per element, in order: the text of a string, and the
// empty path (which names no file) for any other element. Paths are bytes:
// an escape \udc80 to \udcff that does not follow a high surrogate stands
// for the byte 80 to FF that is not UTF-8 (Python's convention for such
// bytes in file names); any other lone surrogate makes the list invalid.
bool read_path_list(const char* text, std::vector<std::string>& out);

}  // namespace json_utility
