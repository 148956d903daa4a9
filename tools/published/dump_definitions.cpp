// Loads a built deliverable as REAPER would and prints, in order, every
// registration it makes, then unloads it and prints every unregistration:
//
//   <phase> <key> -> <exported symbol of the pointer | <internal> | null>
//   <phase> APIdef_<name> <FNV-1a of the whole 1024-byte definition> |<return> |<types> |<names> |<help>
//
// phase 1 is loading, 2 unloading. The only host function offered is
// plugin_register, so nothing else of REAPER is called. The output is what
// tests/published/definitions.txt holds (tools/published/check_published.py).
// Linux only: dlopen and dladdr.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

// REAPER's reaper_plugin_info_t, as the deliverable reads it.
struct plugin_info {
    int caller_version;
    void* hwnd_main;
    int (*Register)(const char* name, void* infostruct);
    void* (*GetFunc)(const char* name);
};

constexpr int definition_size = 1024;  // the buffer a definition is registered in
int phase = 0;

int record(const char* name, void* info) {
    std::printf("%d %s", phase, name);
    if (std::strncmp(name, "APIdef_", 7) == 0 && info != nullptr) {
        const unsigned char* bytes = static_cast<const unsigned char*>(info);
        unsigned long long digest = 1469598103934665603ull;
        for (int i = 0; i < definition_size; ++i) {
            digest ^= bytes[i];
            digest *= 1099511628211ull;
        }
        std::printf(" %016llx", digest);
        const char* text = static_cast<const char*>(info);
        for (int i = 0; i < 4; ++i) {  // return type, parameter types, parameter names, help
            std::printf(" |%s", text);
            text += std::strlen(text) + 1;
        }
    } else if (info != nullptr) {
        Dl_info found{};
        if (dladdr(info, &found) != 0 && found.dli_saddr == info && found.dli_sname != nullptr) {
            std::printf(" -> %s", found.dli_sname);
        } else {
            std::printf(" -> <internal>");
        }
    } else {
        std::printf(" -> null");
    }
    std::printf("\n");
    return 1;
}

void* get_func(const char* name) {
    return std::strcmp(name, "plugin_register") == 0 ? reinterpret_cast<void*>(&record) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <deliverable>\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    using entry_t = int (*)(void*, plugin_info*);
    auto entry = reinterpret_cast<entry_t>(dlsym(library, "ReaperPluginEntry"));
    if (entry == nullptr) {
        std::fprintf(stderr, "%s: no ReaperPluginEntry\n", argv[1]);
        return 1;
    }
    plugin_info info{0x20E, nullptr, &record, &get_func};
    phase = 1;
    const int loaded = entry(nullptr, &info);
    phase = 2;
    entry(nullptr, nullptr);
    std::fflush(stdout);
    if (loaded != 1) {
        std::fprintf(stderr, "%s: ReaperPluginEntry refused to load (%d)\n", argv[1], loaded);
        return 1;
    }
    return 0;
}
