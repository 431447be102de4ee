#pragma once

#include "hugepages.h"
#include "lexicon/tables.h"
#include "textorder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

// Where the texts of an order stand by their first two primary classes, and the first four
// classes of each text, so that the search for near words finds the groups of texts that
// begin alike without reading the texts themselves. Made once for an order (a pass over the
// tables' texts), or read back from where an earlier start kept it (nearwordscache.h); four
// bytes a text.
class NearWordsIndex
{
public:
    // The classes of a character as the index tells them apart: 0 for the end of a text,
    // 1 to 63 the primary classes, 64 every character the model leaves to ICU.
    static constexpr std::size_t kKinds = 65;
    static std::size_t kindOf(std::uint16_t symbol) { return symbol < 64 ? symbol : 64; }
    static constexpr std::size_t kKept = 4;

    // What an index is made of: by rank, the kinds of the first kKept characters of its
    // text, a byte each from the lowest (0 past the end, and all 0 for an odd text, below);
    // and the odd ranks, in order.
    struct Parts
    {
        std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> firstKinds;
        std::vector<std::uint32_t> oddRanks;
    };

    // Made for `order` of the lexicon's texts.
    NearWordsIndex(const lexicon::Lexicon& lexicon, const TextOrder& order);
    // An index made before (kept in a file, say) for an order of the same texts. Throws
    // std::invalid_argument when the parts cannot be an index of `order`: every number is
    // checked (a kind for each rank, the kinds of a text ending once, the ordinary texts in
    // the order of their first two classes, the odd ranks rising and below the number of
    // texts), so that whatever they hold, no search reads outside the order.
    NearWordsIndex(const TextOrder& order, Parts parts);

    const Parts& parts() const { return parts_; }

    // The first rank of the texts whose first two characters are of kinds (a, b), or come
    // after them; for (kKinds, 0), the number of texts.
    std::uint32_t start(std::size_t a, std::size_t b) const { return starts_[a * kKinds + b]; }

    // The kind of the character at position i (below kKept) of the text of a rank.
    std::size_t kindAt(std::uint32_t rank, std::size_t i) const
    {
        return parts_.firstKinds[rank] >> (8 * i) & 0xFF;
    }

    // The texts with a character the model leaves to ICU stand anywhere in the order (æ as
    // a and e, a soft hyphen not at all): they are "odd", and only the others stand in the
    // order of their classes. The odd ranks, and the first ordinary rank from `rank` on
    // below `end` (or `end`).
    const std::vector<std::uint32_t>& oddRanks() const { return parts_.oddRanks; }
    bool odd(std::uint32_t rank) const { return (odd_[rank / 64] >> (rank % 64) & 1) != 0; }
    std::uint32_t nextOrdinary(std::uint32_t rank, std::uint32_t end) const;

    std::size_t memoryUsage() const
    {
        return (starts_.capacity() + parts_.firstKinds.capacity() + parts_.oddRanks.capacity()) *
                   sizeof(std::uint32_t) +
               odd_.capacity() * sizeof(std::uint64_t);
    }

private:
    // Where the groups of the ordinary texts begin, from their first kinds; false when those
    // do not stand in the order of their classes.
    bool placeGroups();

    Parts parts_;
    std::vector<std::uint32_t> starts_; // of the ordinary texts
    std::vector<std::uint64_t> odd_;    // a bit for each rank
};

} // namespace search
