/*
 * Zeroes the whole bit array, but skips that pass when no mark was set since the last one.
 */
#include "foundwords.h"

#include <algorithm>

namespace search {

void Marks::clear()
{
    if (dirty_)
        std::fill(bits_.begin(), bits_.end(), 0);
    dirty_ = false;
}

} // namespace search
