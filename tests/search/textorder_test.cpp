// The order of all words: built from parts kept elsewhere only when every number in them
// fits the tables.

#include "search/textorder.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace search {
namespace {

using testsupport::makeLexicon;
using testsupport::Pairs;

// The test takes the parts of an order built for a small lexicon, spoils one number or length at a
// time, and expects the constructor to throw std::invalid_argument for each. The faults lean on
// the three place pairs here.
const Pairs kOrderedWords = {
    {"kraai", "kroai"}, {"bank", "baank"}, {"Bank", "baank"}, {"zul", "zul"}};
const Pairs kOrderedPlaces = {{"Zulmaar", "Zulmoar"}, {"Bree", "Brie"}, {"Baarle", "Boarle"}};

TEST(TextOrder, PartsThatDoNotFitTheTablesAreRefused)
{
    const lexicon::Lexicon lexicon = makeLexicon(kOrderedWords, kOrderedPlaces);
    const TextOrder::Parts good = TextOrder(lexicon).parts();
    // Ranks count from 0, so the number of texts is itself the first rank out of range.
    const auto texts = static_cast<std::uint32_t>(good.byRank.size());
    const std::uint32_t column3 = 3u << 26; // the dialect place names
    struct Fault
    {
        const char* name;
        std::function<void(TextOrder::Parts&)> apply;
    };
    // A reference holds the column above its low 26 bits and the entry, counted from 1, in them:
    // column3 alone means entry 0, and column3 | 4 a fourth place where there are three.
    const std::vector<Fault> faults = {
        {"a rank past the last", [&](TextOrder::Parts& p) { p.ranks[1][0] = texts; }},
        {"a rhyme rank past the last", [&](TextOrder::Parts& p) { p.rhymeRanks[3][2] = texts; }},
        {"a column's ranks one short", [](TextOrder::Parts& p) { p.ranks[2].pop_back(); }},
        {"rhyme ranks for one entry more",
         [](TextOrder::Parts& p) { p.rhymeRanks[0].push_back(0); }},
        {"fewer texts in the rhyme order", [](TextOrder::Parts& p) { p.byRhymeRank.pop_back(); }},
        {"a reference to entry 0", [&](TextOrder::Parts& p) { p.byRank[0] = column3; }},
        {"a reference past the last place",
         [&](TextOrder::Parts& p) { p.byRhymeRank[1] = column3 | 4; }},
    };
    // The untouched parts must pass, or the throws below would prove nothing.
    EXPECT_NO_THROW(TextOrder(lexicon, good));
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // A fresh copy, so that a throw comes from this one fault.
        TextOrder::Parts parts = good;
        f.apply(parts);
        EXPECT_THROW(TextOrder(lexicon, parts), std::invalid_argument);
    }
}

} // namespace
} // namespace search
