// The spelling check of a text: its words, which of them the word list knows in which
// capitals, and what an unknown one may have been meant as.

#include "search/knownwords.h"
#include "search/searcher.h"
#include "search/textcheck.h"
#include "search/textwords.h"
#include "support/fixture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// Keeps only the texts, in the order given, so that the words of a whole line compare with one
// list; where they stand is tested separately.
QStringList textsOf(const std::vector<TextWord>& words)
{
    QStringList texts;
    for (const TextWord& word : words)
        texts << word.text;
    return texts;
}

TEST(TextWords, AWordIsLettersWithAnApostropheOrHyphenInside)
{
    // An apostrophe may open a word, since 't is one, but not close it: 'dak' gives 'dak with its
    // first quote still on. A hyphen counts only between letters, so -ge- gives ge and a loose -
    // or '' gives nothing. A digit spoils all it is joined to: 3e and 12-uurs give no word, not e
    // or uurs.
    const struct
    {
        QString line;
        QStringList words;
    } cases[] = {
        {u"de kroai zit op 't dak."_s, {u"de"_s, u"kroai"_s, u"zit"_s, u"op"_s, u"'t"_s, u"dak"_s}},
        {u"zo'n Sint-Jan, -- ja!"_s, {u"zo'n"_s, u"Sint-Jan"_s, u"ja"_s}},
        {u"'dak' en \"bèt\""_s, {u"'dak"_s, u"en"_s, u"bèt"_s}},
        {u"zo’n 3e keer of 12-uurs"_s, {u"zo'n"_s, u"keer"_s, u"of"_s}}, // ’ made '; digits no word
        {u"-ge- - ' ''"_s, {u"ge"_s}},
        {u""_s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(wordsOfLine(c.line)), c.words) << c.line.toStdString();
}

TEST(TextWords, ColumnsCountCharactersAndStartsCountCodeUnits)
{
    // 𝄞 is one character of two code units.
    const QString line = u"𝄞 bèt, 'kroai"_s;
    const std::vector<TextWord> words = wordsOfLine(line);
    // Asserted rather than expected, since the lines below index both words.
    ASSERT_EQ(words.size(), 2u);
    // Columns count from 1 and starts from 0. The two units of 𝄞 make up that difference here: b
    // is the third character, and three code units stand before it, so both are 3.
    EXPECT_EQ(words[0].column, 3);
    EXPECT_EQ(words[0].start, 3);
    EXPECT_EQ(words[0].length, 3);
    EXPECT_EQ(words[1].column, 8);
    EXPECT_EQ(line.mid(words[1].start, words[1].length), u"'kroai"_s);
}

class KnownWordsTest : public ::testing::Test
{
protected:
    // Each pair is the Dutch text, then the Brammels one; the second list holds the place names.
    // Several words are in one language only, such as kip, which Brammels has just inside kip-kap,
    // so a test can tell which side was looked up.
    const lexicon::Lexicon lexicon_ =
        testsupport::makeLexicon({{"kraai", "kroai"},
                                  {"bloem", testsupport::cp1252(u8"bloêm")},
                                  {"het", "'t"},
                                  {"zo een", "zo'n"},
                                  {"op het dak", "op 't dak"},
                                  {"McDonald", "McDonald"},
                                  {"kip", "kip-kap"},
                                  {"ijs", "ijs"}},
                                 {{"Brammelo", "Brammel"}});
};

TEST_F(KnownWordsTest, AWordIsKnownInTheCapitalsTheListAllows)
{
    const KnownWords known(lexicon_, kDialect);
    // A word passes as listed, with its first letter raised, or wholly in capitals; a listed
    // capital may not be lowered, so Mcdonald and brammel fail. The ij at the start may be raised
    // as one letter or two, but not by its j alone. With hyphens, the parts must join without a
    // rest: kip-kap-dak is kip-kap and dak, while kip-dak fails on kip and kip-kap- on the empty
    // part at its end.
    const struct
    {
        QString word;
        bool known;
    } cases[] = {
        {u"kroai"_s, true},     {u"Kroai"_s, true},       {u"KROAI"_s, true},
        {u"kRoai"_s, false},    {u"bloêm"_s, true},       {u"BLOÊM"_s, true},
        {u"bloem"_s, false},    {u"Brammel"_s, true},     {u"BRAMMEL"_s, true},
        {u"brammel"_s, false},  {u"'t"_s, true},          {u"'T"_s, true},
        {u"zo'n"_s, true},      {u"Zo'n"_s, true},        {u"op"_s, true}, // a word of an entry
        {u"dak"_s, true},       {u"McDonald"_s, true},    {u"MCDONALD"_s, true},
        {u"Mcdonald"_s, false}, {u"kip-kap"_s, true},     {u"kroai-dak"_s, true}, // each part known
        {u"kip-dak"_s, false},  {u"kip-kap-dak"_s, true}, {u"dak-kip-kap"_s, true},
        {u"kip-kap-"_s, false}, {u"kraai"_s, false},      {u"Brammelo"_s, false}, // Dutch
        {u"IJs"_s, true},       {u"Ijs"_s, true},         {u"IJS"_s, true},
        {u"iJs"_s, false},      {u"kroaiΩ"_s, false},     {u""_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(known.isKnown(c.word), c.known) << c.word.toStdString();
}

TEST(KnownWords, AWordOfManyHyphensIsWeighedInPartsWithoutTryingEachWayTwice)
{
    // kip, kap and kip-kap: the parts of kip-kap-kip-kap-... join in twice as many ways for
    // each kip-kap more.
    const lexicon::Lexicon lexicon =
        testsupport::makeLexicon({{"a", "kip"}, {"b", "kap"}, {"c", "kip-kap"}});
    const KnownWords known(lexicon, kDialect);
    QString parts;
    for (int i = 0; i < 60; ++i)
        parts += u"kip-kap-"_s;
    EXPECT_TRUE(known.isKnown(QString(parts + u"kip"_s)));
    // The wrong part at the end is the costly case: each of the 60 kip-kap can be read as one part
    // or two, so a search that forgot what it had tried would go through 2^60 readings before it
    // could say no. The wrong part in front, below, does the same to a search that works from the
    // end.
    EXPECT_FALSE(known.isKnown(QString(parts + u"kop"_s)));
    EXPECT_FALSE(known.isKnown(QString(u"kop-"_s + parts + u"kip"_s)));
    // A line's worth of known parts.
    QString line = u"kap"_s;
    // Ends at 500,003 characters, which is 125,001 parts when split at each hyphen, so a check
    // that called itself once for each part would go that deep.
    while (line.size() < 500'000)
        line += u"-kip-kap"_s;
    EXPECT_TRUE(known.isKnown(line));
    // Twice the length, with only the very last part, kapx, unknown: the answer hangs on the end
    // of the text.
    EXPECT_FALSE(known.isKnown(QString(line + u"-"_s + line + u"x"_s)));
}

TEST_F(KnownWordsTest, EveryWordOfALanguageIsListedOnce)
{
    const KnownWords dutch(lexicon_, kDutch);
    std::vector<std::string> words(dutch.words().begin(), dutch.words().end());
    // The order is compared too: words come as the entries first give them, the place name last.
    // The het of "op het dak" is missing after op because its own entry came earlier.
    EXPECT_EQ(words, (std::vector<std::string>{"kraai", "bloem", "het", "zo", "een", "op", "dak",
                                               "McDonald", "kip", "ijs", "Brammelo"}));
}

TEST_F(KnownWordsTest, ManyWordsSharingTheirSmallLettersAreEachKnownAsWritten)
{
    // More words than the first table's slots, many of them equal but for capitals: the
    // table grows and keeps each apart.
    testsupport::Pairs places;
    // Writes i in base 26 with a for 0, the lowest digit first: 2999 is 9, 11, 4 and gives jle,
    // and 3000 gives kle. Three letters reach 17,576 numbers, so no two of the 3000 are equal.
    const auto lettersOf = [](int i) {
        std::string letters;
        for (int k = 0; k < 3; ++k, i /= 26)
            letters.push_back(static_cast<char>('a' + i % 26));
        return letters;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "Plaats" + lettersOf(i);
        places.push_back({name, name});
        // The x keeps the Dutch names apart; the Brammels names of the two pairs differ only in
        // the capitals of "Plaats".
        places.push_back({name + "x", "PLAATS" + lettersOf(i)});
    }
    const lexicon::Lexicon lexicon = testsupport::makeLexicon({}, places);
    const KnownWords known(lexicon, kDialect);
    EXPECT_EQ(known.words().size(), 6000u);
    EXPECT_TRUE(known.isKnown(u"Plaatsjle"_s)); // 2999
    // raa is number 17, listed as Plaatsraa and PLAATSraa. All capitals fit both, while the small
    // p below fits neither.
    EXPECT_TRUE(known.isKnown(u"PLAATSRAA"_s));
    EXPECT_FALSE(known.isKnown(u"plaatsraa"_s));
    EXPECT_FALSE(known.isKnown(u"Plaatskle"_s)); // 3000
}

TEST_F(KnownWordsTest, AnUnknownWordIsReportedWhereItStandsAndAQuotedWordWithoutItsQuote)
{
    const KnownWords known(lexicon_, kDialect);
    const std::vector<TextWord> unknown =
        unknownWordsOfLine(known, u"Kroai, krooi zit op 't 'dak' en 'blom'"_s);
    // The 't is known with its apostrophe, and 'dak' once the quote is taken off, so neither is
    // reported.
    ASSERT_EQ(textsOf(unknown), (QStringList{u"krooi"_s, u"zit"_s, u"en"_s, u"blom"_s}));
    EXPECT_EQ(unknown[0].column, 8);
    // The quote before blom is at index 32. The position moves past it to the b, so that a
    // replacement would leave the quote standing.
    EXPECT_EQ(unknown[3].column, 34);
    EXPECT_EQ(unknown[3].start, 33);
}

TEST_F(KnownWordsTest, SuggestionsAreWordsOfTheLanguageOneStepAwayElseNearWords)
{
    const KnownWords known(lexicon_, kDialect);
    Searcher searcher(lexicon_);
    searcher.prepare();
    // The near words come from the searcher, so its preparation has to be finished before the
    // first suggestion is asked for.
    searcher.waitUntilPrepared();
    const struct
    {
        QString word;
        QString first;
    } cases[] = {
        {u"krooi"_s, u"kroai"_s},       // a letter changed
        {u"Krooi"_s, u"Kroai"_s},       // in the word's capitals
        {u"KROOI"_s, u"KROAI"_s},       //
        {u"bloem"_s, u"bloêm"_s},       // an accent
        {u"brammel"_s, u"Brammel"_s},   // a place keeps its capital
        {u"kroaai"_s, u"kroai"_s},      // a letter doubled
        {u"krooim"_s, u"kroai"_s},      // two steps: near words
        {u"kiep-kaap"_s, u"kip-kap"_s}, // near words
    };
    for (const auto& c : cases) {
        const QStringList suggestions = spellingSuggestions(known, searcher, kDialect, c.word);
        // Only the best suggestion is fixed, not those after it. With no suggestions value(0)
        // gives an empty string, so the case fails with its message instead of reading past the
        // list.
        EXPECT_EQ(suggestions.value(0), c.first)
            << c.word.toStdString() << ": " << suggestions.join(u' ').toStdString();
    }
    // Not the Dutch word it equals.
    EXPECT_FALSE(spellingSuggestions(known, searcher, kDialect, u"kraai"_s).contains(u"kraai"_s));
}

} // namespace
} // namespace search
