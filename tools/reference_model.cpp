// The model of the reference, built from the catalogue rows, the item
// families, the Lua module as it loads and the texts kept beside them.
#include <lua.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/catalogue.h"
#include "lua/module.h"
#include "python/python_api.h"
#include "reference_model.h"

extern "C" int luaopen_reaper_KORVANE_ORCHID(lua_State* L);

namespace ko_doc {

const char* const k_title = "KORVANE_ORCHID API reference";
const char* const k_lua_group = "Lua module";
const char* const k_not_through_reaper = "not callable: arrays cannot pass through REAPER's calls";

const char* const k_reading =
    "Calls are shown as a script writer writes them. Lua: out-values come back as extra results after the "
    "return value, a text buffer as a string. EEL: out-values are variables passed by reference, text "
    "buffers `#string` variables. Python through REAPER (`RPR_`): every parameter is passed, out-values as 0 "
    "and text buffers as \"\" with a size; a function with out-values returns the tuple of its result (unless "
    "void) and all its arguments. Python module (`import korvane_orchid as ko`): inputs only, results as values. "
    "Indices count from 0; positions are seconds; frames are counted at the project's frame rate; volumes are in "
    "dB; pitch is in semitones. A failed call returns a neutral value (nothing, 0, false, nil) and leaves its "
    "error code; each function says which codes it can leave and when. Every call sets the code, 0 when it "
    "succeeded; `KO_GetErrorCode()` (`ko.last_error()` in the Python module) reads it back without changing it. "
    "The extension keeps the code itself, and hands it to the companion extension reaper_TIDEWELL as well when "
    "that is installed.";

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += separator;
        out += p;
    }
    return out;
}

const std::vector<code_text>& error_codes() {
    return ko_api::code_meanings();
}

const char* meaning_of(int code) {
    for (const auto& c : error_codes()) {
        if (c.code == code) return c.meaning;
    }
    throw std::runtime_error("no meaning for error code " + std::to_string(code));
}

const std::vector<python_text>& python_texts() {
    return python_api::module_docs();
}

const std::vector<const module_text*>& module_texts() {
    static const std::vector<const module_text*> all = [] {
        std::vector<const module_text*> texts;
        for (const auto& row : ko_api::catalogue()) {
            if (row.module != nullptr) texts.push_back(row.module);
        }
        for (const auto& own : ko_lua::own_docs()) texts.push_back(&own);
        return texts;
    }();
    return all;
}

const form_info* form_of(const ko_registry::catalogue_row& row) {
    if (row.form == ko_registry::addressing_form::none) return nullptr;
    // The form texts list the five in form order, as the enumeration does.
    return &ko_api::form_docs().at(static_cast<std::size_t>(row.form) - 1);
}

std::string causes_text(const error_doc& e) {
    return e.when;
}

std::string codes_text(const codes& c) {
    if (c.empty()) return "none";
    std::vector<std::string> parts;
    for (int code : c) parts.push_back(std::to_string(code) + " " + meaning_of(code));
    return joined(parts, "; ");
}

std::string counts_text(const model& m) {
    return std::to_string(m.api_functions) + " functions registered in REAPER's API, " +
           std::to_string(m.lua_module.size()) + " of the Lua module's own and " +
           std::to_string(python_texts().size()) + " of the Python module's own";
}

namespace {

using ko_registry::catalogue_row;

struct definition {
    std::string return_type;
    std::vector<std::string> types, names;
    std::string help;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        out.push_back(piece);
    }
    return out;
}

