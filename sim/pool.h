// Storage for the model's items and takes. Objects live in fixed-size slots
// of large aligned blocks that stay allocated for as long as the host does.
// So any pointer at all, a handle to a removed object or no handle ever
// given out, is checked in constant time: by the block it would lie in, its
// place on a slot boundary and that slot's live flag, without a search and
// without reading memory the pool does not own. New objects fill the blocks
// in order, so objects made one after another lie side by side; an owner
// that keeps a run of slots (a track, for its items and their takes) has
// its objects side by side however they are made, so a walk over a track's
// items reads memory in order.
//
// A slot holds what a lookup reads, in one cache line; what only some calls
// read (an item's parameters) can be kept beside it, as the slot's Side,
// in an area of the block of its own, so that walking the objects does not
// also walk the parameters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace ko_sim {

template <class T, class Side = void>
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    // Objects still alive are not destroyed: the owner destroys them first.
    ~Pool() {
        for (Slot* block : blocks_) free_block(block);
    }

    template <class... A>
    T* make(A&&... args) {
        return construct(free_slot(), std::forward<A>(args)...);
    }

    // Unused slots kept for one owner. Each run an owner claims is twice as
    // long as its last, up to a limit, so a large owner's objects lie in
    // long stretches and a small one's leave little unused.
    class Run {
        friend class Pool;
        void* next_ = nullptr;
        void* end_ = nullptr;
        std::size_t length_ = k_first_run;
    };

    // A new object from a freed slot if there is one, else from the owner's
    // run, which takes the next unused slots when it is spent.
    template <class... A>
    T* make_in(Run& run, A&&... args) {
        if (free_ == nullptr && run.next_ == run.end_) claim(run);
        if (free_ != nullptr) return make(std::forward<A>(args)...);
        Slot* slot = static_cast<Slot*>(run.next_);
        run.next_ = slot + 1;
        return construct(slot, std::forward<A>(args)...);
    }

    // The run's slots, when its owner goes, to be given out again.
    void give_back(Run& run) {
        for (Slot* slot = static_cast<Slot*>(run.next_); slot != run.end_; ++slot) {
            slot->next = free_;
            free_ = slot;
        }
        run.next_ = run.end_ = nullptr;
    }

    // Destroys a live object of this pool; its slot is the next one given out.
    void destroy(T* object) {
        Slot* slot = slot_of(object);
        if constexpr (!std::is_void_v<Side>) side(object)->~Side();
        object->~T();
        slot->live = false;
        slot->next = free_;
        free_ = slot;
        --live_;
    }

    // The record kept beside a live object.
    template <class S = Side>
    S* side(const T* object) const {
        static_assert(!std::is_void_v<S>, "a pool without sides");
        const auto address = reinterpret_cast<std::uintptr_t>(slot_of(object));
        const std::uintptr_t base = address & ~(k_block_bytes - 1);
        const std::size_t index = (address - base) / sizeof(Slot);
        return reinterpret_cast<S*>(base + k_slots * sizeof(Slot) + index * k_side_bytes);
    }

    // Whether pointer is a live object of this pool.
    bool holds(const void* pointer) const {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        const std::uintptr_t base = address & ~(k_block_bytes - 1);
        if (address - base < offsetof(Slot, bytes) || !known(base)) return false;
        const std::uintptr_t offset = address - base - offsetof(Slot, bytes);
        if (offset % sizeof(Slot) != 0 || offset / sizeof(Slot) >= k_slots) return false;
        return reinterpret_cast<const Slot*>(base + offset)->live;
    }

    std::size_t live() const { return live_; }

    // With every object destroyed, starts again from the first block, so a
    // new project is laid out as compactly as the first one was.
    void restart() {
        free_ = nullptr;
        next_block_ = 0;
        next_slot_ = k_slots;
    }

