#include "support/path_parts.h"

#include <filesystem>

#include "support/platform.h"
#include "support/utility.h"

namespace fs = std::filesystem;

bool ko_support::read_path_parts(const std::string& path, path_parts& parts) {
    const std::string native = ko_support::utf8_to_multi(path);
    if (native.empty()) return false;
    const fs::path named = ko_platform::path_of(native);
    if (named.empty()) return false;  // a text that names no path on this system
    const fs::path absolute = fs::absolute(named);
    const fs::file_status status = fs::status(absolute);
    if (!fs::exists(status)) return false;

    const fs::path parent = absolute.parent_path();
    const std::string file_name = ko_platform::text_of(absolute.filename());
    const auto [stem, extension] = ko_support::split_extension(file_name);
    path_parts read;
    read.parent_path = ko_support::multi_to_utf8(ko_platform::text_of(parent));
    read.parent_name = ko_support::multi_to_utf8(ko_platform::text_of(parent.filename()));
    read.file_path = ko_support::multi_to_utf8(ko_platform::text_of(absolute));
    read.file_name = ko_support::multi_to_utf8(file_name);
    read.stem = ko_support::multi_to_utf8(stem);
    read.extension = ko_support::multi_to_utf8(extension);
    read.type = fs::is_directory(status) ? "Folder" : fs::is_regular_file(status) ? "File" : "";
    parts = std::move(read);
    return true;
}
