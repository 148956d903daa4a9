// What the reference says of a function, kept in the function's own
// declaration: its summary, its parameters' and results' texts, and the codes
// its work can leave with their causes. The registry carries these with the
// rows; the reference, the editor annotations and the Python table are
// generated from them.
#pragma once

#include <vector>

namespace ko_registry {

// A code a call can leave and when it leaves it.
struct cause {
    int code;
    const char* when;
};
using causes = std::vector<cause>;

// A parameter's or a result's text, by its name; "return" is the value the
// function returns.
struct text_of {
    const char* name;
    const char* text;
};

// A function registered through REAPER, or an item family (written once for
// its five forms, which add the codes of finding the item): what it does, its
// parameters and results beyond the addressing ones, the codes its work can
// leave with their causes, and the name of its returned value in call forms.
struct doc {
    const char* summary = nullptr;
    std::vector<text_of> texts;
    causes work;
    const char* result = nullptr;
};

// A value of a function that works with arrays (the Lua module's and the
// list functions): name, LuaLS type, text.
struct lua_value {
    const char* name;
    const char* type;
    const char* text;
};

// A function that works with arrays, as the Lua module gives it.
struct module_doc {
    const char* name;
    const char* summary;
    std::vector<lua_value> params;
    std::vector<lua_value> results;
    causes errors;
    const char* python;  // the Python module's call, or null
};

// A function of the Python module: its call and what it does.
struct python_doc {
    const char* name;
    const char* call;
    const char* text;
};

// An error code's meaning.
struct code_text {
    int code;
    const char* meaning;
};

// An addressing form: the infix of its names, its title, what its leading
// parameters mean, by position, and the codes of finding the item.
struct form_doc {
    const char* infix;
    const char* title;
    std::vector<const char*> params;
    causes found;
};

}  // namespace ko_registry
