// A function as the Lua runner calls it: how each parameter is laid out in
// its slot and what comes back, read from the definition the host or the
// extension registered (definition.cpp), and used by marshal.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace ko_runner::binding {

constexpr int k_max_params = 16;
constexpr int k_out_string_size = 4096;
constexpr int k_big_string_size = 65536;

enum class In {
    Int,
    Bool,
    Double,
    Text,
    Pointer,
    OutInt,
    OutDouble,
    OutBool,
    OutText,
    Size,
    BigText,
    InOutDouble,      // a double* named ...InOut: an argument, and a result
    InOutText,        // a char* buffer followed by its _sz size: an argument, and a result
    OutConstText,     // a const char** named ...Out: pointed at text the host keeps
    BigSize,          // the _sz after a ...NeedBig buffer: the big buffer's size
    InIntPointer,     // an int* named ...In or ...InOptional: nil passes null, else the value's address
    InDoublePointer,  // the same for a double*
    InBoolPointer,    // the same for a bool*
};
enum class Out { Void, Int, Bool, Double, Pointer, Text, Guid };

// A GUID as it lies in memory, for a GUID* result.
struct GuidBytes {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

struct Binding {
    std::string name;
    void* (*vararg)(void**, int) = nullptr;
    int count = 0;
    In kinds[k_max_params] = {};
    bool optional[k_max_params] = {};
    Out result = Out::Void;
    bool module_form = false;  // a registered function the Lua module stands in for
};

// Reads a definition (return type, types, names, help; NUL-separated) into
// b's parameter kinds and result; false for one with too many parameters.
bool parse_definition(const char* def, Binding& b);

}  // namespace ko_runner::binding
