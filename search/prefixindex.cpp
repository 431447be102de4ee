#include "prefixindex.h"

namespace search {

PrefixIndex::PrefixIndex(const lexicon::WordTable& table, Side side, Case letterCase)
    : table_(table), side_(side), case_(letterCase)
{
    // A counting sort by bucket: positions stay in table order within a bucket.
    std::vector<std::uint32_t> counts(kBuckets + 1, 0);
    for (int i = 1; i <= table_.count(); ++i)
        ++counts[bucketOf(this->side(i)) + 1];
    bucketStart_.resize(kBuckets + 1);
    std::uint32_t sum = 0;
    for (std::size_t b = 0; b <= kBuckets; ++b) {
        sum += counts[b];
        bucketStart_[b] = sum;
    }
    positions_.resize(static_cast<std::size_t>(table_.count()));
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    for (int i = 1; i <= table_.count(); ++i)
        positions_[next[bucketOf(this->side(i))]++] = static_cast<std::uint32_t>(i);
}

std::string_view PrefixIndex::side(int position) const
{
    const lexicon::TWoordPaar entry = table_[position];
    return side_ == Side::Dutch ? entry.nederlands : entry.dialect;
}

std::size_t PrefixIndex::bucketOf(std::string_view text) const
{
    const auto code = [&](std::size_t i) -> std::size_t {
        return i < text.size() ? static_cast<unsigned char>(key(text[i])) + 1u : 0u;
    };
    return code(0) * 257 + code(1);
}

bool PrefixIndex::beginsWith(std::string_view text, std::string_view prefix) const
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (key(text[i]) != prefix[i])
            return false;
    }
    return true;
}

} // namespace search
