// REAPER's functions for what scripts keep besides the project and what they
// ask the user: extension state, project extension state, dialogs, files,
// the project's name and toggle states.
//
// Extension state lives in memory; what a script asks to persist is also
// written at once to reaper-extstate.ini in the resource folder, so that a
// later run given the same folder reads it back. The file is read on first
// use after the world is cleared, as REAPER reads it when it starts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "sim/function_entry.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- names

// Section, key and extension names compare as REAPER compares them: without
// regard to ASCII case.
struct CaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            const int ca = lower(a[i]), cb = lower(b[i]);
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
    static int lower(char c) {
        const int u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    }
};

using Keys = std::map<std::string, std::string, CaseLess>;
using Sections = std::map<std::string, Keys, CaseLess>;

// ---------------------------------------------------------------- extension state

struct ExtState {
    bool loaded = false;
    std::string loaded_from;  // the resource folder whose file was read
    Sections values;          // what scripts read
    Sections persisted;       // what the file holds
};

ExtState& ext_state() {
    return kept_beside_model<ExtState>();
}

fs::path ini_path(const std::string& resource) {
    return fs::u8path(resource) / "reaper-extstate.ini";
}

// A name or value the file can hold: one line; a section name without ']',
// a key without '='.
bool fits_file(const std::string& text, const char* also_refused) {
    return text.find_first_of(std::string("\r\n") + also_refused) == std::string::npos;
}

void read_ini(ExtState& s) {
    s.values.clear();
    s.persisted.clear();
    if (s.loaded_from.empty()) return;
    std::ifstream in(ini_path(s.loaded_from), std::ios::binary);
    std::string line, section;
    bool in_section = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            in_section = true;
            continue;
        }
        const size_t eq = line.find('=');
        if (!in_section || eq == std::string::npos || eq == 0) continue;
        s.persisted[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
    s.values = s.persisted;
}

void write_ini(const ExtState& s) {
    if (s.loaded_from.empty()) return;
    std::ofstream out(ini_path(s.loaded_from), std::ios::binary | std::ios::trunc);
    for (const auto& [section, keys] : s.persisted) {
        if (keys.empty()) continue;
        out << '[' << section << "]\n";
        for (const auto& [key, value] : keys) out << key << '=' << value << '\n';
    }
}

// The state, read from the resource folder's file on first use after the
// world is cleared or the resource folder changed.
ExtState& loaded_ext_state() {
    ExtState& s = ext_state();
    const std::string resource = world().resource_path != nullptr ? world().resource_path : "";
    if (!s.loaded || s.loaded_from != resource) {
        s.loaded = true;
        s.loaded_from = resource;
        read_ini(s);
    }
    return s;
}

void erase_key(Sections& sections, const std::string& section, const std::string& key) {
    auto found = sections.find(section);
    if (found == sections.end()) return;
    found->second.erase(key);
    if (found->second.empty()) sections.erase(found);
}

