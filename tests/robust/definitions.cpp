#include "definitions.h"

#include <cstring>
#include <map>
#include <type_traits>
#include <utility>

#include "reaper/reaper_types.h"
#include "sim/reaper_sim.h"

// The array types of the list functions' definitions: REAPER declares them
// but never passes them, so they stay opaque here.
struct MediaItemArray;
struct StringArray;
struct array;

namespace ko_robust {

namespace {

template <class T>
struct text_of;
#define KO_TEXT_OF(T, TEXT)                        \
    template <>                                    \
    struct text_of<T> {                            \
        static constexpr const char* value = TEXT; \
    };
KO_TEXT_OF(void, "void")
KO_TEXT_OF(int, "int")
KO_TEXT_OF(bool, "bool")
KO_TEXT_OF(double, "double")
KO_TEXT_OF(int*, "int*")
KO_TEXT_OF(bool*, "bool*")
KO_TEXT_OF(double*, "double*")
KO_TEXT_OF(char*, "char*")
KO_TEXT_OF(const char*, "const char*")
KO_TEXT_OF(ReaProject*, "ReaProject*")
KO_TEXT_OF(MediaTrack*, "MediaTrack*")
KO_TEXT_OF(MediaItem*, "MediaItem*")
KO_TEXT_OF(MediaItem_Take*, "MediaItem_Take*")
KO_TEXT_OF(MediaItemArray*, "MediaItemArray*")
KO_TEXT_OF(StringArray*, "StringArray*")
KO_TEXT_OF(array*, "array*")
#undef KO_TEXT_OF

template <class T>
T from_slot(void* slot) {
    if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(slot)));
    } else if constexpr (std::is_same_v<T, bool>) {
        return slot != nullptr;
    } else if constexpr (std::is_same_v<T, double>) {
        return *static_cast<const double*>(slot);
    } else {
        static_assert(std::is_pointer_v<T>);
        return reinterpret_cast<T>(slot);
    }
}

template <class R>
std::uintptr_t widen(R value) {
    if constexpr (std::is_same_v<R, bool>) {
        return value ? 1u : 0u;
    } else if constexpr (std::is_integral_v<R>) {
        return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value));
    } else {
        return reinterpret_cast<std::uintptr_t>(value);
    }
}

template <class R, class... A>
struct shape {
    static std::string signature() {
        std::string types;
        ((types += (types.empty() ? "" : ","), types += text_of<A>::value), ...);
        return std::string(text_of<R>::value) + "(" + types + ")";
    }
    static std::uintptr_t call(void* fn, void* const* slots) {
        return invoke(fn, slots, std::index_sequence_for<A...>{});
    }
    template <std::size_t... I>
    static std::uintptr_t invoke(void* fn, void* const* slots, std::index_sequence<I...>) {
        (void)slots;
        R (*typed)(A...) = nullptr;
        std::memcpy(&typed, &fn, sizeof typed);
        if constexpr (std::is_void_v<R>) {
            typed(from_slot<A>(slots[I])...);
            return 0;
        } else {
            return widen<R>(typed(from_slot<A>(slots[I])...));
        }
    }
};

// The signatures of the definitions in the catalogue. A definition with a
// signature not listed here fails the coverage test, which names it.
#define KO_SHAPES(X)                                                \
    X(MediaItem*, MediaTrack*, const char*, int, double)            \
    X(MediaItem*, MediaTrack*, const char*, int, int)               \
    X(MediaItem*, ReaProject*, const char*)                         \
    X(MediaItem*, ReaProject*, int, const char*, int, double)       \
    X(MediaItem*, ReaProject*, int, const char*, int, int)          \
    X(MediaItem*, ReaProject*, int, int)                            \
    X(MediaItem*, ReaProject*, int, int, int)                       \
    X(bool, MediaItem*)                                             \
    X(bool, ReaProject*, int)                                       \
    X(bool, ReaProject*, int, int)                                  \
    X(int)                                                          \
    X(int, MediaItem*)                                              \
    X(int, ReaProject*, int)                                        \
    X(int, ReaProject*, int, int)                                   \
    X(void, MediaItem*)                                             \
    X(void, MediaItem*, bool)                                       \
    X(void, MediaItem*, char*, int)                                 \
    X(void, MediaItem*, const char*)                                \
    X(void, MediaItem*, double)                                     \
    X(void, MediaItem*, double*)                                    \
    X(void, MediaItem*, int)                                        \
    X(void, MediaItem*, int*, double*, int*, double*)               \
    X(void, MediaItem*, int, double)                                \
    X(void, MediaItem*, int, double, int, double)                   \
    X(void, MediaItemArray*, bool)                                  \
    X(void, MediaTrack*, StringArray*, double, double, int, array*) \
    X(void, MediaTrack*, const char*, int*, int*)                   \
    X(void, ReaProject*)                                            \
    X(void, ReaProject*, MediaItemArray*)                           \
    X(void, ReaProject*, bool)                                      \
    X(void, ReaProject*, const char*, int*, int*)                   \
    X(void, ReaProject*, double*)                                   \
    X(void, ReaProject*, int)                                       \
    X(void, ReaProject*, int, MediaItemArray*)                      \
    X(void, ReaProject*, int, bool)                                 \
    X(void, ReaProject*, int, char*, int)                           \
    X(void, ReaProject*, int, const char*)                          \
    X(void, ReaProject*, int, const char*, int*, int*)              \
    X(void, ReaProject*, int, double)                               \
    X(void, ReaProject*, int, double*)                              \
    X(void, ReaProject*, int, double, double*)                      \
    X(void, ReaProject*, int, int)                                  \
    X(void, ReaProject*, int, int*, double*, int*, double*)         \
    X(void, ReaProject*, int, int, bool)                            \
    X(void, ReaProject*, int, int, char*, int)                      \
    X(void, ReaProject*, int, int, const char*)                     \
    X(void, ReaProject*, int, int, double)                          \
    X(void, ReaProject*, int, int, double*)                         \
    X(void, ReaProject*, int, int, double, int, double)             \
    X(void, ReaProject*, int, int, int)                             \
    X(void, ReaProject*, int, int, int*)                            \
    X(void, ReaProject*, int, int, int*, double*, int*, double*)    \
    X(void, ReaProject*, int, int, int, double)                     \
    X(void, ReaProject*, int, int, int, double, int, double)

