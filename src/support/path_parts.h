// One file-system entry split into its parent, names, extension and type, as
// UTF-8 texts.
#pragma once

#include <string>

namespace ko_support {

struct path_parts {
    std::string parent_path;  // the absolute parent folder
    std::string parent_name;  // its last name
    std::string file_path;    // the absolute path
    std::string file_name;    // the last name
    std::string stem;         // the last name without its extension
    std::string extension;    // the extension, without its dot
    std::string type;         // "Folder", "File", or "" for anything else
};

// Reads an existing entry's parts: false, with parts untouched, when the
// text names no path on this system or nothing exists there. Other
// file-system failures are thrown as std::filesystem::filesystem_error.
bool read_path_parts(const std::string& path, path_parts& parts);

}  // namespace ko_support
