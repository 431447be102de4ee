#pragma once

#include <cstddef>
#include <new>

namespace search {

// Memory for the large working arrays of a search (the texts being sorted, the list's
// entries): a block of 2 MiB or more is mapped on its own and asked of the system in huge
// pages, so that filling it for the first time takes one page fault every 2 MiB instead
// of one every 4 KiB. The first searches of a run fill fresh memory, and on a virtual
// machine each fault costs microseconds: for half a million words found that was most of
// the search. Smaller blocks come from operator new.
namespace hugepages {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Whether a block of `bytes` is mapped on its own (not under AddressSanitizer, which
// watches only operator new's blocks).
bool mapsOnItsOwn(std::size_t bytes);
// A block of `bytes` (at least kHugePage), aligned to a huge page; throws std::bad_alloc.
void* map(std::size_t bytes);
void unmap(void* block, std::size_t bytes);

} // namespace hugepages

template <typename T>
class HugePageAllocator
{
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (hugepages::mapsOnItsOwn(bytes))
            return static_cast<T*>(hugepages::map(bytes));
        return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
    }
    void deallocate(T* block, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (hugepages::mapsOnItsOwn(bytes))
            hugepages::unmap(block, bytes);
        else
            ::operator delete (block, bytes, std::align_val_t{alignof(T)});
    }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace search
