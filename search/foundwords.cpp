#include "foundwords.h"

#include <algorithm>

namespace search {

void Marks::clear()
{
    if (dirty_)
        std::fill(bits_.begin(), bits_.end(), 0);
    dirty_ = false;
}

std::vector<std::uint32_t> FoundWords::takeRanks()
{
    std::vector<std::uint32_t> ranks;
    marks_.takeInOrder([&](std::uint32_t rank) { ranks.push_back(rank); });
    return ranks;
}

void FoundWords::addInOrderTo(ListModel& list, const Collation& collation,
                              const std::shared_ptr<const void>& alive)
{
    if (order_) {
        list.addAllInOrder(*order_, reading_, takeRanks(), alive);
        return;
    }
    collation.sort(words_, reading_);
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
    list.addAllInOrder(std::move(words_), alive);
}

} // namespace search
