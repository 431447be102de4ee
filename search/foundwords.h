#pragma once

#include "collation.h"
#include "lexicon/tables.h"
#include "listmodel.h"
#include "textorder.h"

#include <bit>
#include <cstdint>
#include <memory>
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

// The words a search finds, put in order once all are found: as the ranks of their texts
// in the order of all words when it is ready (marked, and read off in order), as views of
// the tables to be sorted otherwise. Whatever way the search ends, also by an exception,
// no mark is left for the next search.
class FoundWords
{
public:
    FoundWords(const TextOrder* order, Marks& marks, Collation::Reading reading)
        : order_(order), marks_(marks), reading_(reading)
    {}
    ~FoundWords() { marks_.clear(); }
    FoundWords(const FoundWords&) = delete;
    FoundWords& operator=(const FoundWords&) = delete;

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
        if (words_.empty() || words_.back().data() != word.data() ||
            words_.back().size() != word.size())
            words_.push_back(word);
    }

    // With the order: the ranks of the words found, each once, lowest first.
    std::vector<std::uint32_t> takeRanks();
    // Without it: the words found, in the order found.
    std::vector<std::string_view> takeWords() { return std::move(words_); }

    // Adds each word once to the list, in the order of the word lists, or in the rhyme
    // order (by the spelling read backwards): as ranks of the order when it is ready, as
    // views of the tables otherwise. `alive` keeps what the views point into.
    void addInOrderTo(ListModel& list, const Collation& collation,
                      const std::shared_ptr<const void>& alive);

private:
    const TextOrder* order_;
    Marks& marks_;
    Collation::Reading reading_;
    std::vector<std::string_view> words_;
};

} // namespace search
