// The word lookup and the rhyme search on cases a reader can check by hand.

#include "lexicon/codepage.h"
#include "search/listmodel.h"
#include "search/searcher.h"
#include "search/upkeep.h"
#include "support/fixture.h"
#include "support/lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::cp1252;

namespace search {
namespace {

using testsupport::Groups;
using testsupport::itemsOf;
using testsupport::makeLexicon;
using testsupport::Pairs;

constexpr RhymeKind kExact = RhymeKind::Exact;
constexpr RhymeKind kSound = RhymeKind::Sound;

// The dialect words of the worked example, in their order.
Pairs workedExample()
{
    // Only the dialect side matters, so every word gets the same Dutch "nl". "bleoa" is the word
    // an exact search for "oa" must refuse: the vowel "e" stands right before the ending.
    Pairs pairs;
    for (const char* d :
         {"kroa", "bleoa", "ploat", "oape", "stroak", "groas", "moa", "toaloa", "bruo"})
        pairs.emplace_back("nl", d);
    return pairs;
}

// One rhyme search on a word list of its own. The expected words are compared in order, by their
// spelling read backwards: "toaloa" (aolaot) comes before "moa" (aom) and "kroa" (aork).
struct RhymeCase
{
    const char* name;
    lexicon::Lexicon lexicon;
    Languages language;
    RhymeKind kind;
    QString typed;
    QStringList expected;
};

TEST(RhymeSearch, FindsTheWordsEndingOnTheTypedEnding)
{
    // Groups count from 1, so "oa" is in groups 3 and 7, and the higher one decides. That is why
    // "bruo" is found, by the "uo" of group 7.
    const Groups sevenGroups = {{}, {}, {"oa", "ao", "oo"}, {}, {}, {}, {"uo", "oa"}};
    // Without a group, sound rhyme accepts up to two characters after the ending: "oape" has "pe",
    // "stinger" has "er". Through a group a word must end on one of its endings, so "oape" and
    // "stroak" drop out. The twelve-character ending must not be cut to ten: it would then meet
    // the group "abcdefghij", on which neither word ends, and nothing would be found. Nor may "a中"
    // turn into "a?", since "moa?" ends on that.
    const RhymeCase cases[] = {
        {"exact rhyme, also a word holding the ending twice",
         makeLexicon(workedExample()),
         kDialect,
         kExact,
         u"oa"_s,
         {u"toaloa"_s, u"moa"_s, u"kroa"_s}},
        {"exact rhyme ignores the groups",
         makeLexicon(workedExample(), {}, sevenGroups),
         kDialect,
         kExact,
         u"oa"_s,
         {u"toaloa"_s, u"moa"_s, u"kroa"_s}},
        {"sound rhyme without a group: up to two more letters",
         makeLexicon(workedExample()),
         kDialect,
         kSound,
         u"oa"_s,
         {u"toaloa"_s, u"moa"_s, u"kroa"_s, u"oape"_s, u"stroak"_s, u"groas"_s, u"ploat"_s}},
        {"sound rhyme through the highest group holding the ending",
         makeLexicon(workedExample(), {}, sevenGroups),
         kDialect,
         kSound,
         u"oa"_s,
         {u"toaloa"_s, u"moa"_s, u"kroa"_s, u"bruo"_s}},
        {"an ending of more than ten characters finds no group",
         makeLexicon({{"nl", "abcdefghijkl"}, {"nl", "xabcdefghijklmn"}}, {}, {{"abcdefghij"}}),
         kDialect,
         kSound,
         u"abcdefghijkl"_s,
         {u"abcdefghijkl"_s, u"xabcdefghijklmn"_s}},
        {"Dutch sound rhyme: dictionary and place names",
         makeLexicon({{"bloring", "b"}, {"stinger", "s"}, {"plooing", "p"}}, {{"Westering", "W"}}),
         kDutch,
         kSound,
         u"ing"_s,
         {u"Westering"_s, u"bloring"_s, u"stinger"_s}},
        {"place names keep their case in the rhyme search",
         makeLexicon({}, {{"WESTERING", "w"}, {"Westering", "w"}}),
         kDutch,
         kExact,
         u"ing"_s,
         {u"Westering"_s}},
        {"no place names on the dialect side",
         makeLexicon({{"x", "moa"}}, {{"y", "kroa"}}),
         kDialect,
         kExact,
         u"oa"_s,
         {u"moa"_s}},
        {"an ending beginning with a consonant, or y, is never subject to the vowel rule",
         makeLexicon({{"x", "kaang"}, {"x", "kaay"}}),
         kDialect,
         kExact,
         u"ng"_s,
         {u"kaang"_s}},
        {"y is no vowel",
         makeLexicon({{"x", "kaay"}, {"x", "koy"}}),
         kDialect,
         kExact,
         u"y"_s,
         {u"kaay"_s, u"koy"_s}},
        {"a capital vowel or y before the ending does not reject",
         makeLexicon({{"x", "krOoa"}, {"x", "kyoa"}, {"x", cp1252(u8"kéoa")}}),
         kDialect,
         kExact,
         u"oa"_s,
         {u"krOoa"_s, u"kyoa"_s}},
        {"through a group, the vowel rule looks at the group's ending that matched",
         makeLexicon({{"x", "kaang"}, {"x", "kroa"}, {"x", "kooa"}}, {}, {{"oa", "ng"}}),
         kDialect,
         kSound,
         u"oa"_s,
         {u"kroa"_s, u"kaang"_s}}, // "ng" begins with no vowel: "kaang" stays
        {"a word beginning with the ending is never rejected",
         makeLexicon({{"x", "oa"}, {"x", "oape"}}),
         kDialect,
         kSound,
         u"oa"_s,
         {u"oa"_s, u"oape"_s}},
        {"a word found several ways is listed once",
         makeLexicon({{"moa", "moa"}, {"x", "moa"}}, {{"moa", "m"}}),
         kDutch,
         kSound,
         u"oa"_s,
         {u"moa"_s}},
        {"an empty ending finds nothing",
         makeLexicon(workedExample(), {}, {{""}}),
         kDialect,
         kSound,
         QString(),
         {}},
        {"a character outside the code page matches nothing",
         makeLexicon({{"x", "moa?"}}),
         kDialect,
         kExact,
         u"a中"_s,
         {}},
    };
    // Each row runs twice, once sorting what is found and once with the order worked out
    // beforehand; both ways must give the same words in the same order.
    for (const bool prepared : {false, true}) {
        for (const RhymeCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (prepared ? ", order prepared" : ""));
            Searcher searcher(c.lexicon);
            if (prepared) {
                searcher.prepare();
                searcher.waitUntilPrepared();
            }
            ListModel list;
            searcher.findRhymes(c.language, c.kind, c.typed, list);
            EXPECT_EQ(itemsOf(list), c.expected);
            EXPECT_EQ(counterText(list), u"["_s + QString::number(c.expected.size()) + u"]"_s);
            EXPECT_FALSE(list.isSorted()); // until the next word lookup
        }
    }
}

// The test keeps its own list of vowels and checks the search against it from both sides. A word
// is refused only when the ending begins with a vowel and another vowel stands before it, so each
// half fixes one of the two at "a" and varies the other.
TEST(RhymeSearch, TheVowelRuleKnowsTheListedVowelsAndNoOtherCharacter)
{
    const QString vowels = u"aeiouàáâäèéêëìíîïòóôöùúûü"_s;
    // Near misses that are no vowels: capitals, y and the other accented letters.
    for (const QChar c : u"AEIOUYÀÄÈÉÖÜyýÿãåæõøœ"_s)
        EXPECT_FALSE(vowels.contains(c));

    // Every byte of the code page, once before an ending that begins with a vowel, once as
    // an ending after a vowel: the word is left out exactly when the byte is a vowel.
    Pairs before;
    Pairs after;
    QStringList expectedBefore;
    for (int b = 0; b < 256; ++b) {
        // Built by length and not as a C string, so that byte 0 also gives one character.
        const std::string c(1, static_cast<char>(b));
        const QString widened = lexicon::codepage::widen(c);
        SCOPED_TRACE(widened.toStdString() + " (byte " + std::to_string(b) + ")");
        // For "k" this is "bka", found under "a"; for "e" it is "bea", left out. These words are
        // gathered here and searched together after the loop.
        before.emplace_back("x", "b" + c + "a");
        if (!vowels.contains(widened))
            expectedBefore.append(u"b"_s + widened + u"a"_s);

        // This side needs a search per byte, as the byte is itself the typed ending. Typing "k"
        // finds "ak", but typing "e" does not find "ae", where a vowel comes before the ending.
        const lexicon::Lexicon lx = makeLexicon({{"x", "a" + c}});
        Searcher searcher(lx);
        ListModel list;
        searcher.findRhymes(kDialect, kExact, widened, list);
        EXPECT_EQ(itemsOf(list),
                  vowels.contains(widened) ? QStringList() : QStringList{u"a"_s + widened});
    }
    const lexicon::Lexicon lx = makeLexicon(before);
    Searcher searcher(lx);
    ListModel list;
    searcher.findRhymes(kDialect, kExact, u"a"_s, list);
    QStringList found = itemsOf(list);
    // Only which words are found matters here. The search lists them by their spelling read
    // backwards and the expected ones were gathered by byte value, so both are put in one order
    // first.
    std::sort(found.begin(), found.end());
    std::sort(expectedBefore.begin(), expectedBefore.end());
    EXPECT_EQ(found, expectedBefore);
}

struct LookupCase
{
    const char* name;
    Languages language;
    QString typed;
    QStringList expected;
};

TEST(WordLookup, FindsTheWordsBeginningWithTheTypedText)
{
    // Accented words pass through cp1252 because the lexicon holds bytes of the code page.
    // "Zulmaar" and "brug" stand in both tables, which shows the doubles that are merged and those
    // that stay.
    const lexicon::Lexicon lx = makeLexicon({{"maan", "moa"},
                                             {"maan", "moan"},
                                             {"Zulmaar", "zullemoar"},
                                             {"zulk", "zukke"},
                                             {"brug", "brugge"},
                                             {"brugge", "brug"},
                                             {cp1252(u8"éverzel"), "oa"},
                                             {"Kerstmis", "Kesmis"},
                                             {cp1252(u8"café"), "kafee"}},
                                            {{"Zulmaar", "Zullemoar"},
                                             {cp1252(u8"Éverzel"), cp1252(u8"Èverzel")},
                                             {"Brammelo", "Brammel"},
                                             {"Bremmelo", "Brammel"},
                                             {"Brug", "brug"},
                                             {"Maasdijk", "Moasdiek"}});
    // A Dutch lookup reads the Dutch side of the dictionary and both names of a place. A place's
    // Dutch name that the dictionary also has is not repeated ("Zulmaar" once), but dialect names
    // are added each time: "Brammel" for Brammelo and again for Bremmelo. Case is folded and
    // accents are not, so "éver" finds "Éverzel" but not its dialect name "Èverzel".
    const LookupCase cases[] = {
        {"a Dutch word of several entries is listed once", kDutch, u"maan"_s, {u"maan"_s}},
        {"letter case folded on both sides: a dictionary word and a place of one text, once",
         kDutch,
         u"zul"_s,
         {u"zulk"_s, u"Zullemoar"_s, u"Zulmaar"_s}},
        {"a dictionary word with a capital, typed in small letters",
         kDutch,
         u"kerstmis"_s,
         {u"Kerstmis"_s}},
        {"... and typed as stored", kDutch, u"Kerstmis"_s, {u"Kerstmis"_s}},
        {"accented capitals folded too", kDutch, u"éver"_s, {u"éverzel"_s, u"Éverzel"_s}},
        {"... typed as capitals", kDutch, u"CAFÉ"_s, {u"café"_s}},
        {"... in a dialect place name", kDialect, u"èver"_s, {u"Èverzel"_s}},
        {"Dutch: the dialect names of places come too, doubles kept",
         kDutch,
         u"br"_s,
         {u"Brammel"_s, u"Brammel"_s, u"Brammelo"_s, u"Bremmelo"_s, u"brug"_s, u"brug"_s, u"Brug"_s,
          u"brugge"_s}},
        {"dialect: dictionary words once, place names each time",
         kDialect,
         u"brug"_s,
         {u"brug"_s, u"brug"_s, u"brugge"_s}},
        {"a whole word finds itself", kDialect, u"moa"_s, {u"moa"_s, u"moan"_s, u"Moasdiek"_s}},
        {"an empty text finds nothing", kDutch, QString(), {}},
        {"a character outside the code page finds nothing", kDialect, u"m中"_s, {}},
    };
    const lexicon::Lexicon& table = lx;
    Searcher searcher(table);
    // Both work on the same table, so their lists can differ only through the prepared order.
    Searcher prepared(table);
    prepared.prepare();
    prepared.waitUntilPrepared();
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel orderedList;
        prepared.lookUp(c.language, c.typed, orderedList);
        EXPECT_EQ(itemsOf(orderedList), c.expected) << "with the order prepared";
        ListModel list;
        searcher.lookUp(c.language, c.typed, list);
        EXPECT_EQ(itemsOf(list), c.expected);
        EXPECT_TRUE(list.isSorted());
    }
}

