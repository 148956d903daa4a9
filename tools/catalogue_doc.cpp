// Writes what is generated from the catalogue the library registers, so it
// can never disagree with REAPER's API list: the function reference, the
// Python module's wrapper for every function, the script writer's reference
// in Markdown and HTML, and LuaLS annotations (reference.h).
//   catalogue_doc                       print the reference
//   catalogue_doc --check FILE          exit 1 when FILE differs from it
//   catalogue_doc --python FILE         write the Python module's table of functions, with the
//                                       reference's texts for their docstrings
//   catalogue_doc --python-check FILE   exit 1 when FILE differs from it
//   catalogue_doc --reference FILE      write the Markdown reference (docs/reference.md)
//   catalogue_doc --html FILE           write the searchable HTML reference (docs/reference.html)
//   catalogue_doc --lua DIR             write the LuaLS annotation files into DIR (docs/lua), removing
//                                       the other .lua files there
//   catalogue_doc --lua-rows FILE       write each row's name, family and form for the Lua tests
//                                       (tests/lua/catalogue_rows.lua)
//   catalogue_doc --reference-check FILE, --html-check FILE, --lua-check DIR, --lua-rows-check FILE
//                                       exit 1 when FILE (a file of DIR) differs from what would be
//                                       written, or DIR holds another .lua file
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/catalogue.h"
#include "reference.h"
#include "reference_model.h"

