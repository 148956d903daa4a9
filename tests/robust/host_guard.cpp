#include "host_guard.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "reaper/reaper_api.h"
#include "sim/reaper_sim.h"

namespace ko_robust {

namespace {

#define KO_GUARD_ID(ret, name, params) id_##name,
enum HostId : int { KO_HOST_API(KO_GUARD_ID) host_count };
#undef KO_GUARD_ID

#define KO_GUARD_NAME(ret, name, params) #name,
const char* const k_names[] = {KO_HOST_API(KO_GUARD_NAME)};
#undef KO_GUARD_NAME

void* g_real[host_count] = {};
bool (*g_is_live)(void*, const char*) = nullptr;
std::string g_fault;

template <class T>
void note(int id, int arg, T value) {
    (void)id;
    (void)arg;
    (void)value;
}

void note_handle(int id, int arg, const void* handle, const char* type) {
    if (handle == nullptr || !g_fault.empty()) return;
    if (g_is_live(const_cast<void*>(handle), type)) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s(arg %d: %s %p, not live)", k_names[id], arg, type, handle);
    g_fault = text;
}
void note(int id, int arg, ReaProject* p) {
    note_handle(id, arg, p, "ReaProject*");
}
void note(int id, int arg, MediaTrack* p) {
    note_handle(id, arg, p, "MediaTrack*");
}
void note(int id, int arg, MediaItem* p) {
    note_handle(id, arg, p, "MediaItem*");
}
void note(int id, int arg, MediaItem_Take* p) {
    note_handle(id, arg, p, "MediaItem_Take*");
}

template <int Id, class Fn>
struct guard;
template <int Id, class R, class... A>
struct guard<Id, R (*)(A...)> {
    static R call(A... args) {
        int arg = 0;
        (note(Id, arg++, args), ...);
        (void)arg;
        R (*real)(A...) = nullptr;
        std::memcpy(&real, &g_real[Id], sizeof real);
        return real(args...);
    }
};

template <class Fn>
void* untyped(Fn fn) {
    void* out = nullptr;
    std::memcpy(&out, &fn, sizeof out);
    return out;
}

#define KO_GUARD_FN(ret, name, params) untyped(&guard<id_##name, ret(*) params>::call),
void* const k_guards[] = {KO_HOST_API(KO_GUARD_FN)};
#undef KO_GUARD_FN

void* guarded_get_func(const char* name) {
    void* real = sim_get_func(name);
    if (name == nullptr || real == nullptr) return real;
    for (int i = 0; i < host_count; ++i) {
        if (std::strcmp(name, k_names[i]) == 0) {
            g_real[i] = real;
            return k_guards[i];
        }
    }
    return real;
}

}  // namespace

const std::vector<std::string>& host_function_names() {
    static const std::vector<std::string> names(std::begin(k_names), std::end(k_names));
    return names;
}

void guard_init() {
    void* address = sim_get_func("ValidatePtr");
    std::memcpy(&g_is_live, &address, sizeof g_is_live);
}

reaper_plugin_info_t* guarded_plugin_info() {
    static reaper_plugin_info_t record;
    record = *sim_plugin_info();
    record.GetFunc = &guarded_get_func;
    return &record;
}

const std::string& guard_fault() {
    return g_fault;
}

void guard_clear() {
    g_fault.clear();
}

}  // namespace ko_robust
