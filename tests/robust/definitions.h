// The extension's functions as the host's registry holds them: each one's
// definition ("APIdef_"), its native function ("API_") and its script
// adapter ("APIvararg_"), with a way to call the native function through a
// pointer of the definition's own C signature.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ko_robust {

// What a parameter slot holds, from its type (and, for a buffer's size, from
// its place after a char* buffer).
enum class Kind { Handle, Array, Int, Bool, Double, Text, Buffer, BufferSize, Out };

struct Param {
    std::string type;  // as the definition spells it, e.g. "MediaItem*"
    std::string name;
    Kind kind;
};

// Calls a native function with each argument taken from its slot the way
// the adapters read slots; answers the result widened to a pointer-sized
// integer (0 for void).
using NativeCall = std::uintptr_t (*)(void* fn, void* const* slots);

struct Function {
    std::string name;        // "KO_..."
    std::string ret;         // the definition's return type
    std::string param_text;  // the definition's parameter types
    std::vector<Param> params;
    void* native = nullptr;
    void* vararg = nullptr;
    NativeCall call_native = nullptr;  // null when no shape has the definition's signature
};

// Every registered "APIdef_KO_" with its two functions, in key order. Problems
// (a key without its companions, a type nobody knows) go to problems.
std::vector<Function> registered_functions(std::vector<std::string>& problems);

// "ret(types)" for each signature a native call can be made with.
std::vector<std::string> known_signatures();

}  // namespace ko_robust
