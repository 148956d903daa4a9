// The Markdown reference (docs/reference.md).
#include <sstream>
#include <string>
#include <vector>

#include "reference.h"
#include "reference_model.h"

namespace ko_doc {

namespace {

std::string md_cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += "\\";
        out += c;
    }
    return out;
}

void md_values(std::ostringstream& out, const char* title, const std::vector<value_doc>& values, bool c_types) {
    if (values.empty()) return;
    out << "\n" << title << ":\n\n| name | type | meaning |\n|---|---|---|\n";
    for (const auto& v : values) {
        out << "| `" << v.name << "` | `" << md_cell(c_types && !v.c_type.empty() ? v.c_type : v.lua_type) << "` | "
            << md_cell(v.text) << " |\n";
    }
}

void md_entry(std::ostringstream& out, const entry& e) {
    out << "\n### " << e.name << "\n\n";
    if (!e.help.empty()) out << "Help: \"" << e.help << "\". ";
    out << e.summary << "\n\n";
    if (!e.definition.empty()) out << "Definition: `" << e.definition << "`\n\n";
    out << "- Lua: `" << e.lua << "`\n";
    if (e.group != k_lua_group) {
        out << "- EEL: " << (e.eel.empty() ? k_not_through_reaper : "`" + e.eel + "`") << "\n";
        out << "- Python through REAPER: " << (e.py_reaper.empty() ? k_not_through_reaper : "`" + e.py_reaper + "`")
            << "\n";
    }
    if (!e.py_module.empty()) out << "- Python module: `" << e.py_module << "`\n";
    const bool c_types = e.group != k_lua_group && !e.eel.empty();
    md_values(out, "Parameters", e.params, c_types);
    md_values(out, "Results", e.results, c_types);
    if (e.causes.empty()) {
        out << "\nError codes: none.\n";
        return;
    }
    out << "\nError codes:\n\n| code | meaning | when |\n|---|---|---|\n";
    for (const auto& c : e.causes) {
        out << "| " << c.code << " | " << md_cell(meaning_of(c.code)) << " | " << md_cell(causes_text(c)) << " |\n";
    }
}

// The module's functions REAPER lists, by group: "under [Lists](#lists)
// (`KO_...`, ...) and [Errors](#errors) (...)".
std::string md_listed(const model& m) {
    std::vector<std::string> parts;
    for (const auto& in : m.lua_listed) {
        std::vector<std::string> names;
        for (const auto& n : in.names) names.push_back("`" + n + "`");
        parts.push_back(std::string("[") + in.group->title + "](#" + in.group->id + ") (" + joined(names) + ")");
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return out;
}
}  // namespace

std::string reference_markdown() {
    const model m = build();
    std::ostringstream out;
    out << "# " << k_title << "\n\n"
        << "Generated from the catalogue by `tools/catalogue_doc --reference`; do not edit.\n\n"
        << counts_text(m) << ".\n\n"
        << k_reading << "\n\n## Error codes\n\n| code | meaning |\n|---|---|\n";
    for (const auto& c : error_codes()) out << "| " << c.code << " | " << md_cell(c.meaning) << " |\n";
    out << "\n## Contents\n\n";
    for (const auto& g : m.groups) out << "- [" << g.info->title << "](#" << g.info->id << ")\n";
    out << "- [Lua module](#lua-module)\n- [Python module](#python-module)\n";
    for (const auto& g : m.groups) {
        out << "\n<a id=\"" << g.info->id << "\"></a>\n\n## " << g.info->title << "\n\n" << g.info->intro << "\n";
        for (const auto& e : g.entries) md_entry(out, e);
    }
    out << "\n<a id=\"lua-module\"></a>\n\n## Lua module\n\n"
        << "`require(\"reaper_KORVANE_ORCHID\")` (with REAPER's UserPlugins folder on `package.cpath`) adds these "
           "functions to `reaper` and to the global `KO_ORCHID`: those under "
        << md_listed(m) << ", and these.\n";
    for (const auto& e : m.lua_module) md_entry(out, e);
    out << "\n<a id=\"python-module\"></a>\n\n## Python module\n\n"
        << "The `.py` files of `python/`, put beside the script: `import "
           "korvane_orchid as ko`. Every function "
           "above that REAPER can call is there under its name without `KO_` (see each function's Python module "
           "call); besides:\n\n| function | call | meaning |\n|---|---|---|\n";
    for (const auto& p : python_texts()) {
        out << "| `" << p.name << "` | `" << md_cell(p.call) << "` | " << md_cell(p.text) << " |\n";
    }
    return out.str();
}

}  // namespace ko_doc
