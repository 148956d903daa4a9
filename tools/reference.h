// The script writer's reference, generated from the catalogue the library
// registers, the item families it declares and the functions its Lua module
// sets: a Markdown page, one self-contained HTML page with a search box, and
// LuaLS annotations. What the definitions do not say (units, allowed values,
// error codes and their causes) each function's declaration carries beside
// its definition; generating fails, naming what is missing, when a registered
// function or parameter has no text.
#pragma once

#include <string>
#include <vector>

namespace ko_doc {

std::string reference_markdown();
std::string reference_html();

// A generated file: its name and its text.
struct generated_file {
    std::string name, text;
};

// The LuaLS annotations, as a library folder: one file for the shared
// types, the tables and the Lua module's own functions, one per group.
std::vector<generated_file> lua_annotations();

}  // namespace ko_doc
