#include "nearwordsindex.h"

#include "charactermodel.h"
#include "nearwordcosts.h"

#include <algorithm>
#include <bit>

namespace search {

NearWordsIndex::NearWordsIndex(const TextOrder& order)
    : starts_(kKinds * kKinds + 1), firstKinds_(order.textCount()),
      odd_((order.textCount() + 63) / 64)
{
    const CharacterModel& model = characterModel();
    std::size_t next = 0;
    for (std::uint32_t rank = 0; rank < order.textCount(); ++rank) {
        const std::string_view text = order.textOfRank(rank);
        if (std::ranges::any_of(
                text, [&](char c) { return model.primary[static_cast<unsigned char>(c)] == 0; })) {
            odd_[rank / 64] |= std::uint64_t{1} << (rank % 64);
            oddRanks_.push_back(rank);
            continue;
        }
        const auto kindAt = [&](std::size_t i) {
            return i < text.size()
                       ? kindOf(nearcosts::symbolOf(static_cast<unsigned char>(text[i])))
                       : 0;
        };
        std::uint32_t kinds = 0;
        for (std::size_t i = 0; i < kKept; ++i)
            kinds |= static_cast<std::uint32_t>(kindAt(i)) << (8 * i);
        firstKinds_[rank] = kinds;
        // The ordinary texts stand in the order of their classes.
        const std::size_t key = kindAt(0) * kKinds + kindAt(1);
        while (next <= key)
            starts_[next++] = rank;
    }
    while (next < starts_.size())
        starts_[next++] = order.textCount();
}

std::uint32_t NearWordsIndex::nextOrdinary(std::uint32_t rank, std::uint32_t end) const
{
    while (rank < end) {
        const std::uint64_t odd = odd_[rank / 64] >> (rank % 64);
        if ((odd & 1) == 0)
            return rank;
        // Over the odd ranks of this word at once.
        rank += static_cast<std::uint32_t>(std::countr_one(odd));
    }
    return end;
}

} // namespace search
