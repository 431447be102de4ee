#pragma once

#include <cstddef>

namespace testsupport {

// While it lives, every request of the thread that made it for more than `bytes` bytes
// through operator new fails with std::bad_alloc, as when memory runs out; smaller ones are
// served. Only in a test program linked with tolvenaar_allocation_limit, which replaces the
// global operator new and delete (passing everything else on to malloc and free).
class AllocationLimit
{
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    std::size_t previous_;
};

} // namespace testsupport
