// The script writer's reference, generated from the catalogue the library
// registers, the item families it declares and the functions its Lua module
// sets: a Markdown page, one self-contained HTML page with a search box, and
// LuaLS annotations. What the catalogue does not say (units, allowed values,
// error codes) is data in reference.cpp, kept per family or per operation;
// generating fails, naming what is missing, when a registered function or
// parameter has no text, or a text names a function that is not registered.
#pragma once

#include <string>

namespace ko_doc {

std::string reference_markdown();
std::string reference_html();
std::string lua_annotations();

}  // namespace ko_doc
