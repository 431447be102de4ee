// Sorting code-page texts in the Dutch order: with many texts, whichever way the sort takes
// (grouped by the highest digit or not, on one thread or two), the order is ICU's, every
// text comes out once, and identical texts are known as such; the top of the order can be
// had, and the number of different texts, before the rest is sorted.

#include "lexicon/codepage.h"
#include "search/collation.h"
#include "search/textsort.h"
#include "support/icu_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// 60,000 texts of syllables (with accents, capitals, hyphens, a few characters the model
// leaves to ICU), many of them more than once; more than half alike in their first and
// last ten letters, so that the texts in the middle agree in their first classes either
// way of reading.
std::vector<std::string> manyTexts()
{
    const std::vector<std::string> syllables = {"ver",
                                                "ant",
                                                "woor",
                                                "de",
                                                "lijk",
                                                "heid",
                                                "s",
                                                "ge",
                                                "voel",
                                                "en",
                                                "kroa",
                                                "moa",
                                                "Be",
                                                "-",
                                                "'",
                                                "ij",
                                                "IJ",
                                                lexicon::codepage::narrow(u"ê"_s),
                                                lexicon::codepage::narrow(u"É"_s)};
    const std::vector<std::string> leftToIcu = {lexicon::codepage::narrow(u"æ"_s),
                                                lexicon::codepage::narrow(u"ß"_s)};
    std::mt19937 random(11);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    std::vector<std::string> texts;
    while (texts.size() < 60'000) {
        const bool alike = pick(100) < 55;
        std::string text = alike ? "verantwoor" : "";
        for (std::size_t n = 1 + pick(9); n > 0; --n)
            text += syllables[pick(syllables.size())];
        if (pick(50) == 0)
            text += leftToIcu[pick(leftToIcu.size())];
        if (alike)
            text += "heidsgevoel";
        texts.push_back(text);
        if (pick(5) == 0)
            texts.push_back(text);
    }
    std::shuffle(texts.begin(), texts.end(), random);
    return texts;
}

// Every way the sort can take: the sizes it works with, then sizes so small that these
// texts are grouped by the highest digit again and again (groups of groups), sorted from the
// lowest in groups of a few hundred, on one thread or on two however many.
struct Way
{
    const char* name;
    TextSorter::Sizes sizes;
};
const Way kWays[] = {
    {"the sizes of the program", {}},
    {"small groups, two threads", {.inCache = 64, .enoughForTwo = 0}},
    {"groups of a few hundred, one thread", {.inCache = 400, .enoughForTwo = 1'000'000}},
    {"all from the lowest digit", {.inCache = 1'000'000, .enoughForTwo = 0}},
};

// A sorter taking `way`, with the texts added to be read as `reading` says.
std::unique_ptr<TextSorter> sorterOf(const Collation& collation, const Way& way,
                                     Collation::Reading reading,
                                     const std::vector<std::string_view>& texts)
{
    auto sorter = std::make_unique<TextSorter>(collation);
    sorter->setSizes(way.sizes);
    sorter->start(reading);
    for (const std::string_view text : texts)
        sorter->add(text);
    return sorter;
}

struct InOrder
{
    std::vector<std::string_view> texts;
    std::vector<std::uint32_t> indexes;
    std::vector<bool> repeats;
};

InOrder inOrder(const TextSorter& sorter)
{
    InOrder sorted;
    sorter.forEachInOrder([&](std::string_view text, std::uint32_t index, bool repeat) {
        sorted.texts.push_back(text);
        sorted.indexes.push_back(index);
        sorted.repeats.push_back(repeat);
    });
    return sorted;
}

// The texts in the order expected, each where it was added, and each after the first of
// identical ones known as a repeat.
void expectOrdered(const InOrder& sorted, const std::vector<std::string_view>& texts,
                   const std::vector<std::string_view>& expected)
{
    ASSERT_EQ(sorted.texts, expected);
    for (std::size_t k = 0; k < sorted.texts.size(); ++k) {
        ASSERT_EQ(texts[sorted.indexes[k]], sorted.texts[k]) << "at " << k;
        ASSERT_EQ(sorted.repeats[k], k > 0 && sorted.texts[k] == sorted.texts[k - 1]) << "at " << k;
    }
    std::vector<std::uint32_t> indexes = sorted.indexes;
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end());
}

// The texts of manyTexts() read either way, with their order through ICU.
class ManyTexts : public ::testing::Test
{
protected:
    template <typename Test>
    void eachReading(Test&& test)
    {
        for (const auto reading : {Collation::Reading::Forward, Collation::Reading::Backward}) {
            SCOPED_TRACE(reading == Collation::Reading::Forward ? "forward" : "backward");
            test(reading, testsupport::sortedThroughIcu(texts, reading));
        }
    }

    const std::vector<std::string> owned = manyTexts();
    const std::vector<std::string_view> texts{owned.begin(), owned.end()};
    const Collation collation;
};

TEST_F(ManyTexts, SortedAsIcuDoesWithTheSameTextKnownAgain)
{
    eachReading([&](Collation::Reading reading, const std::vector<std::string_view>& expected) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.name);
            const std::unique_ptr<TextSorter> sorter = sorterOf(collation, way, reading, texts);
            sorter->sort();
            expectOrdered(inOrder(*sorter), texts, expected);
        }
    });
}

// A list shows its top before the rest is in order: the first texts come in their final
// order, at least as many different ones as asked for, and the number of different texts
// is known at once, before the rest is sorted.
TEST_F(ManyTexts, TheFirstPutInOrderFirstAndTheDifferentOnesOfAllCounted)
{
    eachReading([&](Collation::Reading reading, const std::vector<std::string_view>& expected) {
        std::vector<std::string_view> distinct = expected;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.name);
            for (const std::size_t rows :
                 {std::size_t{1}, std::size_t{300}, std::size_t{20'000}, distinct.size() + 1}) {
                SCOPED_TRACE(rows);
                const std::unique_ptr<TextSorter> sorter = sorterOf(collation, way, reading, texts);
                EXPECT_EQ(sorter->sortFirst(rows), distinct.size());

                const InOrder first = inOrder(*sorter);
                ASSERT_LE(first.texts.size(), expected.size());
                const std::vector<std::string_view> top(
                    expected.begin(),
                    expected.begin() + static_cast<std::ptrdiff_t>(first.texts.size()));
                EXPECT_EQ(first.texts, top);
                EXPECT_GE(std::count(first.repeats.begin(), first.repeats.end(), false),
                          static_cast<std::ptrdiff_t>(std::min(rows, distinct.size())));

                sorter->sortRest();
                expectOrdered(inOrder(*sorter), texts, expected);
            }
        }
    });
}

TEST(TextSorter, GivesItsWorkingMemoryBackWhenReleased)
{
    const std::vector<std::string> owned = manyTexts();
    const Collation collation;
    TextSorter sorter(collation);
    sorter.start(Collation::Reading::Backward);
    for (const std::string& text : owned)
        sorter.add(text);
    sorter.sort();
    ASSERT_GT(sorter.memoryUsage(), owned.size() * sizeof(TextSorter::KeyedText));
    sorter.release();
    EXPECT_EQ(sorter.memoryUsage(), 0u);
}

} // namespace
} // namespace search