const std::map<std::string, NativeCall>& shapes() {
    static const std::map<std::string, NativeCall> table = [] {
        std::map<std::string, NativeCall> out;
#define KO_SHAPE_ENTRY(...) out.emplace(shape<__VA_ARGS__>::signature(), &shape<__VA_ARGS__>::call);
        KO_SHAPES(KO_SHAPE_ENTRY)
#undef KO_SHAPE_ENTRY
        return out;
    }();
    return table;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = part.find_first_not_of(' ');
        const std::size_t last = part.find_last_not_of(' ');
        out.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

bool kind_of(const std::string& type, Kind& kind) {
    static const std::map<std::string, Kind> kinds = {
        {"ReaProject*", Kind::Handle},
        {"MediaTrack*", Kind::Handle},
        {"MediaItem*", Kind::Handle},
        {"MediaItem_Take*", Kind::Handle},
        {"MediaItemArray*", Kind::Array},
        {"StringArray*", Kind::Array},
        {"array*", Kind::Array},
        {"int", Kind::Int},
        {"bool", Kind::Bool},
        {"double", Kind::Double},
        {"const char*", Kind::Text},
        {"char*", Kind::Buffer},
        {"int*", Kind::Out},
        {"double*", Kind::Out},
        {"bool*", Kind::Out},
    };
    const auto found = kinds.find(type);
    if (found == kinds.end()) return false;
    kind = found->second;
    return true;
}

}  // namespace

std::vector<std::string> known_signatures() {
    std::vector<std::string> out;
    for (const auto& entry : shapes()) out.push_back(entry.first);
    return out;
}

std::vector<Function> registered_functions(std::vector<std::string>& problems) {
    static const std::string def_prefix = "APIdef_";
    std::vector<Function> out;
    for (int i = 0; i < sim_registered_count(); ++i) {
        const std::string key = sim_registered_key(i);
        if (key.compare(0, def_prefix.size(), def_prefix) != 0) continue;
        Function fn;
        fn.name = key.substr(def_prefix.size());
        if (fn.name.compare(0, 3, "KO_") != 0) continue;
        const char* def = static_cast<const char*>(sim_registered(key.c_str()));
        if (def == nullptr) {
            problems.push_back(fn.name + ": definition is null");
            continue;
        }
        fn.ret = def;
        const char* types = def + fn.ret.size() + 1;
        const char* names = types + std::strlen(types) + 1;
        fn.param_text = types;
        const std::vector<std::string> type_list = split(types);
        const std::vector<std::string> name_list = split(names);
        if (type_list.size() != name_list.size()) {
            problems.push_back(fn.name + ": " + std::to_string(type_list.size()) + " types but " +
                               std::to_string(name_list.size()) + " names");
            continue;
        }
        bool known = true;
        for (std::size_t p = 0; p < type_list.size(); ++p) {
            Param param{type_list[p], name_list[p], Kind::Int};
            if (!kind_of(param.type, param.kind)) {
                problems.push_back(fn.name + ": parameter type '" + param.type + "' is not one a script can pass");
                known = false;
            }
            if (p > 0 && fn.params.back().kind == Kind::Buffer) {
                if (param.kind != Kind::Int) {
                    problems.push_back(fn.name + ": a char* buffer without its int size after it");
                    known = false;
                }
                param.kind = Kind::BufferSize;
            }
            fn.params.push_back(param);
        }
        if (!known) continue;
        if (!fn.params.empty() && fn.params.back().kind == Kind::Buffer) {
            problems.push_back(fn.name + ": a char* buffer without its size after it");
            continue;
        }
        fn.native = sim_registered(("API_" + fn.name).c_str());
        fn.vararg = sim_registered(("APIvararg_" + fn.name).c_str());
        if (fn.native == nullptr || fn.vararg == nullptr) {
            problems.push_back(fn.name + ": API_ or APIvararg_ is not registered");
            continue;
        }
        std::string joined;
        for (const Param& param : fn.params) joined += (joined.empty() ? "" : ",") + param.type;
        const auto found = shapes().find(fn.ret + "(" + joined + ")");
        if (found != shapes().end()) fn.call_native = found->second;
        out.push_back(std::move(fn));
    }
    return out;
}

}  // namespace ko_robust
