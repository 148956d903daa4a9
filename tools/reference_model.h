// The reference as its writers see it: every function a script can call,
// from the catalogue and the Lua module, with its texts, call forms and error
// codes, in the groups the pages are laid out in. Building it checks that
// every registered function and parameter has a text and every text names a
// registered function.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "api/catalogue.h"
#include "registry/docs.h"

namespace ko_doc {

using codes = std::vector<int>;
using ko_api::group_info;
using ko_registry::cause;
using ko_registry::causes;
using ko_registry::code_text;
using ko_registry::text_of;
using form_info = ko_registry::form_doc;
using module_text = ko_registry::module_doc;
using python_text = ko_registry::python_doc;

// The texts the declarations carry, gathered: the error codes with their
// meanings, in code order; the Python module's own functions; the texts of
// every function that works with arrays (the list functions' and the Lua
// module's own).
const std::vector<code_text>& error_codes();
const char* meaning_of(int code);
const std::vector<python_text>& python_texts();
const std::vector<const module_text*>& module_texts();

struct value_doc {
    std::string name, c_type, lua_type, text;
};

// A code a function can leave, with the causes that leave it.
struct error_doc {
    int code;
    std::string when;
};

struct entry {
    std::string name;  // KO_...
    std::string group;
    std::string help;     // the catalogue's
    std::string summary;  // with its family and form when it has one
    std::string definition;
    std::vector<value_doc> params;
    std::vector<value_doc> results;
    codes errors;                   // the codes it can leave, in code order
    std::vector<error_doc> causes;  // the same codes with their causes
    std::string lua, eel, py_reaper, py_module;
};

// The module's functions that REAPER lists too, under one group.
struct listed_in_group {
    const group_info* group;
    std::vector<std::string> names;
};

struct model {
    struct group_entries {
        const group_info* info;
        std::vector<entry> entries;
    };
    std::vector<group_entries> groups;
    std::vector<entry> lua_module;            // the module's functions REAPER does not list
    std::vector<listed_in_group> lua_listed;  // the module's functions REAPER lists, by group
    std::size_t api_functions = 0;            // the functions registered in REAPER's API
};

model build();

// The addressing form of a family's row, from the row's own; null for an
// operation of its own.
const form_info* form_of(const ko_registry::catalogue_row& row);

std::string joined(const std::vector<std::string>& parts, const char* separator = ", ");
// The codes with their meanings, or "none".
std::string codes_text(const codes& c);
// The causes alone: "when" texts joined.
std::string causes_text(const error_doc& e);
// The counts of the functions: in REAPER's API, the Lua module's own, the
// Python module's own, as a sentence.
std::string counts_text(const model& m);

extern const char* const k_title;
extern const char* const k_not_through_reaper;
// The group of the Lua module's own functions.
extern const char* const k_lua_group;
// How to read the calls, the units and the error codes: the pages' preface.
extern const char* const k_reading;

}  // namespace ko_doc
