// What the catalogue does not say about the functions a script calls: the
// error codes' meanings, the texts of the item families and of the other
// operations with the causes of the codes each can leave, the addressing
// forms, the Lua and Python modules' own functions, and the groups the
// reference is laid out in.
#pragma once

#include <string>
#include <vector>

#include "api/catalogue.h"

namespace ko_doc {

using codes = std::vector<int>;

// A code a call can leave and when it leaves it.
struct cause {
    int code;
    const char* when;
};
using causes = std::vector<cause>;

struct code_text {
    int code;
    const char* meaning;
};

// Every error code a call can leave, with its meaning, in code order.
const std::vector<code_text>& error_codes();
const char* meaning_of(int code);
// The cause of PROJECT_NOT_FOUND, wherever a project is given.
extern const char* const k_no_project;

// A parameter's or a result's text, by its name; "return" is the value the
// function returns.
struct text_of {
    const char* name;
    const char* text;
};

// What an item family (key VERB PROP, as "GetVolume" or "Delete") or an
// operation of its own (key: the name without KO_) does, its parameters and
// results beyond the addressing ones, and the codes its work can leave with
// their causes: written once for a family's five forms, which add the codes
// of finding the item.
struct op_text {
    const char* key;
    const char* summary;
    std::vector<text_of> texts;
    causes work;
    const char* result = nullptr;  // the name of the returned value in call forms
};

const std::vector<op_text>& family_texts();
const std::vector<op_text>& operation_texts();
// Parameters whose meaning is the same wherever they appear.
const std::vector<text_of>& common_texts();

// The five addressing forms: the infix of their names, what their leading
// parameters mean, by position, and the codes of finding the item.
struct form_info {
    const char* infix;
    const char* title;
    std::vector<const char*> params;
    causes found;
};

const std::vector<form_info>& forms();

// The families the library declares, from its one declaration of them.
struct family_decl {
    std::string verb, prop;
};

const std::vector<family_decl>& families();

// A value of the Lua module or of a list function: name, LuaLS type, text.
struct lua_value {
    const char* name;
    const char* type;
    const char* text;
};

struct module_text {
    const char* name;
    const char* summary;
    std::vector<lua_value> params;
    std::vector<lua_value> results;
    causes errors;
    const char* python;  // the Python module's call, or null
};

const std::vector<module_text>& module_texts();

struct python_text {
    const char* name;
    const char* call;
    const char* text;
};

const std::vector<python_text>& python_texts();

struct group_info {
    const char* id;
    const char* title;
    const char* intro;
    std::vector<std::vector<ko_registry::catalogue_row> (*)()> parts;
};

const std::vector<group_info>& groups();

}  // namespace ko_doc
