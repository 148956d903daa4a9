// What a slot can be given: for each kind of parameter, the valid value
// every other call gives it and what a careless or hostile script can send
// instead; and the ways the adapter's slot array can be handed over.
#pragma once

#include <string>
#include <vector>

#include "definitions.h"
#include "world.h"

namespace ko_robust {

struct BufferPlan {
    int room = 0;  // bytes allocated
    bool null = false;
    int size = 0;  // the size passed
};

struct Value {
    std::string label;
    void* pointer = nullptr;  // handles, arrays, texts
    long long integer = 0;    // ints, bools
    double number = 0.0;
    bool no_address = false;  // a double slot with no address in it
    BufferPlan buffer;
    bool no_out = false;  // a null out-pointer
    bool adapter_only = false;
};

// The values a parameter can be given; the first is the valid one every
// other call gives it.
std::vector<Value> values_for(const Param& param, const Handles& h);

// values_for each parameter of fn.
std::vector<std::vector<Value>> values_of(const Function& fn, const Handles& h);

// How the adapter's slot array is handed over.
enum class Slots { usual, no_arglist, none, one_short, one_extra, negative_count };
const char* slots_label(Slots s);

}  // namespace ko_robust
