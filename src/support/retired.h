// Memory of released objects, kept out of reuse. A handle a script holds is
// the address of the object it names; once the object is released, no later
// object may come to live at that address while the script might still hand
// the old handle in. So a released object's contents are freed at once, but
// its shell (and the block of a large array whose elements had handles) is
// kept here, its pages given back to the system, until k_retired_count
// further objects or k_retired_bytes of blocks have been retired since.
#pragma once

#include <cstddef>
#include <memory>

namespace ko_support {

inline constexpr std::size_t k_retired_count = std::size_t{1} << 18;
inline constexpr std::size_t k_retired_bytes = std::size_t{64} << 30;

// Keeps shell from being freed for a while. block and bytes name memory
// inside it whose contents are no longer needed (none: null and 0): its
// whole pages go back to the system now, the addresses stay taken.
void retire(std::shared_ptr<void> shell, const void* block = nullptr, std::size_t bytes = 0) noexcept;

}  // namespace ko_support
