#pragma once

#include "lexicon/tables.h"

#include <array>
#include <bit>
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
    // The four sides of the tables whose words the searches find.
    enum class Column : std::uint8_t
    {
        DictionaryDutch,
        DictionaryDialect,
        PlacesDutch,
        PlacesDialect
    };

    // Whether a column holds Dutch texts (rather than dialect ones).
    static bool isDutch(Column column)
    {
        return column == Column::DictionaryDutch || column == Column::PlacesDutch;
    }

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
    explicit TextOrder(const lexicon::Lexicon& lexicon);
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

// A set of ranks, read off in order: one bit per rank.
class Marks
{
public:
    void resize(std::uint32_t ranks) { bits_.assign((ranks + 63) / 64, 0); }
    void mark(std::uint32_t rank) { bits_[rank >> 6] |= std::uint64_t{1} << (rank & 63); }
    std::size_t memoryUsage() const { return bits_.capacity() * sizeof(std::uint64_t); }

    // Calls onRank(rank) for every marked rank, lowest first, and clears the marks.
    template <typename OnRank>
    void takeInOrder(OnRank&& onRank)
    {
        for (std::size_t w = 0; w < bits_.size(); ++w) {
            std::uint64_t bits = bits_[w];
            if (bits == 0)
                continue;
            bits_[w] = 0;
            for (; bits != 0; bits &= bits - 1)
                onRank(static_cast<std::uint32_t>(
                    w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
        }
    }

private:
    std::vector<std::uint64_t> bits_;
};

} // namespace search
