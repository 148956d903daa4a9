// The reference as its writers see it: every function a script can call,
// from the catalogue and the Lua module, with its texts, call forms and error
// codes, in the groups the pages are laid out in. Building it checks that
// every registered function and parameter has a text and every text names a
// registered function.
#pragma once

#include <string>
#include <vector>

#include "reference_data.h"

namespace ko_doc {

struct value_doc {
    std::string name, c_type, lua_type, text;
};

struct entry {
    std::string name;  // KO_...
    std::string group;
    std::string help;     // the catalogue's
    std::string summary;  // with its family and form when it has one
    std::string definition;
    std::vector<value_doc> params;
    std::vector<value_doc> results;
    codes errors;
    std::string lua, eel, py_reaper, py_module;
};

struct model {
    struct group_entries {
        const group_info* info;
        std::vector<entry> entries;
    };
    std::vector<group_entries> groups;
    std::vector<entry> lua_module;        // the module's functions not under Lists
    std::vector<std::string> lua_listed;  // the module's functions under Lists
};

model build();

std::string joined(const std::vector<std::string>& parts, const char* separator = ", ");
// The codes with their meanings, or "none".
std::string codes_text(const codes& c);

extern const char* const k_title;
extern const char* const k_not_through_reaper;
// The group of the Lua module's own functions.
extern const char* const k_lua_group;
// How to read the calls, the units and the error codes: the pages' preface.
extern const char* const k_reading;

}  // namespace ko_doc
