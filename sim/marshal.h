// How the test host's functions are reached from scripts, written from
// REAPER's calling convention and nothing else: a vararg adapter per function
// and the type texts of its definition.
//
// The adapter gets one pointer-sized slot per parameter: an int or a bool is
// the integer value widened to pointer size, a double is the address of a
// double, a pointer is itself. An int, bool or pointer result comes back as
// the pointer-sized return value; a double result is written through the
// address in the slot after the last parameter.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "reaper/reaper_types.h"

namespace ko_sim {

// REAPER's GUID as it lies in memory (its type "GUID*" in definitions).
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

}  // namespace ko_sim

namespace ko_sim::marshal {

// The text a definition gives a type.
template <class T>
const char* type_text();
template <>
inline const char* type_text<void>() {
    return "void";
}
template <>
inline const char* type_text<int>() {
    return "int";
}
template <>
inline const char* type_text<bool>() {
    return "bool";
}
template <>
inline const char* type_text<double>() {
    return "double";
}
template <>
inline const char* type_text<bool*>() {
    return "bool*";
}
template <>
inline const char* type_text<int*>() {
    return "int*";
}
template <>
inline const char* type_text<double*>() {
    return "double*";
}
template <>
inline const char* type_text<char*>() {
    return "char*";
}
template <>
inline const char* type_text<const char*>() {
    return "const char*";
}
template <>
inline const char* type_text<const char**>() {
    return "const char**";
}
template <>
inline const char* type_text<void*>() {
    return "void*";
}
template <>
inline const char* type_text<ReaProject*>() {
    return "ReaProject*";
}
template <>
inline const char* type_text<MediaTrack*>() {
    return "MediaTrack*";
}
template <>
inline const char* type_text<MediaItem*>() {
    return "MediaItem*";
}
template <>
inline const char* type_text<MediaItem_Take*>() {
    return "MediaItem_Take*";
}
template <>
inline const char* type_text<PCM_source*>() {
    return "PCM_source*";
}
template <>
inline const char* type_text<Guid*>() {
    return "GUID*";
}

// One slot read as a parameter.
template <class T>
T read_slot(void* slot) {
    const auto bits = reinterpret_cast<std::intptr_t>(slot);
    if constexpr (std::is_same_v<T, bool>) {
        return bits != 0;
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(bits);
    } else if constexpr (std::is_same_v<T, double>) {
        return *static_cast<const double*>(slot);
    } else {
        static_assert(std::is_pointer_v<T>, "a parameter is an int, a bool, a double or a pointer");
        return reinterpret_cast<T>(slot);
    }
}

// A result as the pointer-sized return value.
template <class T>
void* result_slot(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(value ? 1 : 0));
    } else if constexpr (std::is_same_v<T, int>) {
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
    } else {
        static_assert(std::is_pointer_v<T>, "a result is an int, a bool or a pointer");
        return const_cast<void*>(static_cast<const void*>(value));
    }
}

template <auto F, class Signature = decltype(F)>
struct Adapter;

template <auto F, class R, class... A>
struct Adapter<F, R (*)(A...)> {
    static constexpr int arity = int(sizeof...(A));

    static void* call(void** slots, int count) { return call_with(slots, count, std::index_sequence_for<A...>{}); }

    template <std::size_t... I>
    static void* call_with(void** slots, int count, std::index_sequence<I...>) {
        (void)slots;
        (void)count;
        if constexpr (std::is_void_v<R>) {
            F(read_slot<A>(slots[I])...);
            return nullptr;
        } else if constexpr (std::is_same_v<R, double>) {
            const double value = F(read_slot<A>(slots[I])...);
            if (count > arity && slots[arity] != nullptr) *static_cast<double*>(slots[arity]) = value;
            return nullptr;
        } else {
            return result_slot<R>(F(read_slot<A>(slots[I])...));
        }
    }

    static const char* result_type() { return type_text<R>(); }

    static std::string parameter_types() {
        std::string out;
        const char* texts[] = {type_text<A>()..., nullptr};
        for (int i = 0; i < arity; ++i) {
            if (i > 0) out += ',';
            out += texts[i];
        }
        return out;
    }
};

// A function's address as the untyped pointer REAPER's tables hold.
template <class Fn>
void* address_of(Fn fn) {
    void* out = nullptr;
    static_assert(sizeof fn == sizeof out, "a function pointer fits a data pointer");
    std::memcpy(&out, &fn, sizeof out);
    return out;
}

}  // namespace ko_sim::marshal
