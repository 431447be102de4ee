#pragma once

#include <cstdlib>

namespace fuzzing {

// A property the target holds to: when it fails, the input is a finding.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzzing
