#pragma once

#include "textorder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

// Where the texts of an order stand by their first two primary classes, and the first four
// classes of each text, so that the search for near words finds the groups of texts that
// begin alike without reading the texts themselves. Made once for an order (a pass over its
// texts); four bytes a text.
class NearWordsIndex
{
public:
    explicit NearWordsIndex(const TextOrder& order);

    // The classes of a character as the index tells them apart: 0 for the end of a text,
    // 1 to 63 the primary classes, 64 every character the model leaves to ICU.
    static constexpr std::size_t kKinds = 65;
    static std::size_t kindOf(std::uint16_t symbol) { return symbol < 64 ? symbol : 64; }

    // The first rank of the texts whose first two characters are of kinds (a, b), or come
    // after them; for (kKinds, 0), the number of texts.
    std::uint32_t start(std::size_t a, std::size_t b) const { return starts_[a * kKinds + b]; }

    // The kind of the character at position i (below kKept) of the text of a rank.
    static constexpr std::size_t kKept = 4;
    std::size_t kindAt(std::uint32_t rank, std::size_t i) const
    {
        return firstKinds_[rank] >> (8 * i) & 0xFF;
    }

    // The texts with a character the model leaves to ICU stand anywhere in the order (æ as
    // a and e, a soft hyphen not at all): they are "odd", and only the others stand in the
    // order of their classes. The odd ranks, and the first ordinary rank from `rank` on
    // below `end` (or `end`).
    const std::vector<std::uint32_t>& oddRanks() const { return oddRanks_; }
    bool odd(std::uint32_t rank) const { return (odd_[rank / 64] >> (rank % 64) & 1) != 0; }
    std::uint32_t nextOrdinary(std::uint32_t rank, std::uint32_t end) const;

    std::size_t memoryUsage() const
    {
        return (starts_.capacity() + firstKinds_.capacity() + oddRanks_.capacity()) *
                   sizeof(std::uint32_t) +
               odd_.capacity() * sizeof(std::uint64_t);
    }

private:
    std::vector<std::uint32_t> starts_;     // of the ordinary texts
    std::vector<std::uint32_t> firstKinds_; // by rank: a byte for each of the first kKept
    std::vector<std::uint64_t> odd_;        // a bit for each rank
    std::vector<std::uint32_t> oddRanks_;
};

} // namespace search
