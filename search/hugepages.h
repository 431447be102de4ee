#pragma once

#include <cstddef>
#include <limits>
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
// The alignment of a mapped block; operator new's blocks get the element type's own.
inline constexpr std::size_t kHugePageAlignment = kHugePage;

// AddressSanitizer watches only operator new's blocks: under it nothing is mapped apart.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// Whether a block of `bytes` is mapped on its own.
constexpr bool mapsOnItsOwn(std::size_t bytes)
{
    return !kUnderAddressSanitizer && bytes >= kHugePage;
}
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
        static_assert(alignof(T) <= hugepages::kHugePageAlignment);
        if (n > std::numeric_limits<std::size_t>::max() / 2 / sizeof(T))
            throw std::bad_array_new_length();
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
            // The unsized form: clang offers the sized one only with -fsized-deallocation.
            ::operator delete (block, std::align_val_t{alignof(T)});
    }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace search
