/*
 * Ranks every entry of the lexicon's columns in two orders, forward and by the spelling read
 * backwards, or takes over ranks worked out before once they are checked. Each entry is packed
 * into a 32-bit reference; sorting the texts behind the references gives each different text a
 * rank, written back per entry, while one reference per rank leads back to the text. The texts
 * themselves stay in the lexicon.
 */
#include "textorder.h"

#include "collation.h"
#include "textsort.h"

#include <algorithm>
#include <future>
#include <stdexcept>

namespace search {

using lexicon::kColumns;

TextOrder::TextOrder(const lexicon::Lexicon& lexicon, const Pause* pause) : lexicon_(lexicon)
{
    // Where every entry's text stands, column by column. A search made meanwhile holds
    // this too: between the columns' arrays, and every few thousand entries.
    std::vector<std::uint32_t> references;
    std::size_t entries = 0;
    for (const Column column : kColumns)
        entries += static_cast<std::size_t>(lexicon.table(column).count());
    references.reserve(entries);
    for (const Column column : kColumns) {
        const int count = lexicon.table(column).count();
        // A larger position would run into the column's bits of the reference.
        if (static_cast<std::uint32_t>(count) > kMaxPosition)
            throw std::length_error("too many entries to order");
        for (auto* ranks : {&parts_.ranks[index(column)], &parts_.rhymeRanks[index(column)]}) {
            if (pause)
                pause->pausePoint();
            ranks->resize(static_cast<std::size_t>(count));
        }
        for (int i = 1; i <= count; ++i) {
            pauseEvery4096(pause, references.size());
            // Entry 5 of column 2 becomes 2 << 26 | 5; the bits from 28 on stay clear until the
            // ranks are given.
            references.push_back(static_cast<std::uint32_t>(index(column)) << kColumnShift |
                                 static_cast<std::uint32_t>(i));
        }
    }

    // Sorted, identical texts stand together and share a rank. Both orders at once, on
    // two cores.
    const auto rankAll = [&](Collation::Reading reading,
                             std::array<std::vector<std::uint32_t>, 4>& ranks,
                             std::vector<std::uint32_t>& byRank) {
        const Collation collation;
        TextSorter sorter(collation, pause);
        sorter.start(reading);
        for (std::size_t k = 0; k < references.size(); ++k) {
            pauseEvery4096(pause, k);
            // Texts are added in the order of the references, so that the number the sorter hands
            // back below is an index into them.
            sorter.add(textOf(references[k]));
        }
        sorter.sort();
        std::size_t k = 0;
        sorter.forEachInOrder([&](std::string_view, std::uint32_t at, bool repeats) {
            pauseEvery4096(pause, k++);
            const std::uint32_t reference = references[at];
            // The first of a group of identical texts opens a rank and the repeats join it: dak,
            // dak, dal get the ranks 0, 0 and 1.
            if (byRank.empty() || !repeats)
                byRank.push_back(reference);
            const std::uint32_t column = reference >> kColumnShift;
            // Repeats add their column to the reference kept for the rank: a text in columns 0 and
            // 2 ends with bits 28 and 30 set.
            byRank.back() |= 1u << (kColumnsShift + column);
            ranks[column][(reference & kMaxPosition) - 1] =
                static_cast<std::uint32_t>(byRank.size() - 1);
        });
        byRank.shrink_to_fit();
    };
    // The two rankings share only what they read, the references and the lexicon; each has its own
    // sorter and fills its own members of parts_.
    auto rhymeOrder = std::async(std::launch::async, [&] {
        rankAll(Collation::Reading::Backward, parts_.rhymeRanks, parts_.byRhymeRank);
    });
    rankAll(Collation::Reading::Forward, parts_.ranks, parts_.byRank);
    // Waits for the other thread and passes on an exception thrown there.
    rhymeOrder.get();
}

TextOrder::TextOrder(const lexicon::Lexicon& lexicon, Parts parts)
    : lexicon_(lexicon), parts_(std::move(parts))
{
    const auto fail = [] { throw std::invalid_argument("the order does not fit the word list"); };
    const std::size_t texts = parts_.byRank.size();
    // Both orders rank the same different texts, so their numbers must agree; one bound then
    // serves for all ranks below.
    if (parts_.byRhymeRank.size() != texts)
        fail();
    for (const Column column : kColumns) {
        const auto count = static_cast<std::size_t>(lexicon.table(column).count());
        for (const auto* ranks :
             {&parts_.ranks[index(column)], &parts_.rhymeRanks[index(column)]}) {
            if (ranks->size() != count ||
                std::ranges::any_of(*ranks, [&](std::uint32_t rank) { return rank >= texts; }))
                fail();
        }
    }
    for (const auto* byRank : {&parts_.byRank, &parts_.byRhymeRank}) {
        for (const std::uint32_t reference : *byRank) {
            // The mask takes off the bits that tell which columns have the text. The position is
            // then held to the count of that very column, so an empty column admits none.
            const auto column = static_cast<Column>(reference >> kColumnShift & 3);
            const std::uint32_t position = reference & kMaxPosition;
            if (position < 1 ||
                position > static_cast<std::uint32_t>(lexicon.table(column).count()))
                fail();
        }
    }
}

std::string_view TextOrder::textOf(std::uint32_t reference) const
{
    const auto column = static_cast<Column>(reference >> kColumnShift & 3);
    return lexicon_.text(column, static_cast<int>(reference & kMaxPosition));
}

std::size_t TextOrder::memoryUsage() const
{
    // Capacity rather than size, as it is the room held that counts.
    std::size_t bytes =
        (parts_.byRank.capacity() + parts_.byRhymeRank.capacity()) * sizeof(std::uint32_t);
    for (std::size_t c = 0; c < parts_.ranks.size(); ++c) {
        bytes +=
            (parts_.ranks[c].capacity() + parts_.rhymeRanks[c].capacity()) * sizeof(std::uint32_t);
    }
    return bytes;
}

} // namespace search
