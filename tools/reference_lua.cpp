// The LuaLS annotations (docs/lua/): a library folder LuaLS loads whole, one
// file for the shared types, the reaper and KO_ORCHID tables and the Lua
// module's own functions, and one per group of the reference.
#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference.h"
#include "reference_model.h"

namespace ko_doc {

namespace {

// Generated files stay short enough to read.
const std::size_t k_max_lines = 500;

void lua_function(std::ostringstream& out, const std::string& table, const entry& e) {
    if (!e.help.empty()) out << "---" << e.help << "\n---\n";
    out << "---" << e.summary << "\n---\n";
    if (e.causes.empty()) {
        out << "---Error codes: none.\n";
    } else {
        out << "---Error codes:\n";
        for (const auto& c : e.causes) {
            out << "---* **" << c.code << "** " << meaning_of(c.code) << ": " << causes_text(c) << "\n";
        }
    }
    std::vector<std::string> names;
    for (const auto& p : e.params) {
        out << "---@param " << p.name << " " << p.lua_type << " " << p.text << "\n";
        names.push_back(p.name);
    }
    for (const auto& r : e.results) out << "---@return " << r.lua_type << " " << r.name << " " << r.text << "\n";
    out << "function " << table << "." << e.name << "(" << joined(names) << ") end\n\n";
}

void lua_header(std::ostringstream& out, const std::string& what) {
    out << "---@meta\n"
        << "-- KORVANE_ORCHID for LuaLS: " << what << "\n"
        << "-- Generated from the catalogue by tools/catalogue_doc --lua; do not edit.\n"
        << "-- The files of this folder go together: name the folder in the workspace.library setting.\n\n";
}

// ko_ and the group's id, as a file name.
std::string group_file(const group_info& g) {
    std::string name = std::string("ko_") + g.id + ".lua";
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace

std::vector<generated_file> lua_annotations() {
    const model m = build();
    std::vector<generated_file> files;
    std::ostringstream module;
    lua_header(module, "the types, the reaper and KO_ORCHID tables and the Lua module's own functions.");
    module << "---@class ReaProject\n---@class MediaTrack\n---@class MediaItem\n\n"
           << "---A point of an item's peak envelope.\n---@class KO_Peak\n"
           << "---@field Time number seconds from the item's start\n"
           << "---@field MaxPeak number the highest level in dB, never below -80\n"
           << "---@field MinPeak number the lowest level in dB, never below -80\n\n"
           << "---@class reaper\nreaper = {}\n\n"
           << "---The functions of the Lua module, also added to reaper by require(\"reaper_KORVANE_ORCHID\").\n"
           << "---@class KO_ORCHID\nKO_ORCHID = {}\n\n";
    for (const auto& e : m.lua_module) {
        lua_function(module, "reaper", e);
        lua_function(module, "KO_ORCHID", e);
    }
    files.push_back({"ko_module.lua", module.str()});
    std::set<std::string> from_module;
    for (const auto& in : m.lua_listed) from_module.insert(in.names.begin(), in.names.end());
    for (const auto& g : m.groups) {
        std::ostringstream out;
        lua_header(out, std::string(g.info->title) + ", reaper.KO_* with their parameters and results.");
        for (const auto& e : g.entries) {
            lua_function(out, "reaper", e);
            // the module sets its functions in both tables, those REAPER lists too
            if (from_module.count(e.name) != 0) lua_function(out, "KO_ORCHID", e);
        }
        files.push_back({group_file(*g.info), out.str()});
    }
    for (const auto& f : files) {
        const auto lines = static_cast<std::size_t>(std::count(f.text.begin(), f.text.end(), '\n'));
        if (lines > k_max_lines) {
            throw std::runtime_error(f.name + " would have " + std::to_string(lines) + " lines, more than " +
                                     std::to_string(k_max_lines));
        }
    }
    return files;
}

}  // namespace ko_doc
