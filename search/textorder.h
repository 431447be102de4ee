#pragma once

#include "lexicon/tables.h"
#include "pause.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The place of every word of the lexicon in the order of the word lists and in the rhyme
// order (by the spelling read backwards), worked out once after loading. A search then
// marks the places of the words it finds and reads them off in order: no sorting, and a
// word found twice is one mark.
class TextOrder
{
public:
    using Column = lexicon::Column;

    // What an order is made of: the ranks of every column's entries in both orders, and
    // by rank a reference to an entry with its text (see below).
    struct Parts
    {
        std::array<std::vector<std::uint32_t>, 4> ranks;
        std::array<std::vector<std::uint32_t>, 4> rhymeRanks;
        std::vector<std::uint32_t> byRank;
        std::vector<std::uint32_t> byRhymeRank;
    };

    // Works the order out. Reads the lexicon, which must stay as it is while this exists.
    // Work in the background may be held by `pause` while the user searches.
    explicit TextOrder(const lexicon::Lexicon& lexicon, const Pause* pause = nullptr);
    // An order worked out before (kept in a file, say) for a lexicon with the same texts.
    // Throws std::invalid_argument when the parts do not fit the lexicon's tables: every
    // rank and reference is checked, so that whatever they hold, no search on this order
    // reads outside them.
    TextOrder(const lexicon::Lexicon& lexicon, Parts parts);

    const Parts& parts() const { return parts_; }

    // The number of different texts: ranks run from 0 to this less one.
    std::uint32_t textCount() const { return static_cast<std::uint32_t>(parts_.byRank.size()); }

    // The rank of the text of entry `position` (from 1) of a column: identical texts share
    // a rank, and ranks follow the order of the word lists, or the rhyme order.
    std::uint32_t rank(Column column, int position) const
    {
        return parts_.ranks[index(column)][static_cast<std::size_t>(position - 1)];
    }
    std::uint32_t rhymeRank(Column column, int position) const
    {
        return parts_.rhymeRanks[index(column)][static_cast<std::size_t>(position - 1)];
    }

    // The text of a rank.
    std::string_view textOfRank(std::uint32_t rank) const { return textOf(parts_.byRank[rank]); }
    std::string_view textOfRhymeRank(std::uint32_t rank) const
    {
        return textOf(parts_.byRhymeRank[rank]);
    }
    // Whether an entry of `column` has the text of a rank.
    bool rankIn(std::uint32_t rank, Column column) const
    {
        return (parts_.byRank[rank] >> (kColumnsShift + index(column)) & 1) != 0;
    }
    // Whether an entry of `column` has the text of a rank of the rhyme order.
    bool rhymeRankIn(std::uint32_t rank, Column column) const
    {
        return (parts_.byRhymeRank[rank] >> (kColumnsShift + index(column)) & 1) != 0;
    }

    // Bytes held, for measuring.
    std::size_t memoryUsage() const;

    // The most entries a table may have to be ordered.
    static constexpr std::uint32_t kMaxPosition = (1u << 26) - 1;

private:
    // A rank's text by an entry that has it: the position (from 1) in the low 26 bits, the
    // entry's column in the next two, and above them a bit for each column whose entries
    // have the text.
    static constexpr int kColumnShift = 26;
    static constexpr int kColumnsShift = 28;

    static std::size_t index(Column column) { return static_cast<std::size_t>(column); }
    std::string_view textOf(std::uint32_t reference) const;

    const lexicon::Lexicon& lexicon_;
    Parts parts_;
};

} // namespace search
