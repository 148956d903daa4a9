// What the groups of REAPER's functions register with the model, and the
// model's calls to it when the world, a tab or an object goes.
#include <cstddef>
#include <vector>

#include "sim/model.h"

namespace ko_sim {

namespace {
template <class Fn>
std::vector<Fn>& hooks() {
    static std::vector<Fn> registered;
    return registered;
}
using Clear = void (*)();
using Close = void (*)(Project*);
using Destroy = void (*)(const void*);
using Live = bool (*)(const void*, const char*);
}  // namespace

void on_clear_world(void (*drop)()) {
    hooks<Clear>().push_back(drop);
}
void on_close_project(void (*drop)(Project* proj)) {
    hooks<Close>().push_back(drop);
}
void on_destroy(void (*drop)(const void* object)) {
    hooks<Destroy>().push_back(drop);
}
void on_is_live(bool (*live)(const void* pointer, const char* ctypename)) {
    hooks<Live>().push_back(live);
}

// By index: a hook may make a group's state on first use, and with it
// register hooks of its own while the list runs.
void run_clear_hooks() {
    for (size_t i = 0; i < hooks<Clear>().size(); ++i) hooks<Clear>()[i]();
}
void run_close_hooks(Project* proj) {
    for (size_t i = 0; i < hooks<Close>().size(); ++i) hooks<Close>()[i](proj);
}
void run_destroy_hooks(const void* object) {
    for (size_t i = 0; i < hooks<Destroy>().size(); ++i) hooks<Destroy>()[i](object);
}
bool hooked_is_live(const void* pointer, const char* ctypename) {
    for (size_t i = 0; i < hooks<Live>().size(); ++i) {
        if (hooks<Live>()[i](pointer, ctypename)) return true;
    }
    return false;
}

}  // namespace ko_sim
