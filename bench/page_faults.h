#pragma once

#include <sys/resource.h>

namespace bench {

// The calling thread's minor page faults so far: pages of fresh memory touched for the
// first time. A search at the first start of a process takes fresh memory, and on a
// virtual machine each fault can cost several microseconds.
inline long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace bench