definition definition_of(const catalogue_row& row) {
    api_define record = row.record;
    record.set_str();
    const char* p = record.def_buffer.data();
    std::string fields[4];
    for (auto& field : fields) {
        field = p;
        p += field.size() + 1;
    }
    return {fields[0], split(fields[1]), split(fields[2]), fields[3]};
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lua_type(const std::string& c_type, bool result) {
    if (c_type == "ReaProject*") return "ReaProject|0|nil";
    if (c_type == "MediaItem*") return result ? "MediaItem|nil" : "MediaItem";
    if (c_type == "MediaTrack*") return "MediaTrack";
    if (c_type == "int" || c_type == "int*") return "integer";
    if (c_type == "double" || c_type == "double*") return "number";
    if (c_type == "bool" || c_type == "bool*") return "boolean";
    if (c_type == "const char*" || c_type == "char*") return "string";
    throw std::runtime_error("no Lua type for " + c_type);
}

const char* find_text(const std::vector<text_of>& texts, const std::string& name) {
    for (const auto& t : texts) {
        if (name == t.name) return t.text;
    }
    return nullptr;
}

const module_text* find_module(const std::string& name) {
    for (const module_text* m : module_texts()) {
        if (name == m->name) return m;
    }
    return nullptr;
}

// Adds causes; a code already there gets the new cause after its own.
void add_causes(std::vector<error_doc>& to, const causes& more) {
    for (const auto& c : more) {
        auto same = std::find_if(to.begin(), to.end(), [&](const error_doc& e) { return e.code == c.code; });
        if (same == to.end()) {
            meaning_of(c.code);  // every code has a meaning
            to.push_back({c.code, c.when});
        } else {
            same->when += "; or " + std::string(c.when);
        }
    }
}

// Puts an entry's causes in code order and lists their codes.
void sort_causes(entry& e) {
    std::stable_sort(e.causes.begin(), e.causes.end(),
                     [](const error_doc& a, const error_doc& b) { return a.code < b.code; });
    e.errors.clear();
    for (const auto& c : e.causes) e.errors.push_back(c.code);
}

// A catalogue row a script calls through REAPER.
entry catalogue_entry(const catalogue_row& row, const std::string& group) {
    const definition d = definition_of(row);
    entry e;
    e.name = "KO_" + row.name;
    e.group = group;
    e.help = d.help;
    const form_info* form = form_of(row);
    const ko_registry::doc* op = row.reference;
    if (op == nullptr) throw std::runtime_error("no text for " + e.name);
    std::size_t leading = 0;
    if (form != nullptr) {
        leading = form->params.size();
        e.summary = std::string(op->summary) + " (" + form->title + " form.)";
        add_causes(e.causes, form->found);
    } else {
        e.summary = op->summary;
    }
    add_causes(e.causes, op->work);
    sort_causes(e);

    auto text = [&](std::size_t i, const std::string& name) -> std::string {
        if (i < leading) return form->params[i];
        if (const char* t = find_text(op->texts, name)) return t;
        if (const char* t = find_text(ko_api::common_texts(), name)) return t;
        throw std::runtime_error("no text for the parameter " + name + " of " + e.name);
    };

    std::vector<std::string> inputs, lua_results, eel_args, py_args, py_tuple, signature;
    bool has_out = false;
    std::string result_name;
    if (d.return_type != "void") {
        if (op->result == nullptr) throw std::runtime_error("no result name for " + e.name);
        result_name = op->result;
        const char* t = find_text(op->texts, "return");
        if (t == nullptr) throw std::runtime_error("no text for the result of " + e.name);
        e.results.push_back({result_name, d.return_type, lua_type(d.return_type, true), t});
        lua_results.push_back(result_name);
    }
    for (std::size_t i = 0; i < d.types.size() && i < d.names.size(); ++i) {
        const std::string& type = d.types[i];
        const std::string& name = d.names[i];
        signature.push_back(type + " " + name);
        const bool text_out = type == "char*" && i + 1 < d.names.size() && d.names[i + 1] == name + "_sz";
        const bool size = i > 0 && ends_with(name, "_sz") && d.names[i - 1] + "_sz" == name;
        const bool out_value = ends_with(name, "Out") && (type == "int*" || type == "double*" || type == "bool*");
        if (size) {
            py_args.push_back("4096");
            py_tuple.push_back(name);
            continue;
        }
        if (text_out || out_value) {
            has_out = true;
            const std::string var = name.substr(0, name.size() - 3);
            e.results.push_back({var, type, lua_type(type, true), text(i, name)});
            lua_results.push_back(var);
            eel_args.push_back(text_out ? "#" + var : var);
            py_args.push_back(text_out ? "\"\"" : "0");
            py_tuple.push_back(var);
            continue;
        }
        e.params.push_back({name, type, lua_type(type, false), text(i, name)});
        inputs.push_back(name);
        eel_args.push_back(type == "const char*" ? "#" + name : name);
        py_args.push_back(name);
        py_tuple.push_back(name);
    }
    e.definition = d.return_type + " " + e.name + "(" + joined(signature) + ")";
    const std::string args = "(" + joined(inputs) + ")";
    const std::string assign = lua_results.empty() ? "" : joined(lua_results) + " = ";
    e.lua = (lua_results.empty() ? "" : "local ") + assign + "reaper." + e.name + args;
    e.eel = (result_name.empty() ? "" : result_name + " = ") + e.name + "(" + joined(eel_args) + ");";
    if (has_out) {
        if (!result_name.empty()) py_tuple.insert(py_tuple.begin(), result_name);
        e.py_reaper = "(" + joined(py_tuple) + ") = RPR_" + e.name + "(" + joined(py_args) + ")";
    } else {
        e.py_reaper = (result_name.empty() ? "" : result_name + " = ") + "RPR_" + e.name + "(" + joined(py_args) + ")";
    }
    e.py_module = assign + "ko." + row.name + args;
    return e;
}

// A function of the Lua module.
entry module_entry(const module_text& m, const std::string& group) {
    entry e;
    e.name = m.name;
    e.group = group;
    e.summary = m.summary;
    std::vector<std::string> inputs, outputs;
    for (const auto& p : m.params) {
        e.params.push_back({p.name, "", p.type, p.text});
        inputs.push_back(p.name);
    }
    for (const auto& r : m.results) {
        e.results.push_back({r.name, "", r.type, r.text});
        outputs.push_back(r.name);
    }
    add_causes(e.causes, m.errors);
    sort_causes(e);
    const std::string call = e.name + "(" + joined(inputs) + ")";
    e.lua = (outputs.empty() ? "" : "local " + joined(outputs) + " = ") + "reaper." + call;
    if (m.python != nullptr) e.py_module = m.python;
    return e;
}

// The functions the Lua module sets, read from the module itself.
std::vector<std::string> module_functions() {
    lua_State* L = luaL_newstate();
    if (L == nullptr) throw std::runtime_error("no Lua state");
    std::vector<std::string> names;
    lua_pushcfunction(L, luaopen_reaper_KORVANE_ORCHID);
    if (lua_pcall(L, 0, 1, 0) == LUA_OK && lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) names.push_back(lua_tostring(L, -2));
            lua_pop(L, 1);
        }
    }
    lua_close(L);
    std::sort(names.begin(), names.end());
    if (names.empty()) throw std::runtime_error("the Lua module sets no functions");
    return names;
}

}  // namespace

