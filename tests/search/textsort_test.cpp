// Sorting code-page texts in the Dutch order: with many texts, whichever way the sort takes
// (grouped by the highest digit or not, on one thread or two), the order is ICU's, every
// text comes out once, and identical texts are known as such.

#include "lexicon/codepage.h"
#include "search/collation.h"
#include "search/textsort.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(TextSorter, SortsManyTextsAsIcuDoesAndKnowsTheSameTextAgain)
{
    const std::vector<std::string> owned = manyTexts();
    const std::vector<std::string_view> texts(owned.begin(), owned.end());
    const Collation collation;
    // Every way the sort can take: the sizes it works with, then sizes so small that these
    // texts are grouped by the highest digit again and again (groups of groups), sorted
    // from the lowest in groups of a few hundred, on one thread or on two however many.
    struct Way
    {
        const char* name;
        TextSorter::Sizes sizes;
    };
    const Way ways[] = {
        {"the sizes of the program", {}},
        {"small groups, two threads", {.inCache = 64, .enoughForTwo = 0}},
        {"groups of a few hundred, one thread", {.inCache = 400, .enoughForTwo = 1'000'000}},
        {"all from the lowest digit", {.inCache = 1'000'000, .enoughForTwo = 0}},
    };
    for (const auto reading : {Collation::Reading::Forward, Collation::Reading::Backward}) {
        SCOPED_TRACE(reading == Collation::Reading::Forward ? "forward" : "backward");
        // ICU alone, each text widened (and reversed, read backwards).
        std::vector<std::string_view> expected = texts;
        const auto wide = [&](std::string_view t) {
            QString w = lexicon::codepage::widen(t);
            if (reading == Collation::Reading::Backward)
                std::reverse(w.begin(), w.end());
            return w;
        };
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::string_view a, std::string_view b) {
                             return collation.compareThroughIcu(wide(a), wide(b)) < 0;
                         });

        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            TextSorter sorter(collation);
            sorter.setSizes(way.sizes);
            sorter.start(reading);
            for (const std::string_view text : texts)
                sorter.add(text);
            sorter.sort();
            std::vector<std::string_view> sorted;
            std::vector<std::uint32_t> indexes;
            std::vector<bool> repeats;
            sorter.forEachInOrder([&](std::string_view text, std::uint32_t index, bool repeat) {
                sorted.push_back(text);
                indexes.push_back(index);
                repeats.push_back(repeat);
            });

            ASSERT_EQ(sorted, expected);
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                ASSERT_EQ(texts[indexes[k]], sorted[k]) << "at " << k;
                ASSERT_EQ(repeats[k], k > 0 && sorted[k] == sorted[k - 1]) << "at " << k;
            }
            std::sort(indexes.begin(), indexes.end());
            EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end());
        }
    }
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
