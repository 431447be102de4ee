#pragma once

#include "lexicon/codepage.h"
#include "lexicon/tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The entries of one column of the lexicon grouped by their first two characters, letter
// case folded (capitals taken as their small letters), so that the entries beginning with
// a text are found without reading the others.
class PrefixIndex
{
public:
    PrefixIndex(const lexicon::Lexicon& lexicon, lexicon::Column column);

    // Calls onMatch(position) for each entry (positions from 1) whose text, in small
    // letters, begins with `prefix`, which must not be empty and be in small letters.
    template <typename OnMatch>
    void forEachBeginningWith(std::string_view prefix, OnMatch&& onMatch) const;

    // Calls onMatch(position) for each entry whose text is exactly `wanted` (letter case
    // counting), in table order.
    template <typename OnMatch>
    void forEachEqualTo(std::string_view wanted, OnMatch&& onMatch) const;

    // The text of the column's entry at `position`.
    std::string_view text(int position) const { return lexicon_.text(column_, position); }

    // Bytes held, for measuring.
    std::size_t memoryUsage() const
    {
        return (bucketStart_.capacity() + positions_.capacity()) * sizeof(std::uint32_t);
    }

private:
    static constexpr std::size_t kBuckets = 257 * 257;
    static char key(char c) { return lexicon::codepage::lowerCapitals(c); }
    std::size_t bucketOf(std::string_view word) const;
    bool beginsWith(std::string_view word, std::string_view prefix) const;

    const lexicon::Lexicon& lexicon_;
    lexicon::Column column_;
    std::vector<std::uint32_t> bucketStart_; // kBuckets + 1 offsets into positions_
    std::vector<std::uint32_t> positions_;
};

template <typename OnMatch>
void PrefixIndex::forEachBeginningWith(std::string_view prefix, OnMatch&& onMatch) const
{
    // A one-character prefix takes the 257 buckets of its first character, all of which
    // match; a longer one the bucket of its first two, whose entries are then compared.
    const std::size_t first = bucketOf(prefix.substr(0, 2));
    const std::size_t last = prefix.size() == 1 ? first + 256 : first;
    for (std::uint32_t i = bucketStart_[first]; i < bucketStart_[last + 1]; ++i) {
        const auto position = static_cast<int>(positions_[i]);
        if (prefix.size() <= 2 || beginsWith(text(position), prefix))
            onMatch(position);
    }
}

template <typename OnMatch>
void PrefixIndex::forEachEqualTo(std::string_view wanted, OnMatch&& onMatch) const
{
    const std::size_t bucket = bucketOf(wanted);
    for (std::uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
        const auto position = static_cast<int>(positions_[i]);
        if (text(position) == wanted)
            onMatch(position);
    }
}

} // namespace search
