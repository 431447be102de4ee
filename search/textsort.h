#pragma once

#include "collation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The positions of code-page texts in `texts`, in the order of `collation` read as
// `reading` says. Texts the character model covers are ordered without ICU: ten primary
// classes packed into one integer and radix sorted, the texts that agree in them settled
// ten classes at a time, and those that agree to their end by accents, case and code
// units. The few others go through ICU and are put in their places by binary search.
std::vector<std::uint32_t> sortedPositions(const std::vector<std::string_view>& texts,
                                           Collation::Reading reading, const Collation& collation);

} // namespace search
