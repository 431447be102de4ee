/*
 * Stores the word pairs, remarks and rhyme endings and reads them back by 1-based position. Each
 * word table keeps its texts end to end in one buffer and refers to them by a 32-bit start and an
 * 8-bit length, so texts are cut to their width before they are stored. Filling depends on order:
 * a line mark set beforehand is used up by the next append, and a remark goes to the entry
 * appended last. An ending likewise goes to the group opened last.
 */
#include "tables.h"

#include "error.h"

#include <QString>

#include <algorithm>
#include <cassert>
#include <limits>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

[[noreturn]] void throwTooLarge()
{
    throw Error(u"De woordenlijst is te groot om te laden."_s);
}

} // namespace

// Also drops a pending line mark; otherwise the first entry of the next filling would count as a
// line's beginning.
void WordTable::clear()
{
    text_.clear();
    entries_.clear();
    remarkText_.clear();
    remarks_.clear();
    lineStarts_.clear();
    lineBegins_ = false;
}

// The binary search relies on setRemark adding positions in rising order. With remarks at 3 and 9,
// asking for 5 lands on 9, which differs, so the result is empty.
std::string_view WordTable::remark(int position) const
{
    const auto at =
        std::lower_bound(remarks_.begin(), remarks_.end(), static_cast<std::uint32_t>(position),
                         [](const Remark& r, std::uint32_t p) { return r.position < p; });
    if (at == remarks_.end() || at->position != static_cast<std::uint32_t>(position))
        return {};
    return std::string_view(remarkText_.data() + at->begin, at->length);
}

void WordTable::setRemark(std::string_view remark)
{
    assert(count() > 0);
    remark = remark.substr(0, kRemarkWidth);
    if (remark.empty())
        return;
    if (remarkText_.size() + remark.size() > std::numeric_limits<std::uint32_t>::max())
        throwTooLarge();
    // Positions start at 1, so the count is the position of the last entry.
    const auto position = static_cast<std::uint32_t>(count());
    const Remark r{position, static_cast<std::uint32_t>(remarkText_.size()),
                   static_cast<std::uint8_t>(remark.size())};
    remarkText_.append(remark);
    // A second remark for the same entry replaces the first record, so positions stay unique for
    // the search.
    if (!remarks_.empty() && remarks_.back().position == position)
        remarks_.back() = r;
    else
        remarks_.push_back(r);
}

std::uint32_t WordTable::store(std::string_view text)
{
    // Checked before the start is narrowed to 32 bits, which would otherwise wrap round and point
    // at other text.
    if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throwTooLarge();
    const auto begin = static_cast<std::uint32_t>(text_.size());
    text_.append(text);
    return begin;
}

void WordTable::append(std::string_view nederlands, std::string_view dialect)
{
    // Positions are int, so the count has to stay within its range.
    if (entries_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throwTooLarge();
    nederlands = nederlands.substr(0, kWordWidth);
    dialect = dialect.substr(0, kWordWidth);

    Entry e{};
    e.nederlandsBegin = store(nederlands);
    e.nederlandsLength = static_cast<std::uint8_t>(nederlands.size());
    e.dialectLength = static_cast<std::uint8_t>(dialect.size());
    // The Dutch words of one dictionary line share its dialect side: keep that text once.
    if (!entries_.empty() &&
        text(entries_.back().dialectBegin, entries_.back().dialectLength) == dialect) {
        // Only the entry just before is compared; the same form further back is stored again.
        e.dialectBegin = entries_.back().dialectBegin;
    } else {
        e.dialectBegin = store(dialect);
    }
    e.nederlandsLast = nederlands.empty() ? '\0' : nederlands.back();
    e.dialectLast = dialect.empty() ? '\0' : dialect.back();
    entries_.push_back(e);
    if (lineBegins_) {
        const auto at = static_cast<std::size_t>(count() - 1);
        // Entry 66 has index 65: the vector grows to two words and bit 1 of the second is set.
        // Words added on the way are zero, so unmarked entries read as false.
        lineStarts_.resize(at / 64 + 1, 0);
        lineStarts_[at / 64] |= std::uint64_t{1} << (at % 64);
        lineBegins_ = false;
    }
}

std::size_t WordTable::memoryUsage() const
{
    return sizeof(*this) + text_.capacity() + entries_.capacity() * sizeof(Entry) +
           remarkText_.capacity() + remarks_.capacity() * sizeof(Remark) +
           lineStarts_.capacity() * sizeof(std::uint64_t);
}

int RhymeGroups::slotCount(int group) const
{
    assert(group >= 1 && group <= count());
    return static_cast<int>(groups_[static_cast<std::size_t>(group - 1)].size());
}

std::string_view RhymeGroups::ending(int group, int slot) const
{
    assert(group >= 1 && group <= count() && slot >= 1);
    const auto& slots = groups_[static_cast<std::size_t>(group - 1)];
    if (static_cast<std::size_t>(slot) > slots.size())
        return {};
    return slots[static_cast<std::size_t>(slot - 1)];
}

void RhymeGroups::appendEnding(std::string_view ending)
{
    assert(!groups_.empty());
    groups_.back().emplace_back(ending.substr(0, kEndingWidth));
}

std::size_t RhymeGroups::memoryUsage() const
{
    std::size_t bytes = sizeof(*this) + groups_.capacity() * sizeof(std::vector<std::string>);
    for (const auto& slots : groups_) {
        bytes += slots.capacity() * sizeof(std::string);
        for (const auto& s : slots) {
            // A string no larger than an empty one's capacity sits inside the object, already
            // counted above; a larger one has its own allocation, with a byte for the terminator.
            if (s.capacity() > std::string().capacity())
                bytes += s.capacity() + 1;
        }
    }
    return bytes;
}

// Walks the whole dictionary at each call; entries with an empty dialect side are left out.
int Lexicon::aantalwoorden() const
{
    int count = 0;
    for (int k = 1; k <= index2(); ++k) {
        if (!lijst2[k].dialect.empty())
            ++count;
    }
    return count;
}

std::size_t Lexicon::memoryUsage() const
{
    return lijst2.memoryUsage() + lijst4.memoryUsage() + rijmgroepen.memoryUsage();
}

} // namespace lexicon
