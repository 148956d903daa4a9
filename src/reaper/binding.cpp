#include "reaper/binding.h"

#include <type_traits>

#include "reaper/reaper_api.h"

namespace {

// What stands in for a host function the host did not provide, or before
// REAPER has called the entry point at all (a script loading the library on
// its own): it answers the neutral value of its result, so no operation ever
// jumps through a null pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
template <class T>
T neutral() {
    if constexpr (!std::is_void_v<T>) return T{};
}
#define KO_DEFINE_STAND_IN(ret, name, params) \
    ret stand_in_##name params {              \
        return neutral<ret>();                \
    }
KO_HOST_API(KO_DEFINE_STAND_IN)
#undef KO_DEFINE_STAND_IN
#pragma GCC diagnostic pop

}  // namespace

#define KO_DEFINE_HOST_FUNCTION(ret, name, params) ret(*name) params = &stand_in_##name;
KO_HOST_API(KO_DEFINE_HOST_FUNCTION)
#undef KO_DEFINE_HOST_FUNCTION

bool ko_reaper::missing(const void* function) noexcept {
#define KO_IS_STAND_IN(ret, name, params) \
    if (function == reinterpret_cast<const void*>(&stand_in_##name)) return true;
    KO_HOST_API(KO_IS_STAND_IN)
#undef KO_IS_STAND_IN
    return false;
}

namespace {

void fill_missing_functions() {
#define KO_FILL(ret, name, params) \
    if (name == nullptr) name = &stand_in_##name;
    KO_HOST_API(KO_FILL)
#undef KO_FILL
}

}  // namespace

int REAPERAPI_LoadAPI(void* (*getAPI)(const char*)) noexcept {
    struct binding {
        void** variable;
        const char* name;
    };
#define KO_BINDING(ret, name, params) {reinterpret_cast<void**>(&name), #name},
    static const binding table[] = {KO_HOST_API(KO_BINDING)};
#undef KO_BINDING
    int missing = 0;
    for (const binding& b : table) {
        *b.variable = getAPI != nullptr ? getAPI(b.name) : nullptr;
        if (*b.variable == nullptr) ++missing;
    }
    fill_missing_functions();
    return missing;
}

namespace {

int app_major = 0;

// The leading number of a version text, 0 when there is none.
int leading_number(const char* text) {
    if (text == nullptr) return 0;
    int number = 0;
    for (const char* c = text; *c >= '0' && *c <= '9' && number < 100000; ++c) number = number * 10 + (*c - '0');
    return number;
}

}  // namespace

int ko_reaper::app_major_version() noexcept {
    return app_major;
}

void ko_reaper::read_app_version() noexcept {
    app_major = leading_number(GetAppVersion());
}