model build() {
    model m;
    std::set<std::string> seen;
    for (const auto& g : ko_api::groups()) {
        model::group_entries ge{&g, {}};
        for (auto part : g.parts) {
            for (const auto& row : part()) {
                seen.insert(row.name);
                const definition d = definition_of(row);
                bool array = false;
                for (const auto& t : d.types) array = array || t.find("rray*") != std::string::npos;
                if (!array) {
                    ge.entries.push_back(catalogue_entry(row, g.title));
                    continue;
                }
                const module_text* mt = find_module("KO_" + row.name);
                if (mt == nullptr) throw std::runtime_error("no Lua module text for KO_" + row.name);
                entry e = module_entry(*mt, g.title);
                e.help = d.help;
                std::vector<std::string> signature;
                for (std::size_t i = 0; i < d.types.size() && i < d.names.size(); ++i) {
                    signature.push_back(d.types[i] + " " + d.names[i]);
                }
                e.definition = d.return_type + " " + e.name + "(" + joined(signature) + ")";
                ge.entries.push_back(e);
            }
        }
        m.groups.push_back(ge);
    }
    for (const auto& row : ko_api::catalogue()) {
        if (seen.count(row.name) == 0) throw std::runtime_error("KO_" + row.name + " is in no group");
    }
    m.api_functions = ko_api::catalogue().size();
    // The module's functions REAPER lists are documented under their group,
    // those with arrays from the module's own texts; the others under the
    // module.
    const std::vector<std::string> live = module_functions();
    std::set<std::string> listed;
    for (const auto& g : m.groups) {
        listed_in_group in{g.info, {}};
        for (const auto& e : g.entries) {
            if (std::find(live.begin(), live.end(), e.name) == live.end()) continue;
            in.names.push_back(e.name);
            listed.insert(e.name);
        }
        if (!in.names.empty()) m.lua_listed.push_back(in);
    }
    for (const auto& name : live) {
        if (listed.count(name) != 0) continue;
        const module_text* mt = find_module(name);
        if (mt == nullptr) throw std::runtime_error("no text for the Lua module's " + name);
        m.lua_module.push_back(module_entry(*mt, k_lua_group));
    }
    for (const module_text* mt : module_texts()) {
        if (std::find(live.begin(), live.end(), mt->name) == live.end()) {
            throw std::runtime_error(std::string("the Lua module has no ") + mt->name);
        }
        for (const auto& g : m.groups) {
            for (const auto& e : g.entries) {
                if (e.name == mt->name && !e.eel.empty()) {
                    throw std::runtime_error(std::string("a Lua module text for ") + mt->name +
                                             ", which REAPER calls with the catalogue's texts");
                }
            }
        }
    }
    return m;
}

}  // namespace ko_doc
