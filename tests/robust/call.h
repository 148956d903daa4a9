// One call: the slots built from the values chosen, the call through the
// adapter or the native function, and what it left in its outputs; and a
// loaded deliverable to make calls into.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions.h"
#include "host_guard.h"
#include "tests/cpp/host_fixture.h"
#include "values.h"

namespace ko_robust {

constexpr int k_max_params = 12;

class Call {
public:
    Call(const Function& fn, const std::vector<const Value*>& args);

    std::uintptr_t run_adapter(Slots how);
    std::uintptr_t run_native();

    // What a failed call changed among the outputs; empty when nothing.
    std::string outputs_changed() const;

    // What is wrong with the buffers after a successful call; empty when
    // nothing: no byte past the room, nothing at all for a size of 0 or
    // less, and a terminated text otherwise.
    std::string buffers_after_success() const;

private:
    struct Buffer {
        bool used = false;
        BufferPlan plan;
        std::unique_ptr<char[]> bytes;
    };
    const Function& fn_;
    void* slots_[k_max_params + 1] = {};
    double numbers_[k_max_params] = {};
    alignas(8) unsigned char cells_[k_max_params][8];
    Buffer buffers_[k_max_params];
};

// ---------------------------------------------------------------- a loaded deliverable

struct Library {
    explicit Library(const char* deliverable) : copy(deliverable) {
        get_code = copy.get<int (*)()>("_ZN9Bridge_IF13get_errorCodeEv");
        reset_code = copy.get<void (*)()>("_ZN9Bridge_IF15reset_errorCodeEv");
        if (get_code == nullptr || reset_code == nullptr) throw std::runtime_error("no error-code bridge");
    }
    // Registers the deliverable with the guarded host, from an empty registry.
    void load() {
        sim_reset(1);
        copy.entry(guarded_plugin_info());
        problems.clear();
        functions = registered_functions(problems);
    }
    void unload() { copy.entry(nullptr); }

    ko_test::LoadedCopy copy;
    int (*get_code)() = nullptr;
    void (*reset_code)() = nullptr;
    std::vector<Function> functions;
    std::vector<std::string> problems;
};

}  // namespace ko_robust
