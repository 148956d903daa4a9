#include "support/retired.h"

#include <cstdint>
#include <deque>
#include <utility>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ko_support {

namespace {

struct retired_shell {
    std::shared_ptr<void> shell;
    std::size_t bytes;
};

struct retired_list {
    std::deque<retired_shell> shells;
    std::size_t bytes = 0;
};

retired_list& retired() {
    static retired_list list;
    return list;
}

std::size_t page_size() {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : 4096;
#endif
}

// Gives the whole pages inside [block, block + bytes) back to the system,
// keeping their addresses. The first bytes of a block, where an allocator
// may keep its own notes, are left alone.
void discard_pages(const void* block, std::size_t bytes) {
    constexpr std::size_t k_left_alone = 64;
    if (block == nullptr || bytes <= k_left_alone) return;
    const std::size_t page = page_size();
    const auto start = reinterpret_cast<std::uintptr_t>(block) + k_left_alone;
    const auto end = reinterpret_cast<std::uintptr_t>(block) + bytes;
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (last <= first) return;
    void* pages = reinterpret_cast<void*>(first);
#if defined(_WIN32)
    VirtualAlloc(pages, last - first, MEM_RESET, PAGE_READWRITE);
#elif defined(__APPLE__)
    madvise(pages, last - first, MADV_FREE);
#else
    madvise(pages, last - first, MADV_DONTNEED);
#endif
}

}  // namespace

void retire(std::shared_ptr<void> shell, const void* block, std::size_t bytes) noexcept {
    try {
        discard_pages(block, bytes);
        retired_list& list = retired();
        list.shells.push_back({std::move(shell), bytes});
        list.bytes += bytes;
        while (list.shells.size() > k_retired_count || list.bytes > k_retired_bytes) {
            list.bytes -= list.shells.front().bytes;
            list.shells.pop_front();
        }
    } catch (...) {
        // without room to remember it, the shell is freed now
    }
}

}  // namespace ko_support
