#pragma once

#include "collation.h"
#include "lexicon/tables.h"
#include "textorder.h"
#include "textsort.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// A set of ranks of the order of all words, read off in order: one bit per rank.
class Marks
{
public:
    void resize(std::uint32_t ranks)
    {
        bits_.assign((ranks + 63) / 64, 0);
        dirty_ = false;
    }
    void mark(std::uint32_t rank)
    {
        bits_[rank >> 6] |= std::uint64_t{1} << (rank & 63);
        dirty_ = true;
    }
    // Removes every mark.
    void clear();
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
        dirty_ = false;
    }

private:
    std::vector<std::uint64_t> bits_;
    bool dirty_ = false; // some bit may be set
};

// The words a search finds, to be put in order once all are found: the ranks of their
// texts in the order of all words when it is ready (marked, and read off in order), views
// of the tables handed to a sorter otherwise. However the search ends, also by an
// exception, no mark is left for the next one.
class FoundWords
{
public:
    // Without the order the words go to `sorter`, which starts anew, with room for
    // `atMost` words.
    FoundWords(const TextOrder* order, Marks& marks, Collation::Reading reading, TextSorter& sorter,
               std::size_t atMost = 0)
        : order_(order), marks_(marks), reading_(reading), sorter_(sorter)
    {
        if (!order_)
            sorter_.start(reading, atMost);
    }
    ~FoundWords() { marks_.clear(); }
    FoundWords(const FoundWords&) = delete;
    FoundWords& operator=(const FoundWords&) = delete;

    const TextOrder* order() const { return order_; }

    void add(lexicon::Column column, int position, std::string_view word)
    {
        if (order_) {
            marks_.mark(reading_ == Collation::Reading::Forward
                            ? order_->rank(column, position)
                            : order_->rhymeRank(column, position));
            return;
        }
        // The Dutch words of one dictionary line share their dialect text, and stand next
        // to each other: a word found again through its neighbour is not kept twice.
        if (sorter_.count() == 0 || last_.data() != word.data() || last_.size() != word.size())
            sorter_.add(word);
        last_ = word;
    }

    // With the order: replaces `ranks` by the ranks of the words found, each once, lowest
    // first.
    void takeRanks(std::vector<std::uint32_t>& ranks)
    {
        ranks.clear();
        marks_.takeInOrder([&](std::uint32_t rank) { ranks.push_back(rank); });
    }
    // Without it: the sorter that holds the words found.
    TextSorter& sorter() { return sorter_; }

private:
    const TextOrder* order_;
    Marks& marks_;
    Collation::Reading reading_;
    TextSorter& sorter_;
    std::string_view last_;
};

} // namespace search
