#include "nearwordsindex.h"

#include "charactermodel.h"
#include "nearwordcosts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace search {

NearWordsIndex::NearWordsIndex(const lexicon::Lexicon& lexicon, const TextOrder& order)
    : odd_((order.textCount() + 63) / 64)
{
    parts_.firstKinds.resize(order.textCount());
    // The kind of each byte of the code page, and whether it makes a text odd.
    std::array<std::uint8_t, 256> kinds{};
    std::array<std::uint8_t, 256> oddBytes{};
    const CharacterModel& model = characterModel();
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        kinds[byte] = static_cast<std::uint8_t>(kindOf(nearcosts::symbolOf(b)));
        oddBytes[byte] = model.primary[byte] == 0 ? 1 : 0;
    }
    // The texts are read as the tables hold them, from the first entry to the last, and
    // each rank's kinds put where they belong: read by rank instead, nearly every text
    // waited for memory. A text that several entries share is looked at for each.
    for (const lexicon::Column column : lexicon::kColumns) {
        const lexicon::WordTable& table = lexicon.table(column);
        const bool dutch = lexicon::isDutch(column);
        for (int position = 1; position <= table.count(); ++position) {
            const std::uint32_t rank = order.rank(column, position);
            const std::string_view text = table.side(position, dutch);
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
            std::uint8_t odd = 0;
            for (std::size_t i = 0; i < text.size(); ++i)
                odd |= oddBytes[bytes[i]];
            if (odd != 0) {
                odd_[rank / 64] |= std::uint64_t{1} << (rank % 64);
                continue;
            }
            std::uint32_t first = 0;
            for (std::size_t i = 0; i < std::min(text.size(), kKept); ++i)
                first |= static_cast<std::uint32_t>(kinds[bytes[i]]) << (8 * i);
            parts_.firstKinds[rank] = first;
        }
    }
    for (std::uint32_t rank = 0; rank < order.textCount(); ++rank) {
        if (odd(rank))
            parts_.oddRanks.push_back(rank);
    }
    // The ordinary texts stand in the order of their classes.
    placeGroups();
}

NearWordsIndex::NearWordsIndex(const TextOrder& order, Parts parts)
    : parts_(std::move(parts)), odd_((order.textCount() + 63) / 64)
{
    const auto fail = [] {
        throw std::invalid_argument("the index does not fit the order of all words");
    };
    const std::uint32_t texts = order.textCount();
    if (parts_.firstKinds.size() != texts)
        fail();
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < parts_.oddRanks.size(); ++i) {
        const std::uint32_t rank = parts_.oddRanks[i];
        if (rank >= texts || (i > 0 && rank <= previous) || parts_.firstKinds[rank] != 0)
            fail();
        odd_[rank / 64] |= std::uint64_t{1} << (rank % 64);
        previous = rank;
    }
    for (const std::uint32_t kinds : parts_.firstKinds) {
        // Each a kind; none after the end of its text.
        bool ended = false;
        for (std::size_t i = 0; i < kKept; ++i) {
            const std::uint32_t kind = kinds >> (8 * i) & 0xFF;
            if (kind >= kKinds || (ended && kind != 0))
                fail();
            ended = kind == 0;
        }
    }
    if (!placeGroups())
        fail();
}

bool NearWordsIndex::placeGroups()
{
    const auto texts = static_cast<std::uint32_t>(parts_.firstKinds.size());
    starts_.assign(kKinds * kKinds + 1, 0);
    std::size_t next = 0;
    bool ordered = true;
    for (std::uint32_t rank = 0; rank < texts; ++rank) {
        if (odd(rank))
            continue;
        const std::size_t key = kindAt(rank, 0) * kKinds + kindAt(rank, 1);
        ordered = ordered && key + 1 >= next;
        while (next <= key)
            starts_[next++] = rank;
    }
    while (next < starts_.size())
        starts_[next++] = texts;
    return ordered;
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
