/*
 * Routes the unaligned global operator new and delete to malloc and free, refusing any request
 * above a ceiling kept per thread. An AllocationLimit sets that ceiling in its constructor and
 * puts the earlier value back in its destructor, so nested limits must end in reverse order of
 * their making. The throwing and nothrow forms share allocate, which reports a refusal and a
 * failed malloc alike as std::bad_alloc.
 */
#include "allocation_limit.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The largest size_t means no limit, as no request can exceed it.
thread_local std::size_t mostBytes = std::numeric_limits<std::size_t>::max();

void* allocate(std::size_t bytes)
{
    if (bytes > mostBytes)
        throw std::bad_alloc();
    // Operator new must give a non-null pointer even for zero bytes, while malloc(0) may return
    // null and would read as a failure here.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

} // namespace

namespace testsupport {

AllocationLimit::AllocationLimit(std::size_t bytes) : previous_(mostBytes)
{
    mostBytes = bytes;
}

AllocationLimit::~AllocationLimit()
{
    mostBytes = previous_;
}

} // namespace testsupport

// The replacements of the global allocation functions (those without an alignment of
// their own; the aligned ones stay the library's, in pairs).
void* operator new(std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new[](std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
