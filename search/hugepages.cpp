#include "hugepages.h"

#include <cstdint>
#include <sys/mman.h>

namespace search::hugepages {
namespace {

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* map(std::size_t bytes)
{
    // Mapped one huge page larger than needed, then cut to the aligned part.
    const std::size_t size = roundedUp(bytes);
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundedUp(start);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + kHugePage;
    if (end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the block is ordinary memory.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void unmap(void* block, std::size_t bytes)
{
    munmap(block, roundedUp(bytes));
}

} // namespace search::hugepages
