// Long lists found before the order of all words is ready: the words found on two threads
// at once, the list's top put in order first and the rest when it is read, give the list
// the order gives.

#include "search/listmodel.h"
#include "search/searcher.h"
#include "support/lists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// A word list of 160,000 dictionary entries and 20,000 places: more than the searches look
// at on one thread, and lists of tens of thousands of words, many found more than once,
// with capitals and accents, and a few characters the character model leaves to ICU.
lexicon::Lexicon longLexicon()
{
    const std::vector<std::string> syllables = {"ver", "ant",  "woor", "de",   "lijk", "heid",
                                                "s",   "ge",   "voel", "kroa", "Be",   "\xEA",
                                                "ij",  "\xE9", "-",    "moa"};
    const std::vector<std::string> endings = {"en", "n", "ten", "e", "oa", "ken", "\xE6n"};
    std::mt19937 random(5);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto word = [&] {
        std::string w;
        for (std::size_t n = 1 + pick(4); n > 0; --n)
            w += syllables[pick(syllables.size())];
        return w + endings[pick(endings.size())];
    };
    // A word of its own for each entry: its number in syllables, so that an entry missed
    // shows, at the border of the halves of a table above all.
    const auto wordOfItsOwn = [&](int i) {
        std::string w;
        for (int digits = 0; digits < 5; ++digits, i /= 16)
            w += syllables[static_cast<std::size_t>(i % 16)];
        return w + "a";
    };
    lexicon::Lexicon lx;
    std::string again;
    for (int i = 1; i <= 160'000; ++i) {
        // Every other word one of its own ending in n, some of the others found before.
        const std::string dutch = i % 2 == 0 ? wordOfItsOwn(i) + "n" : i % 5 == 1 ? again : word();
        if (i % 7 == 0)
            again = dutch;
        lx.lijst2.append(dutch, i % 2 == 0 ? wordOfItsOwn(i) + "ne" : word());
    }
    for (int i = 0; i < 20'000; ++i)
        lx.lijst4.append(word(), word());
    lx.rijmgroepen.openGroup();
    lx.rijmgroepen.appendEnding("e");
    lx.rijmgroepen.appendEnding("oa");
    lx.rijmgroepen.appendEnding("n");
    return lx;
}

TEST(LongLists, FoundBeforeTheOrderOfAllWordsTheyAreTheListsFoundWithIt)
{
    const lexicon::Lexicon lx = longLexicon();
    Searcher sorting(lx);
    sorting.useKeptOrder({}, nullptr); // sorts what it finds: no order is worked out
    Searcher ordered(lx);
    ordered.prepare();
    ordered.waitUntilPrepared();
    ASSERT_TRUE(ordered.hasOrder());

    struct Search
    {
        const char* what;
        Languages language;
        RhymeKind kind;
        QString typed;
    };
    const Search searches[] = {
        {"Dutch rhymes by sound on n", kDutch, RhymeKind::Sound, u"n"_s},
        {"Dutch rhymes on n", kDutch, RhymeKind::Exact, u"n"_s},
        {"dialect rhymes of a group", kDialect, RhymeKind::Sound, u"e"_s},
        {"both sides", {.dutch = true, .dialect = true}, RhymeKind::Sound, u"n"_s},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE(s.what);
        ListModel first;
        ListModel expected;
        sorting.findRhymes(s.language, s.kind, s.typed, first);
        ordered.findRhymes(s.language, s.kind, s.typed, expected);
        ASSERT_GT(expected.count(), 33'000) << "a list long enough to be put in order in two steps";
        EXPECT_TRUE(first.waitsForRest());
        EXPECT_EQ(first.count(), expected.count()) << "known before the rest is in order";
        EXPECT_EQ(testsupport::itemsOf(first), testsupport::itemsOf(expected));
        first.clear();
        expected.clear();
    }
}

} // namespace
} // namespace search
