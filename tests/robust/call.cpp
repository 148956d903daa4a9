#include "call.h"

#include <algorithm>
#include <cstring>

namespace ko_robust {

namespace {

constexpr unsigned char k_out_sentinel = 0xA5;
constexpr unsigned char k_buffer_sentinel = 0x5A;
#if defined(__SANITIZE_ADDRESS__)
constexpr int k_buffer_tail = 0;  // exact sizes: the sanitizer sees any byte past the end
#else
constexpr int k_buffer_tail = 64;  // guard bytes that must stay as they were
#endif

}  // namespace

Call::Call(const Function& fn, const std::vector<const Value*>& args) : fn_(fn) {
    if (fn.params.size() > k_max_params) throw std::runtime_error("too many parameters");
    std::memset(cells_, k_out_sentinel, sizeof cells_);
    for (std::size_t i = 0; i < fn.params.size(); ++i) {
        const Value& v = *args[i];
        switch (fn.params[i].kind) {
            case Kind::Handle:
            case Kind::Array:
            case Kind::Text:
                slots_[i] = v.pointer;
                break;
            case Kind::Int:
            case Kind::Bool:
                slots_[i] = reinterpret_cast<void*>(static_cast<std::intptr_t>(v.integer));
                break;
            case Kind::Double:
                numbers_[i] = v.number;
                slots_[i] = v.no_address ? nullptr : &numbers_[i];
                break;
            case Kind::Buffer: {
                Buffer& b = buffers_[i];
                b.used = true;
                b.plan = v.buffer;
                if (!v.buffer.null) {
                    b.bytes.reset(new char[static_cast<std::size_t>(v.buffer.room + k_buffer_tail)]);
                    std::memset(b.bytes.get(), k_buffer_sentinel,
                                static_cast<std::size_t>(v.buffer.room + k_buffer_tail));
                }
                slots_[i] = b.bytes.get();
                slots_[i + 1] = reinterpret_cast<void*>(static_cast<std::intptr_t>(v.buffer.size));
                break;
            }
            case Kind::BufferSize:
                break;  // set with its buffer
            case Kind::Out:
                slots_[i] = v.no_out ? nullptr : static_cast<void*>(cells_[i]);
                break;
        }
    }
}

std::uintptr_t Call::run_adapter(Slots how) {
    const int n = static_cast<int>(fn_.params.size());
    int count = n;
    void** arglist = slots_;
    switch (how) {
        case Slots::usual:
            break;
        case Slots::no_arglist:
            arglist = nullptr;
            break;
        case Slots::none:
            count = 0;
            break;
        case Slots::one_short:
            count = n - 1;
            break;
        case Slots::one_extra:
            count = n + 1;  // the slot after the last holds 0
            break;
        case Slots::negative_count:
            count = -1;
            break;
    }
    void* (*adapter)(void**, int) = nullptr;
    std::memcpy(&adapter, &fn_.vararg, sizeof adapter);
    return reinterpret_cast<std::uintptr_t>(adapter(arglist, count));
}

std::uintptr_t Call::run_native() {
    return fn_.call_native(fn_.native, slots_);
}

// What a failed call changed among the outputs; empty when nothing.
std::string Call::outputs_changed() const {
    for (std::size_t i = 0; i < fn_.params.size(); ++i) {
        if (fn_.params[i].kind == Kind::Out && slots_[i] != nullptr) {
            for (unsigned char byte : cells_[i]) {
                if (byte != k_out_sentinel) return "wrote out-parameter " + fn_.params[i].name;
            }
        }
        const Buffer& b = buffers_[i];
        if (b.used && b.bytes) {
            for (int k = 0; k < b.plan.room + k_buffer_tail; ++k) {
                if (static_cast<unsigned char>(b.bytes[static_cast<std::size_t>(k)]) != k_buffer_sentinel) {
                    return "wrote buffer " + fn_.params[i].name + " at byte " + std::to_string(k);
                }
            }
        }
    }
    return {};
}

// What is wrong with the buffers after a successful call; empty when
// nothing: no byte past the room, nothing at all for a size of 0 or
// less, and a terminated text otherwise.
std::string Call::buffers_after_success() const {
    for (std::size_t i = 0; i < fn_.params.size(); ++i) {
        const Buffer& b = buffers_[i];
        if (!b.used || !b.bytes) continue;
        const auto byte = [&](int k) { return static_cast<unsigned char>(b.bytes[static_cast<std::size_t>(k)]); };
        for (int k = b.plan.room; k < b.plan.room + k_buffer_tail; ++k) {
            if (byte(k) != k_buffer_sentinel) return "wrote past the end of " + fn_.params[i].name;
        }
        if (b.plan.size <= 0) {
            for (int k = 0; k < b.plan.room; ++k) {
                if (byte(k) != k_buffer_sentinel) {
                    return "wrote into " + fn_.params[i].name + " given size " + std::to_string(b.plan.size);
                }
            }
            continue;
        }
        const int limit = std::min(b.plan.size, b.plan.room);
        bool terminated = false;
        for (int k = 0; k < limit && !terminated; ++k) terminated = byte(k) == 0;
        if (!terminated) return "left " + fn_.params[i].name + " without a terminating NUL";
    }
    return {};
}

}  // namespace ko_robust