private:
    static constexpr std::uintptr_t k_block_bytes = std::uintptr_t(1) << 20;

    // A slot starts on a cache line, so an object's first fields share the
    // line with the live flag.
    struct alignas(64) Slot {
        bool live;
        union {
            Slot* next;  // the next free slot, while this one is free
            alignas(T) unsigned char bytes[sizeof(T)];
        };
    };
    static constexpr std::size_t side_bytes() {
        if constexpr (std::is_void_v<Side>) {
            return 0;
        } else {
            static_assert(alignof(Side) <= 64 && sizeof(Side) % alignof(Side) == 0);
            return sizeof(Side);
        }
    }
    static constexpr std::size_t k_side_bytes = side_bytes();
    static constexpr std::size_t k_slots = k_block_bytes / (sizeof(Slot) + k_side_bytes);
    static_assert(k_slots > 0 && alignof(Slot) <= k_block_bytes);

    static constexpr std::size_t k_first_run = 16;
    static constexpr std::size_t k_longest_run = 4096;

    template <class... A>
    T* construct(Slot* slot, A&&... args) {
        T* object = ::new (static_cast<void*>(slot->bytes)) T(std::forward<A>(args)...);
        if constexpr (!std::is_void_v<Side>) ::new (static_cast<void*>(side(object))) Side();
        slot->live = true;
        ++live_;
        return object;
    }

    // Unused slots for a run, from one block.
    void claim(Run& run) {
        if (next_slot_ == k_slots) {
            if (next_block_ == blocks_.size()) add_block();
            next_block_ += 1;
            next_slot_ = 0;
        }
        const std::size_t count = std::min(run.length_, k_slots - next_slot_);
        run.length_ = std::min(2 * run.length_, k_longest_run);
        Slot* first = &blocks_[next_block_ - 1][next_slot_];
        next_slot_ += count;
        run.next_ = first;
        run.end_ = first + count;
    }

    static Slot* slot_of(const T* object) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(object);
        return reinterpret_cast<Slot*>(const_cast<unsigned char*>(bytes - offsetof(Slot, bytes)));
    }

    Slot* free_slot() {
        if (free_ != nullptr) {
            Slot* slot = free_;
            free_ = slot->next;
            return slot;
        }
        if (next_slot_ == k_slots) {
            if (next_block_ == blocks_.size()) add_block();
            next_block_ += 1;
            next_slot_ = 0;
        }
        return &blocks_[next_block_ - 1][next_slot_++];
    }

    // Blocks aligned to their size (Windows' C library has its own call).
    static void* aligned_block() {
#if defined(_WIN32)
        return _aligned_malloc(k_block_bytes, k_block_bytes);
#else
        return std::aligned_alloc(k_block_bytes, k_block_bytes);
#endif
    }
    static void free_block(void* block) {
#if defined(_WIN32)
        _aligned_free(block);
#else
        std::free(block);
#endif
    }

    void add_block() {
        void* memory = aligned_block();
        if (memory == nullptr) throw std::bad_alloc();
        Slot* block = static_cast<Slot*>(memory);
        for (std::size_t i = 0; i < k_slots; ++i) {
            block[i].live = false;
            block[i].next = nullptr;
        }
        blocks_.reserve(blocks_.size() + 1);
        remember(reinterpret_cast<std::uintptr_t>(block));
        blocks_.push_back(block);
    }

    // The blocks' addresses, open addressing with linear probing; the table
    // is kept at most half full and is small enough to stay in the cache.
    static std::size_t hash(std::uintptr_t base, std::size_t mask) {
        return static_cast<std::size_t>(((base >> 20) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    bool known(std::uintptr_t base) const {
        // 0 marks an empty place of the table, and no block lies at 0
        if (table_.empty() || base == 0) return false;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = hash(base, mask);; i = (i + 1) & mask) {
            if (table_[i] == base) return true;
            if (table_[i] == 0) return false;
        }
    }
    void remember(std::uintptr_t base) {
        if (2 * (blocks_.size() + 1) > table_.size()) {
            std::vector<std::uintptr_t> old = std::move(table_);
            table_.assign(old.empty() ? 16 : 2 * old.size(), 0);
            for (std::uintptr_t b : old) {
                if (b != 0) insert(b);
            }
        }
        insert(base);
    }
    void insert(std::uintptr_t base) {
        const std::size_t mask = table_.size() - 1;
        std::size_t i = hash(base, mask);
        while (table_[i] != 0) i = (i + 1) & mask;
        table_[i] = base;
    }

    std::vector<Slot*> blocks_;
    std::vector<std::uintptr_t> table_;
    Slot* free_ = nullptr;
    std::size_t next_block_ = 0;       // one past the block new slots come from
    std::size_t next_slot_ = k_slots;  // the next unused slot of that block
    std::size_t live_ = 0;
};

}  // namespace ko_sim
