/*
 * Fills the index with a counting sort in two passes over the column, which must agree on
 * bucketOf() for each entry.
 */
#include "prefixindex.h"

namespace search {

PrefixIndex::PrefixIndex(const lexicon::Lexicon& lexicon, lexicon::Column column)
    : lexicon_(lexicon), column_(column)
{
    // A counting sort by bucket: positions stay in table order within a bucket.
    const int count = lexicon_.table(column_).count();
    std::vector<std::uint32_t> counts(kBuckets + 1, 0);
    // Counted one place further on, so that the running sum gives where each bucket starts:
    // buckets of 2, 0 and 3 entries give 0, 2, 2, 5.
    for (int i = 1; i <= count; ++i)
        ++counts[bucketOf(text(i)) + 1];
    bucketStart_.resize(kBuckets + 1);
    std::uint32_t sum = 0;
    for (std::size_t b = 0; b <= kBuckets; ++b) {
        sum += counts[b];
        bucketStart_[b] = sum;
    }
    positions_.resize(static_cast<std::size_t>(count));
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    for (int i = 1; i <= count; ++i)
        positions_[next[bucketOf(text(i))]++] = static_cast<std::uint32_t>(i);
}

std::size_t PrefixIndex::bucketOf(std::string_view word) const
{
    // A missing character is 0 and the others 1 to 256, so a word of one character with code 98
    // gets 98 * 257 = 25186, the first of that character's 257 buckets.
    const auto code = [&](std::size_t i) -> std::size_t {
        return i < word.size() ? static_cast<unsigned char>(key(word[i])) + 1u : 0u;
    };
    return code(0) * 257 + code(1);
}

bool PrefixIndex::beginsWith(std::string_view word, std::string_view prefix) const
{
    if (word.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the word is folded here, so `prefix` must be in small letters already.
        if (key(word[i]) != prefix[i])
            return false;
    }
    return true;
}

} // namespace search
