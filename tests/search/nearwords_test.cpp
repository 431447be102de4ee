// What the user may have meant when a word lookup finds nothing.

#include "lexicon/loading.h"
#include "search/listmodel.h"
#include "search/nearwords.h"
#include "search/searcher.h"
#include "support/fixture.h"
#include "support/search_oracle.h"

#include <QDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::cp1252;

// The near words as "word" or "word – Language".
QStringList shown(const std::vector<NearWord>& words, Languages language)
{
    QStringList lines;
    for (const NearWord& w : words) {
        QString line = lexicon::codepage::widen(w.text);
        if (w.otherLanguage)
            line += language.dutch ? u" – Brammels"_s : u" – Nederlands"_s;
        lines << line;
    }
    return lines;
}

TEST(NearWords, FindWhatANewcomerMeantOnTheSampleWordList)
{
    lexicon::Lexicon lexicon;
    lexicon::load(lexicon, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    Searcher searcher(lexicon);
    struct Case
    {
        Languages language;
        QString typed;
        QString expected;
        qsizetype among; // among the first this many
    };
    const Case cases[] = {
        {kDialect, u"bloem"_s, u"bloêm"_s, 1},
        {kDialect, u"bot"_s, u"bôt"_s, 2},
        {kDialect, u"krooi"_s, u"kroai"_s, 3},
        {kDialect, u"krooi"_s, u"kroaj"_s, 3},
        {kDialect, u"boek"_s, u"boêk"_s, 1},
        {kDialect, u"ker"_s, u"kèrk"_s, 1},
        {kDutch, u"cafe"_s, u"café"_s, 1},
        {kDutch, u"kafe"_s, u"café"_s, 3},
        {kDutch, u"kroan"_s, u"kroan – Brammels"_s, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ListModel list;
        searcher.lookUp(c.language, c.typed, list);
        ASSERT_EQ(list.count(), 0) << "the lookup finds something: no near words are needed";
        const QStringList words = shown(searcher.nearWords(c.language, c.typed), c.language);
        EXPECT_TRUE(words.mid(0, c.among).contains(c.expected))
            << words.join(u", "_s).toStdString();
        EXPECT_LE(words.size(), 10);
    }
}

TEST(NearWords, CostLessForAccentsAndCaseThanForVariantsThanForOtherSteps)
{
    struct Case
    {
        const char* typed;
        std::string word;
        int cost;
    };
    const Case cases[] = {
        {"bloem", cp1252(u8"bloêm"), 10}, // an accent more
        {"parijs", "Parijs", 5},          // a capital
        {"krooi", "kroai", 30},           // oo for oa
        {"kraan", "kroan", 30},           // aa for oa
        {"bijna", "byna", 30},            // ij for y
        {"klein", "klijn", 30},           // ei for ij
        {"houd", "haud", 30},             // ou for au
        {"lach", "lag", 30},              // ch for g
        {"kafe", cp1252(u8"café"), 40},   // k for c, and an accent
        {"huij", "huis", 100},            // j for s: a step
        {"huj", "hui", 30},               // uj for ui
        {"bjet", "biet", 100},            // j for i after a consonant: a step
        {"krooi", "kroaj", 60},           // oo for oa, i for j after a vowel
        {"boot", "bot", 30},              // a letter doubled
        {"wrod", "word", 100},            // two letters swapped
        {"woord", "wood", 100},           // a letter dropped
        {"ker", cp1252(u8"kèrk"), 20},    // a beginning of the word
        {"kerk", "kerkhof", 30},          // the word begins with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(nearness(c.typed, c.word).cost, c.cost);
    }
    EXPECT_GT(nearness("xyzzy", "bloem").cost, 200) << "nothing alike: more than two steps";
    EXPECT_EQ(nearness("kro", "kroaien").beginning, 0) << "the beginning alone";
}

// The costs are those of the rules written out literally, step by step (the oracle), for
// random texts of the letters the rules speak of, with accents, capitals and characters of a
// class of their own: exactly where a text is near enough to be shown, and beyond it on
// both sides.
TEST(NearWords, CostWhatTheRulesWrittenOutLiterallyCost)
{
    std::mt19937 random(20261217);
    const std::string letters = "aaeiijjoouuyyccghkbdtst" + cp1252(u8"éôÿÏKCæß") + "- ";
    const auto text = [&](std::size_t longest) {
        std::string t;
        const std::size_t length = 1 + random() % longest;
        for (std::size_t i = 0; i < length; ++i)
            t += letters[random() % letters.size()];
        return t;
    };
    constexpr int kMost = 200; // what the longest typed texts allow
    for (int n = 0; n < 20000; ++n) {
        const std::string typed = lexicon::codepage::lowerCapitals(text(7));
        // Often the typed text itself with a few changes, so that many are near.
        std::string word = text(9);
        if (n % 2 == 0) {
            word = typed;
            for (int changes = random() % 3; changes > 0; --changes)
                word[random() % word.size()] = letters[random() % letters.size()];
            word += text(3).substr(0, random() % 3);
        }
        SCOPED_TRACE(typed + " -> " + word);
        const Nearness program = nearness(typed, word);
        const Nearness literal = oracle::nearness(typed, word);
        for (const auto& [name, a, b] : {std::tuple{"cost", program.cost, literal.cost},
                                         {"beginning", program.beginning, literal.beginning}}) {
            if (b <= kMost)
                EXPECT_EQ(a, b) << name;
            else
                EXPECT_GT(a, kMost) << name;
        }
    }
}

// Near words on a list of their own: typed text, the words expected, in order.
TEST(NearWords, ComeBestFirstAndOnlyWithinTheStepsTheTypedTextAllows)
{
    const lexicon::Lexicon lx =
        testsupport::makeLexicon({{"bat", cp1252(u8"bôt")},
                                  {"bot", "boot"},
                                  {"bolt", "bat"},
                                  {"botsing", cp1252(u8"bôtje")},
                                  {"kroan", "krul"},
                                  {"maan", "moan"}},
                                 {{"Bottel", "Bottel"}, {"Zulmaar", "Zullemoar"}});
    Searcher searcher(lx);
    struct Case
    {
        const char* what;
        Languages language;
        QString typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"two characters: one step at most; of equal cost and length in the word lists' order",
         kDialect,
         u"bt"_s,
         {u"bat"_s, u"bôt"_s}},
        {"a capital, an accent and a doubled letter, the other language, then of two of equal "
         "cost the shorter",
         kDialect,
         u"bott"_s,
         {u"Bottel"_s, u"bôt"_s, u"bot – Nederlands"_s, u"boot"_s, u"bôtje"_s,
          u"botsing – Nederlands"_s}},
        {"a word of the other language that is the typed text but for its accents",
         kDutch,
         u"moan"_s,
         {u"moan – Brammels"_s, u"maan"_s}},
        {"a place's dialect name is Brammels, also where the Dutch lookup lists it",
         kDutch,
         u"zulemoar"_s,
         {u"Zullemoar – Brammels"_s, u"Zulmaar"_s}},
        {"a character the code page lacks stands in no word, but the rest is near",
         kDialect,
         u"moa😀"_s,
         {u"moan"_s}},
        {"one character: half a step at most", kDialect, u"q"_s, {}},
        {"nothing alike", kDutch, u"xyzzy"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(searcher.nearWords(c.language, c.typed), c.language), c.expected);
    }
}

// The walk over the order of all words finds what trying every text finds: on random word
// lists with accents, capitals, characters left to ICU (æ, ß, a soft hyphen), blanks, and
// groups of more than a hundred texts that begin alike.
TEST(NearWords, FindWhatTryingEveryTextFinds)
{
    std::mt19937 random(20261216);
    const std::string letters = "aabcdeeiijkmnoorstuy" + cp1252(u8"éêôBKæß") + "\xAD -";
    const auto word = [&](std::size_t longest) {
        std::string w;
        const std::size_t length = 1 + random() % longest;
        for (std::size_t i = 0; i < length; ++i)
            w += letters[random() % letters.size()];
        return w;
    };
    for (int list = 0; list < 12; ++list) {
        testsupport::Pairs dictionary;
        testsupport::Pairs places;
        for (int i = 0; i < 300; ++i)
            dictionary.push_back({word(7), word(7)});
        for (int i = 0; i < 150; ++i)
            dictionary.push_back({"bloedaa" + word(4), "bloe" + word(3)});
        for (int i = 0; i < 40; ++i)
            places.push_back({(i % 5 == 0 ? " " : "") + word(6), word(6)});
        const lexicon::Lexicon lx = testsupport::makeLexicon(dictionary, places);
        Searcher searcher(lx);
        searcher.prepare();
        searcher.waitUntilPrepared();
        const TextOrder order(lx);
        for (int t = 0; t < 40; ++t) {
            std::string typed = t % 4 == 0 ? std::string("bloe") : word(9);
            if (t % 3 == 0)
                typed += word(3);
            typed = lexicon::codepage::lowerCapitals(typed);
            for (const Languages language : {kDutch, kDialect}) {
                SCOPED_TRACE(typed + (language.dutch ? " in Dutch" : " in Brammels"));
                const std::vector<NearWord> walked =
                    searcher.nearWords(language, lexicon::codepage::widen(typed));
                const std::vector<NearWord> tried = oracle::nearWords(order, language, typed);
                ASSERT_EQ(walked.size(), tried.size());
                for (std::size_t i = 0; i < walked.size(); ++i) {
                    EXPECT_EQ(walked[i].text, tried[i].text) << i;
                    EXPECT_EQ(walked[i].cost, tried[i].cost) << i;
                    EXPECT_EQ(walked[i].otherLanguage, tried[i].otherLanguage) << i;
                }
            }
        }
    }
}

TEST(NearWords, GiveAnAnswerForAnyTypedText)
{
    lexicon::Lexicon lexicon;
    lexicon::load(lexicon, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    Searcher searcher(lexicon);
    const QString hostile[] = {
        QString(10'000, u'a'),
        QString(10'000, u'k') + u"roai"_s,
        u"kro😀ai"_s,
        u"שלום"_s,
        QString(u"kr\u0001oai"_s),
        u"\t"_s,
        QString(300, u'é'),
    };
    for (const QString& typed : hostile) {
        SCOPED_TRACE(typed.left(20).toStdString());
        const std::vector<NearWord> words = searcher.nearWords(kDialect, typed);
        EXPECT_LE(words.size(), 10u);
    }
    // Longer than any word by more than the steps allowed: nothing is near.
    EXPECT_TRUE(searcher.nearWords(kDialect, QString(10'000, u'a')).empty());
}

} // namespace
} // namespace search