TEST(Upkeep, RhymeOrderSortsByTheSpellingReadBackwards)
{
    struct Case
    {
        QStringList entries;
        QStringList ordered;
    };
    // Read backwards, "ba", "ab" and "cb" are "ab", "ba" and "bc", which gives their order. An
    // empty list and a single word must come through unchanged.
    const Case cases[] = {
        {{u"ploat"_s, u"kroa"_s, u"moa"_s}, {u"moa"_s, u"kroa"_s, u"ploat"_s}},
        {{u"ab"_s, u"cb"_s, u"ba"_s}, {u"ba"_s, u"ab"_s, u"cb"_s}},
        {{}, {}},
        {{u"x"_s}, {u"x"_s}},
    };
    for (const Case& c : cases) {
        ListModel list;
        list.addAll(c.entries);
        putInRhymeOrder(list);
        EXPECT_EQ(itemsOf(list), c.ordered);
        EXPECT_FALSE(list.isSorted());
        list.setSorted(true); // sorted again by their own spelling
        QStringList own = c.entries;
        // Sorting by character value is enough to compare with, since all entries are small
        // letters without accents.
        std::sort(own.begin(), own.end());
        EXPECT_EQ(itemsOf(list), own);
    }
}

TEST(Upkeep, OntdubbelenKeepsOneOfEachTextAndCountsTheRest)
{
    ListModel list;
    // "ab" stands three times and is kept once; "Kroa" and "kroa" differ in case and both stay, so
    // three of the five remain. The call takes an unsorted list and leaves it sorted, the small
    // letter before the capital.
    list.addAll({u"ab"_s, u"Kroa"_s, u"ab"_s, u"kroa"_s, u"ab"_s});
    ontdubbelen(list);
    EXPECT_EQ(itemsOf(list), (QStringList{u"ab"_s, u"kroa"_s, u"Kroa"_s}));
    EXPECT_TRUE(list.isSorted());
    EXPECT_EQ(counterText(list), u"[3]"_s);
    // An empty list is allowed, and the counter then reads "[0]" instead of keeping the earlier
    // "[3]".
    list.clear();
    ontdubbelen(list);
    EXPECT_EQ(counterText(list), u"[0]"_s);
}

} // namespace
} // namespace search
