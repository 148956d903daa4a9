// The model's rules for texts: which objects have which, and their GUIDs.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "sim/model.h"

namespace ko_sim {

namespace {

bool has_text(Owner owner, const char* name) {
    if (std::strcmp(name, "GUID") == 0) return true;
    if (std::strncmp(name, "P_EXT:", 6) == 0) return name[6] != '\0';
    switch (owner) {
        case Owner::ITEM:
            return std::strcmp(name, "P_NOTES") == 0;
        case Owner::TAKE:
            return std::strcmp(name, "P_NAME") == 0;
        default:
            return std::strcmp(name, "P_NAME") == 0 || std::strcmp(name, "P_ICON") == 0;
    }
}

unsigned long long serial_of(Owner owner, void* object) {
    World& w = world();
    switch (owner) {
        case Owner::ITEM:
            return w.items.side(static_cast<Item*>(object))->serial;
        case Owner::TAKE:
            return w.takes.side(static_cast<Take*>(object))->serial;
        default:
            return w.tracks.side(static_cast<Track*>(object))->serial;
    }
}

// {8-4-4-4-12} hexadecimal digits.
bool is_guid(const char* text) {
    static const char pattern[] = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (std::strlen(text) != sizeof pattern - 1) return false;
    for (size_t i = 0; i + 1 < sizeof pattern; ++i) {
        const bool ok =
            pattern[i] == 'x' ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == pattern[i];
        if (!ok) return false;
    }
    return true;
}

// The master track has no name of its own: REAPER answers none for it.
bool masters_name(Owner owner, void* object, const char* name) {
    return owner == Owner::TRACK && std::strcmp(name, "P_NAME") == 0 && is_master(static_cast<Track*>(object));
}

}  // namespace

bool read_text(Owner owner, void* object, const char* name, std::string& out) {
    if (name == nullptr || !has_text(owner, name) || masters_name(owner, object, name)) return false;
    if (owner == Owner::TAKE && std::strcmp(name, "P_NAME") == 0) {
        out = static_cast<Take*>(object)->name;
        return true;
    }
    World& w = world();
    const auto texts = w.texts.find(object);
    const auto text = texts == w.texts.end() ? Texts::const_iterator() : texts->second.find(name);
    if (texts != w.texts.end() && text != texts->second.end()) {
        out = text->second;
    } else if (std::strcmp(name, "GUID") == 0) {
        // every object has one from the start, made from the order it was made in
        char guid[48];
        std::snprintf(guid, sizeof guid, "{%08X-0000-4000-8000-%012llX}", unsigned(owner) + 1,
                      serial_of(owner, object));
        out = guid;
    } else {
        out.clear();
    }
    return true;
}

bool write_text(Owner owner, void* object, const char* name, const char* value) {
    if (name == nullptr || value == nullptr || !has_text(owner, name) || masters_name(owner, object, name))
        return false;
    if (std::strcmp(name, "GUID") == 0 && !is_guid(value)) return false;
    if (owner == Owner::TAKE && std::strcmp(name, "P_NAME") == 0) {
        static_cast<Take*>(object)->name = value;
        return true;
    }
    World& w = world();
    if (*value == '\0' && std::strcmp(name, "GUID") != 0) {
        const auto texts = w.texts.find(object);
        if (texts != w.texts.end()) {
            texts->second.erase(name);
            if (texts->second.empty()) w.texts.erase(texts);
        }
        return true;
    }
    w.texts[object][name] = value;
    return true;
}

}  // namespace ko_sim