const std::string* find_value(const Sections& sections, const char* section, const char* key) {
    if (section == nullptr || key == nullptr) return nullptr;
    auto s = sections.find(section);
    if (s == sections.end()) return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// ---------------------------------------------------------------- project extension state

struct ProjectStates {
    std::map<const Project*, Sections> by_tab;
};
std::map<const Project*, Sections>& project_states() {
    return kept_beside_model<ProjectStates>(
               [] { on_close_project([](Project* proj) { project_states().erase(proj); }); })
        .by_tab;
}

// ---------------------------------------------------------------- toggle states

struct ToggleStates {
    std::map<std::pair<int, int>, int> by_command;  // by section and command id
};
std::map<std::pair<int, int>, int>& toggle_states() {
    return kept_beside_model<ToggleStates>().by_command;
}

// ---------------------------------------------------------------- folders

// The last folder listed, so that a script stepping through it by index
// reads the folder once.
struct Listing {
    std::string path;
    bool directories = false;
    std::vector<std::string> names;
};

Listing& listing() {
    return kept_beside_model<Listing>();
}

const char* list_entry(const char* path, int index, bool directories) {
    Listing& l = listing();
    if (path == nullptr) return nullptr;
    if (index <= 0 || l.path != path || l.directories != directories) {
        l.path = path;
        l.directories = directories;
        l.names.clear();
        std::error_code ec;
        for (fs::directory_iterator it(fs::u8path(path), ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            const bool is_dir = it->is_directory(type_ec);
            if (type_ec || is_dir != directories) continue;
            if (!directories && !it->is_regular_file(type_ec)) continue;
            l.names.push_back(it->path().filename().u8string());
        }
        std::sort(l.names.begin(), l.names.end());
    }
    if (index < 0 || index >= int(l.names.size())) return nullptr;
    return l.names[static_cast<size_t>(index)].c_str();
}

}  // namespace

// ---------------------------------------------------------------- dialogs

int MB(const char* msg, const char* title, int type) {
    return ShowMessageBox(msg, title, type);
}

// ---------------------------------------------------------------- extension state

const char* GetExtState(const char* section, const char* key) {
    const std::string* value = find_value(loaded_ext_state().values, section, key);
    return value != nullptr ? value->c_str() : "";
}

bool HasExtState(const char* section, const char* key) {
    return find_value(loaded_ext_state().values, section, key) != nullptr;
}

void SetExtState(const char* section, const char* key, const char* value, bool persist) {
    if (section == nullptr || key == nullptr || *section == '\0' || *key == '\0') return;
    ExtState& s = loaded_ext_state();
    const std::string text = value != nullptr ? value : "";
    s.values[section][key] = text;
    if (!persist || !fits_file(section, "]") || !fits_file(key, "=") || !fits_file(text, "")) return;
    s.persisted[section][key] = text;
    write_ini(s);
}

void DeleteExtState(const char* section, const char* key, bool persist) {
    if (section == nullptr || key == nullptr) return;
    ExtState& s = loaded_ext_state();
    erase_key(s.values, section, key);
    if (!persist || find_value(s.persisted, section, key) == nullptr) return;
    erase_key(s.persisted, section, key);
    write_ini(s);
}

// ---------------------------------------------------------------- project extension state

int SetProjExtState(ReaProject* proj, const char* extname, const char* key, const char* value) {
    Project* p = project_of(proj);
    if (p == nullptr || extname == nullptr || *extname == '\0') return 0;
    Sections& sections = project_states()[p];
    if (key == nullptr || *key == '\0') {
        sections.erase(extname);
        return 0;
    }
    if (value == nullptr || *value == '\0') {
        erase_key(sections, extname, key);
    } else {
        sections[extname][key] = value;
    }
    auto found = sections.find(extname);
    return found == sections.end() ? 0 : int(found->second.size());
}

int GetProjExtState(ReaProject* proj, const char* extname, const char* key, char* valOutNeedBig, int valOutNeedBig_sz) {
    copy_out(valOutNeedBig, valOutNeedBig_sz, "");
    Project* p = project_of(proj);
    if (p == nullptr) return 0;
    auto sections = project_states().find(p);
    if (sections == project_states().end()) return 0;
    const std::string* value = find_value(sections->second, extname, key);
    if (value == nullptr) return 0;
    copy_out(valOutNeedBig, valOutNeedBig_sz, value->c_str());
    return int(std::min<size_t>(value->size(), 0x7fffffff));
}

bool EnumProjExtState(ReaProject* proj, const char* extname, int idx, char* keyOutOptional, int keyOutOptional_sz,
                      char* valOutOptional, int valOutOptional_sz) {
    copy_out(keyOutOptional, keyOutOptional_sz, "");
    copy_out(valOutOptional, valOutOptional_sz, "");
    Project* p = project_of(proj);
    if (p == nullptr || extname == nullptr || idx < 0) return false;
    auto sections = project_states().find(p);
    if (sections == project_states().end()) return false;
    auto keys = sections->second.find(extname);
    if (keys == sections->second.end() || idx >= int(keys->second.size())) return false;
    auto entry = std::next(keys->second.begin(), idx);
    copy_out(keyOutOptional, keyOutOptional_sz, entry->first.c_str());
    copy_out(valOutOptional, valOutOptional_sz, entry->second.c_str());
    return true;
}

// ---------------------------------------------------------------- files and folders

bool file_exists(const char* path) {
    if (path == nullptr || *path == '\0') return false;
    std::error_code ec;
    const fs::path file = fs::u8path(path);
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    return bool(in);
}

const char* EnumerateFiles(const char* path, int fileindex) {
    return list_entry(path, fileindex, false);
}

const char* EnumerateSubdirectories(const char* path, int subdirindex) {
    return list_entry(path, subdirindex, true);
}

// ---------------------------------------------------------------- the project's name and folder

void GetProjectName(ReaProject* proj, char* bufOut, int bufOut_sz) {
    (void)proj;
    copy_out(bufOut, bufOut_sz, "");  // tabs are never saved here
}

void GetProjectPath(char* bufOut, int bufOut_sz) {
    const char* resource = world().resource_path != nullptr ? world().resource_path : "";
    copy_out(bufOut, bufOut_sz, (fs::u8path(resource) / "Media").u8string().c_str());
}

// ---------------------------------------------------------------- toggle states

// The model's own actions answer their modes; any other command the state a
// script set for it.
int GetToggleCommandStateEx(int section_id, int command_id) {
    if (section_id == 0) {
        const int modelled = action_toggle_state(command_id);
        if (modelled != -1) return modelled;
    }
    auto found = toggle_states().find({section_id, command_id});
    return found == toggle_states().end() ? -1 : found->second;
}

int GetToggleCommandState(int command_id) {
    return GetToggleCommandStateEx(0, command_id);
}

// Only scripts' and extensions' commands take a state from outside: not the
// actions REAPER keeps the state of itself.
bool SetToggleCommandState(int section_id, int command_id, int state) {
    if (command_id <= 0 || (section_id == 0 && action_toggle_state(command_id) != -1)) return false;
    toggle_states()[{section_id, command_id}] = state;
    return true;
}

void RefreshToolbar2(int section_id, int command_id) {
    (void)section_id;
    (void)command_id;
}

void RefreshToolbar(int command_id) {
    RefreshToolbar2(0, command_id);
}

std::vector<Entry> state_functions() {
    return {
        SIM_FN_NOTE(MB, "msg,title,type", "as ShowMessageBox: the next queued answer, else the default answer (7)"),
        SIM_FN_NOTE(GetExtState, "section,key",
                    "section and key names compare without regard to ASCII case; \"\" for none; the resource "
                    "folder's reaper-extstate.ini is read on first use after the world is cleared"),
        SIM_FN_NOTE(SetExtState, "section,key,value,persist",
                    "an empty section or key sets nothing; persist writes reaper-extstate.ini in the resource folder "
                    "at once ([section], key=value); a value with a line break, a section with ']' or a key with "
                    "'=' is kept for this run only"),
        SIM_FN_NOTE(HasExtState, "section,key", "section and key names compare without regard to ASCII case"),
        SIM_FN_NOTE(DeleteExtState, "section,key,persist",
                    "without persist the value goes for this run only: the file keeps it for the next"),
        SIM_FN_NOTE(GetProjExtState, "proj,extname,key,valOutNeedBig,valOutNeedBig_sz",
                    "the value's length in bytes, 0 for none; names compare without regard to ASCII case; kept per "
                    "tab, gone with a closed tab"),
        SIM_FN_NOTE(SetProjExtState, "proj,extname,key,value",
                    "the number of keys extname holds afterwards; an empty key clears extname, an empty value "
                    "deletes the key"),
        SIM_FN_NOTE(EnumProjExtState,
                    "proj,extname,idx,keyOutOptional,keyOutOptional_sz,valOutOptional,valOutOptional_sz",
                    "keys in order of their names without regard to ASCII case; false past the last"),
        SIM_FN_NOTE(file_exists, "path", "true for a regular file that opens for reading; false for a folder"),
        SIM_FN_NOTE(EnumerateFiles, "path,fileindex",
                    "regular files by name (byte order); null past the last; the folder is read again at index 0 "
                    "or -1 (which answers null)"),
        SIM_FN_NOTE(EnumerateSubdirectories, "path,subdirindex",
                    "folders by name (byte order); null past the last; the folder is read again at index 0 or -1 "
                    "(which answers null)"),
        SIM_FN_NOTE(GetProjectName, "proj,bufOut,bufOut_sz", "\"\": tabs are never saved here"),
        SIM_FN_NOTE(GetProjectPath, "bufOut,bufOut_sz",
                    "the recording path of an unsaved project: the resource folder's Media folder (not made)"),
        SIM_FN_NOTE(GetToggleCommandState, "command_id", "as GetToggleCommandStateEx in section 0"),
        SIM_FN_NOTE(GetToggleCommandStateEx, "section_id,command_id",
                    "the modes of the ripple actions (40309, 40310, 40311) and 41117 as Main_OnCommand sets them; "
                    "else the state a script set; -1 (no toggle state) for any other action"),
        SIM_FN_NOTE(SetToggleCommandState, "section_id,command_id,state",
                    "any command id above 0 in any section takes the state given, except the model's own toggle "
                    "actions: false"),
        SIM_FN_NOTE(RefreshToolbar, "command_id", "nothing to redraw"),
        SIM_FN_NOTE(RefreshToolbar2, "section_id,command_id", "nothing to redraw"),
    };
}

}  // namespace ko_sim
