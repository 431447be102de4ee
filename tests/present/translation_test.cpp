/*
 * Checks the list items that show a word's translations, and how such an item is read back. The
 * first and fourth tests fill a Lexicon, ask translations() through a Searcher and compare the
 * whole QStringList, so the order and the empty items count too. The others pass item texts to
 * makersLine(), partsOf(), bareWord() and spokenLine(), which get no Lexicon and have only their
 * arguments to go by. What ties the two sides together is the layout: four blanks, the word, a
 * tab, a label in parentheses and, where there is one, a tab and the meaning.
 */
#include "lexicon/loading.h"
#include "present/copy.h"
#include "present/translation.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::cp1252;

namespace present {
namespace {

using search::kDialect;
using search::kDutch;

// An empty word still gives a whole line: four blanks, a tab and the label, which is what an entry
// without a word on that side must look like.
QString line(const QString& word, const QString& label)
{
    return u"    "_s + word + u'\t' + label;
}

// The meaning stands behind a second tab. A translation without one is built with the two-argument
// form, so that no tab is left at its end.
QString line(const QString& word, const QString& label, const QString& meaning)
{
    return line(word, label) + u'\t' + meaning;
}

// A reference has no tab and no label; only the words after the four blanks set it apart from a
// translation.
QString seeAlso(const QString& word)
{
    return u"    zie ook: "_s + word;
}

// Follows lines of the word list through readDictionaryLine() into lijst2 and out through
// translations(). A comma splits the Dutch side into parts: "kermis: jaarmarkt, feest z. ook:
// vermaak" gives kermis the meaning jaarmarkt and feest the reference vermaak, and neither gets
// the other's.
TEST(Translation, ShowsMeaningsAndWordsToSeeAsWell)
{
    // Lines of the sample word list, in its code page, loaded as the program loads them.
    lexicon::Lexicon lx;
    // The accented letters are single bytes written as hex escapes, such as \xEA for ê. An escape
    // takes in every hex digit after it, so an accent before a letter from a to f would need the
    // literal split there.
    for (const std::string_view text : {
             "bank: geldbank > bank.",
             "bank: zitbank > baank.",
             "gaan > goan.",
             "gaan: weggaan > gon.",
             "huis z. ook: woning, onderdak > ho\xEAs.",
             "kermis: jaarmarkt, feest z. ook: vermaak > k\xE8rremis.",
             "lopen: te voet gaan > loope.",
             "lopen: stromen > loope.",
             "wagen ook: kar > wage.",
             "woning, z. ook: huis > w\xF6nning.",
             "bank: zitbank > baank.", // the same line again: listed once
             // Two lines of one dialect word side by side: each keeps its references.
             "oever > kant.",
             "zijde, z. ook: rand > kant.",
             // A reference of a line listed before goes under that line.
             "stoel > bonk.",
             "stoel > plank.",
             "stoel z. ook: kruk > bonk.",
         })
        lexicon::readDictionaryLine(text, lx.lijst2);

    struct Case
    {
        const char* name;
        search::Languages language;
        QString word;
        QStringList items;
    };
    // An item written {} is the empty one before each translation; a reference follows its line
    // without one. In "woning, z. ook: huis" the second part has no word of its own: from Brammels
    // it appears as a line with an empty word, and huis is shown under the first line only.
    const Case cases[] = {
        {"two translations told apart by their meanings",
         kDutch,
         u"bank"_s,
         {{},
          line(u"bank"_s, u"(Brammels)"_s, u"geldbank"_s),
          {},
          line(u"baank"_s, u"(Brammels)"_s, u"zitbank"_s)}},
        {"from Brammels the meaning too",
         kDialect,
         u"baank"_s,
         {{}, line(u"bank"_s, u"(Nederlands)"_s, u"zitbank"_s)}},
        {"lines that differ only in meaning are two",
         kDutch,
         u"gaan"_s,
         {{}, line(u"goan"_s, u"(Brammels)"_s), {}, line(u"gon"_s, u"(Brammels)"_s, u"weggaan"_s)}},
        {"the same word with two meanings: two lines",
         kDutch,
         u"lopen"_s,
         {{},
          line(u"loope"_s, u"(Brammels)"_s, u"te voet gaan"_s),
          {},
          line(u"loope"_s, u"(Brammels)"_s, u"stromen"_s)}},
        {"a word to see as well on a line of its own",
         kDutch,
         u"huis"_s,
         {{}, line(u"hoês"_s, u"(Brammels)"_s), seeAlso(u"woning"_s)}},
        {"a synonym on the same line has no reference of its own",
         kDutch,
         u"onderdak"_s,
         {{}, line(u"hoês"_s, u"(Brammels)"_s)}},
        {"a meaning",
         kDutch,
         u"kermis"_s,
         {{}, line(u"kèrremis"_s, u"(Brammels)"_s, u"jaarmarkt"_s)}},
        {"a reference after the last part",
         kDutch,
         u"feest"_s,
         {{}, line(u"kèrremis"_s, u"(Brammels)"_s), seeAlso(u"vermaak"_s)}},
        {"a reference marked \"ook:\"",
         kDutch,
         u"wagen"_s,
         {{}, line(u"wage"_s, u"(Brammels)"_s), seeAlso(u"kar"_s)}},
        {"a part that is only a reference belongs to the line's other words",
         kDutch,
         u"woning"_s,
         {{}, line(u"wönning"_s, u"(Brammels)"_s), seeAlso(u"huis"_s)}},
        {"from Brammels, the line's references once",
         kDialect,
         u"wönning"_s,
         {{},
          line(u"woning"_s, u"(Nederlands)"_s),
          seeAlso(u"huis"_s),
          {},
          line(QString(), u"(Nederlands)"_s)}},
        {"from Brammels, meanings and references of every entry",
         kDialect,
         u"kèrremis"_s,
         {{},
          line(u"kermis"_s, u"(Nederlands)"_s, u"jaarmarkt"_s),
          {},
          line(u"feest"_s, u"(Nederlands)"_s),
          seeAlso(u"vermaak"_s)}},
        {"a reference stays with its own line of the file",
         kDutch,
         u"oever"_s,
         {{}, line(u"kant"_s, u"(Brammels)"_s)}},
        {"... where it is shown",
         kDutch,
         u"zijde"_s,
         {{}, line(u"kant"_s, u"(Brammels)"_s), seeAlso(u"rand"_s)}},
        {"a reference of a line listed before stands under it",
         kDutch,
         u"stoel"_s,
         {{},
          line(u"bonk"_s, u"(Brammels)"_s),
          seeAlso(u"kruk"_s),
          {},
          line(u"plank"_s, u"(Brammels)"_s)}},
    };
    // One Searcher answers all the cases in turn, so no answer may depend on the question before
    // it.
    search::Searcher searcher(lx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For stoel the order must be bonk, kruk, plank: the third stoel line adds no second bonk,
        // but its reference goes up to the bonk already listed.
        EXPECT_EQ(translations(searcher, c.language, c.word), c.items);
    }
}

// Rebuilds the line from the language, the word asked for and the item chosen. The Dutch word
// comes first whichever way was searched: bank with the item baank, and baank with the item bank,
// both give "bank: zitbank > baank.". Without a meaning, for a reference and for an empty item the
// result is empty.
TEST(Translation, ALineWithAMeaningGivesTheWordListsLine)
{
    struct Case
    {
        search::Languages language;
        // The word that was looked up; a translation in the next field holds the word of the other
        // language.
        QString word;
        QString line;
        QString makers;
    };
    const Case cases[] = {
        {kDutch, u"bank"_s, u"    baank\t(Brammels)\tzitbank"_s, u"bank: zitbank > baank."_s},
        {kDialect, u"baank"_s, u"    bank\t(Nederlands)\tzitbank"_s, u"bank: zitbank > baank."_s},
        {kDutch, u"lopen"_s, u"    loope\t(Brammels)\tte voet gaan"_s,
         u"lopen: te voet gaan > loope."_s},
        {kDutch, u"maan"_s, u"    moa\t(Brammels)"_s, QString()}, // no meaning
        {kDutch, u"huis"_s, u"    zie ook: woning"_s, QString()},
        {kDutch, u"huis"_s, QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makersLine(c.language, c.word, c.line), c.makers) << c.line.toStdString();
}

// The fields of an item become word, kind and meaning, and the label loses its parentheses:
// "(Brammels)" gives the kind Brammels. A reference fills seeAlso instead, while kind and meaning
// stay empty.
TEST(Translation, ALineIsReadAsItsPartsAndCopiedAsItsWord)
{
    struct Case
    {
        QString line;
        QString word; // as Ctrl+C copies it
        QString kind;
        QString meaning;
        QString seeAlso;
        // The parts joined by a comma and a blank, without those that are absent: goan, which has
        // no meaning, ends after Brammels.
        QString spoken;
    };
    // Where {} stands for a QString, a null and an empty result both pass, since Qt compares the
    // two as equal.
    const Case cases[] = {
        {u"    baank\t(Brammels)\tzitbank"_s,
         u"baank"_s,
         u"Brammels"_s,
         u"zitbank"_s,
         {},
         u"baank, Brammels, zitbank"_s},
        {u"    bank\t(Nederlands)\tzitbank"_s,
         u"bank"_s,
         u"Nederlands"_s,
         u"zitbank"_s,
         {},
         u"bank, Nederlands, zitbank"_s},
        {u"    goan\t(Brammels)"_s, u"goan"_s, u"Brammels"_s, {}, {}, u"goan, Brammels"_s},
        {u"    zie ook: woning"_s, u"woning"_s, {}, {}, u"woning"_s, u"zie ook: woning"_s},
        {u"    lopen\t(Nederlands)\tte voet gaan"_s,
         u"lopen"_s,
         u"Nederlands"_s,
         u"te voet gaan"_s,
         {},
         u"lopen, Nederlands, te voet gaan"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const LineParts parts = partsOf(c.line);
        // For a reference this is the same text as seeAlso: "zie ook: woning" is copied as woning,
        // without its introduction.
        EXPECT_EQ(bareWord(c.line), c.word);
        EXPECT_EQ(parts.kind, c.kind);
        EXPECT_EQ(parts.meaning, c.meaning);
        EXPECT_EQ(parts.seeAlso, c.seeAlso);
        EXPECT_EQ(spokenLine(c.line), c.spoken);
    }
}

// Looks words up in the dictionary and in the place names, each pair written with its Dutch side
// first. The label tells where a line came from: (Brammels) or (Nederlands) for a dictionary word,
// by direction, and (Plaatsnaam) for a place either way.
TEST(Translation, ListsEveryFormOnceAfterAnEmptyItem)
{
    // "Zee" and "zee " stand beside "zee" to show that a near match is not taken.
    const lexicon::Lexicon lx =
        testsupport::makeLexicon({{"maan", "moa"},
                                  {"kraai", "kroai"},
                                  {"kraai", "kroaj"},
                                  {"kraai", "kroai"}, // the same form again
                                  {"zee", "z\xE9"},
                                  {"Zee", "Zé"},
                                  {"zee ", "zé!"},
                                  {"Tolvenaar", "tolvenoar"},
                                  {"leeg", ""},
                                  {"", "sjoebele"},
                                  {"waar", "kroai"}},
                                 {{"Tolvenaar", "Tolvenoar"},
                                  {"Brammelo", "Brammel"},
                                  {"Bremmelo", "Brammel"},
                                  {"Zulmaar", "Zullemoar"},
                                  {"Zulmaar", "Zullemoar"}}); // a place listed twice

    struct Case
    {
        const char* name;
        search::Languages language;
        QString word;
        QStringList items;
    };
    // A repeated pair is treated differently in the two lists. The second kraai with kroai adds
    // nothing at all, while the second Zulmaar adds its empty item without a line, so that answer
    // ends in {}. As the whole items field, {} means an empty list: a word not found gives not
    // even an empty item.
    const Case cases[] = {
        {"one form", kDutch, u"maan"_s, {{}, line(u"moa"_s, u"(Brammels)"_s)}},
        {"several entries, one form listed once",
         kDutch,
         u"kraai"_s,
         {{}, line(u"kroai"_s, u"(Brammels)"_s), {}, line(u"kroaj"_s, u"(Brammels)"_s)}},
        {"exact comparison: case and a trailing blank count",
         kDutch,
         u"zee"_s,
         {{}, line(u"zé"_s, u"(Brammels)"_s)}},
        {"dictionary first, then the place with the same name",
         kDutch,
         u"Tolvenaar"_s,
         {{}, line(u"tolvenoar"_s, u"(Brammels)"_s), {}, line(u"Tolvenoar"_s, u"(Plaatsnaam)"_s)}},
        {"a place listed twice: one line, the second empty item alone",
         kDutch,
         u"Zulmaar"_s,
         {{}, line(u"Zullemoar"_s, u"(Plaatsnaam)"_s), {}}},
        {"an empty other side", kDutch, u"leeg"_s, {{}, line(QString(), u"(Brammels)"_s)}},
        {"dialect to Dutch",
         kDialect,
         u"kroai"_s,
         {{}, line(u"kraai"_s, u"(Nederlands)"_s), {}, line(u"waar"_s, u"(Nederlands)"_s)}},
        {"dialect places to Dutch, both places",
         kDialect,
         u"Brammel"_s,
         {{}, line(u"Brammelo"_s, u"(Plaatsnaam)"_s), {}, line(u"Bremmelo"_s, u"(Plaatsnaam)"_s)}},
        {"a dialect word without a Dutch one",
         kDialect,
         u"sjoebele"_s,
         {{}, line(QString(), u"(Nederlands)"_s)}},
        {"a word of the other language finds nothing", kDialect, u"maan"_s, {}},
        {"place names compare with case too", kDutch, u"zulmaar"_s, {}},
        {"an empty word finds nothing", kDialect, QString(), {}},
    };
    search::Searcher searcher(lx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty question must find nothing although leeg has an empty dialect side that equals
        // it.
        EXPECT_EQ(translations(searcher, c.language, c.word), c.items);
    }
}

} // namespace
} // namespace present

namespace present {
namespace {

// Blanks and tab are dropped and the label follows the word after a comma. With no word in front
// the label stands alone, without a leading comma.
TEST(Translation, AResultItemIsSpokenAsItsWordAndKind)
{
    // The parentheses in "goan (ook: gaan)" belong to the word and stay; only those around the
    // label go. Nor does the "ook:" in it make the item a reference.
    const std::pair<QString, QString> cases[] = {
        {u"    kroai\t(Brammels)"_s, u"kroai, Brammels"_s},
        {u"    kraai\t(Nederlands)"_s, u"kraai, Nederlands"_s},
        {u"    Zullemoar\t(Plaatsnaam)"_s, u"Zullemoar, Plaatsnaam"_s},
        {u"    \t(Brammels)"_s, u"Brammels"_s}, // an entry without a word on that side
        {u"    goan (ook: gaan)\t(Brammels)"_s, u"goan (ook: gaan), Brammels"_s},
        {QString(), QString()},   // the empty item between lines
        {u"kraai"_s, u"kraai"_s}, // a search-list word is read as it is
    };
    for (const auto& [item, spoken] : cases)
        EXPECT_EQ(spokenLine(item), spoken) << item.toStdString();
    // Every label from kindLabels() must be spoken without its parentheses, so a label added there
    // is tested here too. mid(1, size - 2) cuts the first and last character: "(Brammels)" has
    // ten, and the eight from position 1 are Brammels.
    for (const QString& label : kindLabels())
        EXPECT_EQ(spokenLine(u"    w\t"_s + label), u"w, "_s + label.mid(1, label.size() - 2));
}

} // namespace
} // namespace present