namespace {

// The four fields of a row's definition.
struct definition {
    std::string return_type, types, names, help;
};

definition fields_of(const ko_registry::catalogue_row& row) {
    api_define record = row.record;
    record.set_str();
    const char* p = record.def_buffer.data();
    std::string fields[4];
    for (auto& field : fields) {
        field = p;
        p += field.size() + 1;
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A Python string literal of a text.
std::string py_text(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[(c >> 4) & 0xf];
            out += digits[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A reference text as a Python script writer reads it: None where Lua has
// nil, and the module answers None for no item.
std::string for_python(std::string text) {
    static const std::pair<std::string, std::string> k_words[] = {{"0 or nil:", "0 or None:"},
                                                                  {"(nil, None or 0 ", "(None "}};
    for (const auto& [lua, python] : k_words) {
        for (std::size_t at = text.find(lua); at != std::string::npos; at = text.find(lua, at + python.size())) {
            text.replace(at, lua.size(), python);
        }
    }
    return text;
}

// A Python tuple of items already written as Python.
std::string py_tuple(const std::vector<std::string>& items) {
    if (items.size() == 1) return "(" + items[0] + ",)";
    return "(" + ko_doc::joined(items) + ")";
}

// The infix of a row's addressing form in its name ("MediaItem", "Media",
// ...), or "" for an operation of its own.
std::string form_of(const ko_registry::catalogue_row& row) {
    const ko_doc::form_info* form = ko_doc::form_of(row);
    return form == nullptr ? "" : form->infix;
}

// The Python module's table of the functions a script can call through
// REAPER, one row each: name, return type, parameter types and names, and
// help, as registered; then what the reference says of it: its addressing
// form, what it does, each input's text, its results and its error codes.
// The module makes a Python function of each, its docstring from the texts.
std::string python_catalogue() {
    const ko_doc::model model = ko_doc::build();
    std::map<std::string, const ko_doc::entry*> entries;
    for (const auto& group : model.groups) {
        for (const auto& e : group.entries) entries[e.name] = &e;
    }
    std::ostringstream out;
    out << "\"\"\"The functions KORVANE_ORCHID registers with REAPER, for korvane_orchid.py.\n\n"
        << "Generated from the catalogue and the reference texts by tools/catalogue_doc --python;\n"
        << "do not edit. One row each: name without KO_, return type, parameter types, parameter\n"
        << "names, help, as registered; then the addressing form (\"\" for none), what the function\n"
        << "does, (name, text) for each input, (name, C type, text) for each result (the returned\n"
        << "value first, then the out-values) and the error codes it can leave (see ERRORS).\n\"\"\"\n"
        << "ERRORS = {\n";
    for (const auto& code : ko_doc::error_codes()) {
        out << "    " << code.code << ": " << py_text(code.meaning) << ",\n";
    }
    out << "}\n\nFUNCTIONS = (\n";
    for (auto& row : ko_api::catalogue()) {
        const definition d = fields_of(row);
        if (d.types.find("rray*") != std::string::npos) continue;  // arrays: the module's list functions
        const auto found = entries.find("KO_" + row.name);
        if (found == entries.end()) throw std::runtime_error("no reference entry for KO_" + row.name);
        const ko_doc::entry& e = *found->second;
        std::vector<std::string> params, results, errors;
        for (const auto& p : e.params) params.push_back(py_tuple({py_text(p.name), py_text(for_python(p.text))}));
        for (const auto& r : e.results) {
            results.push_back(py_tuple({py_text(r.name), py_text(r.c_type), py_text(for_python(r.text))}));
        }
        for (int code : e.errors) errors.push_back(std::to_string(code));
        out << "    (" << py_text(row.name) << ", " << py_text(d.return_type) << ", " << py_text(d.types) << ", "
            << py_text(d.names) << ", " << py_text(trimmed(d.help)) << ",\n"
            << "     " << py_text(form_of(row)) << ", " << py_text(for_python(e.summary)) << ",\n"
            << "     " << py_tuple(params) << ",\n"
            << "     " << py_tuple(results) << ",\n"
            << "     " << py_tuple(errors) << "),\n";
    }
    out << ")\n";
    return out.str();
}

std::string reference() {
    std::ostringstream out;
    out << "# KORVANE_ORCHID function reference\n\n"
        << "Generated from the catalogue by `tools/catalogue_doc`; do not edit.\n\n"
        << "Out parameters (names ending in `Out`) come back to Lua as extra results after the return value;\n"
        << "a `char*` buffer followed by its `_sz` size comes back as a string. Functions taking arrays\n"
        << "(`MediaItemArray*`, `StringArray*`, `array*`) are listed by REAPER for reference; called through\n"
        << "REAPER they do nothing.\n\n"
        << "| # | function | returns | parameters | help |\n|---|---|---|---|---|\n";
    int index = 0;
    for (auto& row : ko_api::catalogue()) {
        api_define record = row.record;
        record.set_str();
        const char* p = record.def_buffer.data();
        std::string fields[4];
        for (auto& field : fields) {
            field = p;
            p += field.size() + 1;
        }
        std::string params;
        std::istringstream types(fields[1]), names(fields[2]);
        std::string type, name;
        while (std::getline(types, type, ',')) {
            std::getline(names, name, ',');
            if (!params.empty()) params += ", ";
            params += "`" + type + " " + name + "`";
        }
        out << "| " << index++ << " | `KO_" << row.name << "` | `" << fields[0] << "` | " << params << " | "
            << fields[3] << " |\n";
    }
    return out.str();
}

// The catalogue's rows for the Lua tests, in registration order: each
// function's name, and for a family's row its family and form.
std::string lua_rows() {
    std::ostringstream out;
    out << "-- The catalogue's rows, in registration order: each function's name and, for\n"
        << "-- one of a family's five, the family (verb and property) and its addressing form.\n"
        << "-- Generated by tools/catalogue_doc --lua-rows; do not edit.\n"
        << "return {\n";
    for (const auto& row : ko_api::catalogue()) {
        out << "  {name=\"KO_" << row.name << "\"";
        if (row.form != ko_registry::addressing_form::none) {
            out << ", family=\"" << row.family << "\", form=\"" << ko_registry::form_name(row.form) << "\"";
        }
        out << "},\n";
    }
    out << "}\n";
    return out.str();
}

// The reference pages and the rows: --NAME FILE writes FILE, --NAME-check
// FILE exits 1 when FILE differs.
struct generated {
    const char* option;
    std::string (*text)();
};
const generated k_generated[] = {
    {"--reference", ko_doc::reference_markdown},
    {"--html", ko_doc::reference_html},
    {"--lua-rows", lua_rows},
};

int generate(const generated& g, bool check, const std::string& path) {
    std::string text;
    try {
        text = g.text();
    } catch (const std::exception& e) {
        std::cerr << "catalogue_doc " << g.option << ": " << e.what() << "\n";
        return 1;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream existing;
    if (file) existing << file.rdbuf();
    if (existing.str() == text) return 0;
    if (check) {
        std::cerr << path << " is out of date: regenerate it with catalogue_doc " << g.option << " " << path << "\n";
        return 1;
    }
    std::ofstream(path, std::ios::binary) << text;
    return 0;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream existing;
    if (file) existing << file.rdbuf();
    return existing.str();
}

// The LuaLS annotation folder: --lua DIR writes its files and removes the
// other .lua files of DIR, --lua-check DIR exits 1 when they differ.
int generate_lua(bool check, const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<ko_doc::generated_file> files;
    try {
        files = ko_doc::lua_annotations();
    } catch (const std::exception& e) {
        std::cerr << "catalogue_doc --lua: " << e.what() << "\n";
        return 1;
    }
    std::error_code ec;
    if (!check) fs::create_directories(dir, ec);
    std::vector<fs::path> stale;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        if (item.path().extension() != ".lua") continue;
        bool generated = false;
        for (const auto& f : files) generated = generated || item.path().filename() == f.name;
        if (!generated) stale.push_back(item.path());
    }
    int status = 0;
    const std::string again = ": regenerate the folder with catalogue_doc --lua " + dir + "\n";
    for (const auto& path : stale) {
        if (check) {
            std::cerr << path.string() << " is not generated" << again;
            status = 1;
        } else {
            fs::remove(path, ec);
        }
    }
    for (const auto& f : files) {
        const fs::path path = fs::path(dir) / f.name;
        if (read_file(path) == f.text) continue;
        if (check) {
            std::cerr << path.string() << " is out of date" << again;
            status = 1;
        } else {
            std::ofstream(path, std::ios::binary) << f.text;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        const std::string option(argv[1]);
        if (option == "--lua" || option == "--lua-check") return generate_lua(option == "--lua-check", argv[2]);
        for (const auto& g : k_generated) {
            if (option == g.option) return generate(g, false, argv[2]);
            if (option == std::string(g.option) + "-check") return generate(g, true, argv[2]);
        }
    }
    if (argc == 3 && (std::string(argv[1]) == "--python" || std::string(argv[1]) == "--python-check")) {
        std::string text;
        try {
            text = python_catalogue();
        } catch (const std::exception& e) {
            std::cerr << "catalogue_doc " << argv[1] << ": " << e.what() << "\n";
            return 1;
        }
        if (std::string(argv[1]) == "--python") {
            std::ofstream(argv[2]) << text;
            return 0;
        }
        std::ifstream file(argv[2]);
        std::stringstream existing;
        existing << file.rdbuf();
        if (existing.str() != text) {
            std::cerr << argv[2] << " is out of date: regenerate it with catalogue_doc --python " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    const std::string text = reference();
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream file(argv[2]);
        std::stringstream existing;
        existing << file.rdbuf();
        if (existing.str() != text) {
            std::cerr << argv[2] << " is out of date: regenerate it with catalogue_doc > " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    std::cout << text;
    return 0;
}
