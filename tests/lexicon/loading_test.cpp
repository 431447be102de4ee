#include "lexicon/codepage.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "lexicon/remarks.h"
#include "support/fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::cp1252;
using testsupport::encodedFile;
using testsupport::TempFolder;

namespace lexicon {
namespace {

using testsupport::entriesOf;
using testsupport::Pairs;

std::vector<std::vector<std::string>> groupsOf(const RhymeGroups& rhymeGroups)
{
    std::vector<std::vector<std::string>> groups;
    for (int g = 1; g <= rhymeGroups.count(); ++g) {
        auto& slots = groups.emplace_back();
        for (int s = 1; s <= rhymeGroups.slotCount(g); ++s)
            slots.emplace_back(rhymeGroups.ending(g, s));
    }
    return groups;
}

TEST(DictionaryLine, GivesOneEntryPerDutchWord)
{
    const std::string w100(100, 'w');
    const std::string d85(85, 'd');
    struct Case
    {
        std::string line;
        Pairs entries;
    };
    const Case cases[] = {
        // The worked examples.
        {"plof, snuit z. ook: drap, fr. zorle > blaom.", {{"plof", "blaom"}, {"snuit", "blaom"}}},
        {"wimpel: vlag, du. flamp > wimp.", {{"wimpel", "wimp"}}},
        {"kruk", {{"", "ru"}}},
        // Commas and blanks around the Dutch words.
        {"a, b, > x.", {{"a", "x"}, {"b", "x"}}},
        {"a, > x.", {{"a", "x"}, {"", "x"}}},
        {"a,> x.", {{"a", "x"}, {"", "x"}}},
        {"plof , snuit > x.", {{"plof", "x"}, {"snuit", "x"}}},
        {"een,twee,drie > x.", {{"een", "x"}, {"twee", "x"}, {"drie", "x"}}},
        {"kat, kat > x.", {{"kat", "x"}, {"kat", "x"}}}, // identical entries both count
        // Remarks, each marker cut in its turn.
        {"z. ook: drap > x.", {{"", "x"}}},
        {"huis z.ook: woning > x.", {{"huis z.ook", "x"}}},
        {"kat ook: poes > x.", {{"kat", "x"}}},
        {"kat: ook: poes > x.", {{"kat:", "x"}}}, // " ook:" is cut before ": "
        {"bok z. ook: geit: dier > x.", {{"bok", "x"}}},
        {"lopen: gaan, rennen > x.", {{"lopen", "x"}, {"rennen", "x"}}},
        // French and German words are left out; "fr." without a blank is not a marker.
        {"fr. chou, kool > x.", {{"kool", "x"}}},
        {"du. Kohl > x.", {}},
        {"fr.chou > x.", {{"fr.chou", "x"}}},
        {"kafr. x > y.", {}},
        {"kool: fr. chou > kool.", {{"kool", "kool"}}}, // a marker in a remark, cut first
        // The dialect side loses its first and last character.
        {"w > a.", {{"w", "a"}}},
        {"w >ab", {{"w", ""}}},
        {"w >", {{"w", ""}}},
        {"w > b>c.", {{"w", "b>c"}}},
        {cp1252(u8"w>  mèt ë  "), {{"w", cp1252(u8" mèt ë ")}}},
        {"", {{"", ""}}},
        // A long line is decoded whole; each side keeps its first 100 characters.
        {w100 + "xyz > " + d85 + ".", {{w100, d85}}},
        {"w > " + std::string(150, 'd') + ".", {{"w", std::string(100, 'd')}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WordTable lijst2;
        readDictionaryLine(c.line, lijst2);
        Pairs expected = c.entries;
        EXPECT_EQ(entriesOf(lijst2), expected);
    }
}

// Each entry with the remark its Dutch word lost, and what the remark says.
TEST(DictionaryLine, KeepsTheRemarkItCutsOffEachWord)
{
    struct Entry
    {
        std::string nederlands;
        std::string remark;
        std::string meaning;
        std::string seeAlso;
        bool operator==(const Entry&) const = default;
    };
    struct Case
    {
        std::string line;
        std::vector<Entry> entries;
    };
    const std::string long120(120, 'm');
    const Case cases[] = {
        // The worked examples: the cut text goes with its word.
        {"plof, snuit z. ook: drap, fr. zorle > blaom.",
         {{"plof", "", "", ""}, {"snuit", " z. ook: drap", "", "drap"}}},
        {"wimpel: vlag, du. flamp > wimp.", {{"wimpel", ": vlag", "vlag", ""}}},
        // The sample list's lines.
        {"bank: geldbank > bank.", {{"bank", ": geldbank ", "geldbank", ""}}},
        {"bank: zitbank > baank.", {{"bank", ": zitbank ", "zitbank", ""}}},
        {"gaan: weggaan > gon.", {{"gaan", ": weggaan ", "weggaan", ""}}},
        {"huis z. ook: woning, onderdak > hoês.",
         {{"huis", " z. ook: woning", "", "woning"}, {"onderdak", "", "", ""}}},
        {"kermis: jaarmarkt, feest z. ook: vermaak > kèrremis.",
         {{"kermis", ": jaarmarkt", "jaarmarkt", ""},
          {"feest", " z. ook: vermaak", "", "vermaak"}}},
        {"lopen: te voet gaan > loope.", {{"lopen", ": te voet gaan ", "te voet gaan", ""}}},
        {"wagen ook: kar > wage.", {{"wagen", " ook: kar ", "", "kar"}}},
        // The part that is only a reference is an entry without a word, with the reference.
        {"woning, z. ook: huis > wonning.",
         {{"woning", "", "", ""}, {"", "z. ook: huis", "", "huis"}}},
        // A meaning with a reference after it; markers within the cut text stay in it.
        {"bok: dier z. ook: geit > x.", {{"bok", ": dier z. ook: geit ", "dier", "geit"}}},
        {"bok z. ook: geit: dier > x.", {{"bok", " z. ook: geit: dier ", "", "geit: dier"}}},
        {"kat: ook: poes > x.", {{"kat:", " ook: poes ", "", "poes"}}},
        // A marker with nothing after it. What is cut is kept as it stood: with the blank
        // before ">" where the part is the line's first (later parts lose it with the rest).
        {"kat:  > x.", {{"kat", ":  ", "", ""}}},
        {"kat ook: > x.", {{"kat", " ook: ", "", ""}}},
        // No marker, no remark; a blank before the marker stays with neither.
        {"kat > x.", {{"kat", "", "", ""}}},
        // A long remark keeps its first hundred characters.
        {"kat: " + long120 + " > x.",
         {{"kat", (": " + long120).substr(0, 100), long120.substr(0, 98), ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WordTable lijst2;
        readDictionaryLine(c.line, lijst2);
        std::vector<Entry> entries;
        for (int i = 1; i <= lijst2.count(); ++i) {
            const Remark read = readRemark(lijst2.remark(i));
            entries.push_back({std::string(lijst2[i].nederlands), std::string(lijst2.remark(i)),
                               std::string(read.meaning), std::string(read.seeAlso)});
        }
        EXPECT_EQ(entries, c.entries);
    }
    // The marker alone: said to be empty.
    EXPECT_TRUE(readRemark(": ").emptyMeaning);
    EXPECT_TRUE(readRemark(" ook:").emptySeeAlso);
    EXPECT_FALSE(readRemark(": zitbank").emptyMeaning);
}

TEST(DictionaryLine, RemarksCostTheEntriesNothing)
{
    // The same entries, byte for byte, with remarks as without them.
    WordTable with;
    WordTable without;
    readDictionaryLine("bank: zitbank, stoel z. ook: kruk > baank.", with);
    readDictionaryLine("bank, stoel > baank.", without);
    EXPECT_EQ(with.bytes(), without.bytes());
    EXPECT_EQ(with.remarkCount(), 2u);
    EXPECT_EQ(without.remarkCount(), 0u);
    EXPECT_EQ(without.remark(1), "");
}

TEST(PlaceLine, SplitsAtTheFirstSemicolon)
{
    struct Case
    {
        std::string line;
        std::string nederlands;
        std::string dialect;
    };
    const Case cases[] = {
        {"Zulmaar;Zullemoar", "Zulmaar", "Zullemoar"},
        {"a;b;c", "a", "b;c"},
        {"Noordwijk", "", "Noordwijk"},
        {";Wiek", "", "Wiek"},
        {"Dorp;", "Dorp", ""},
        {" Dorp ; Durp ", " Dorp ", " Durp "},
        {"", "", ""},
        {std::string(120, 'p') + ";d", std::string(100, 'p'), "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WordTable lijst4;
        readPlaceLine(c.line, lijst4);
        EXPECT_EQ(entriesOf(lijst4), (Pairs{{c.nederlands, c.dialect}}));
    }
}

TEST(RhymeLines, OpenGroupsAndFillTheirSlots)
{
    const std::vector<std::string> lines = {
        "voor", "", // before the first group: passed over
        "**",   "oa", "", "oo", "x**", " oa ", "** tweede groep", "aa", "123456789012345",
        "**", // a group without endings
        "*",    "**"};
    RhymeGroups groups;
    for (const std::string& line : lines)
        readRhymeLine(line, groups);

    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(groupsOf(groups),
              (Groups{{"oa", "", "oo", "x**", " oa "}, {"aa", "1234567890"}, {"*"}, {}}));
    EXPECT_EQ(groups.ending(2, 3), "");
    EXPECT_EQ(groups.ending(1, 250), "");
}

class Loading : public ::testing::Test
{
protected:
    void writeEncoded(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), encodedFile(lines));
    }

    void writeAll()
    {
        writeEncoded(files::kPlacesFile, {"Zulmaar;Zullemoar", cp1252(u8"Éverzel;Èverzel")});
        writeEncoded(files::kRhymeFile, {"**", "oa", "oo", "**", "ing"});
        writeEncoded(files::kDictionaryFile, {"kraai, kraaien > kroa.", "maan > moa."});
    }

    TempFolder folder;
    Lexicon lexicon;
};

TEST_F(Loading, ReadsTheThreeFiles)
{
    writeAll();
    load(lexicon, folder.dir());

    EXPECT_EQ(lexicon.index4(), 2);
    EXPECT_EQ(entriesOf(lexicon.lijst4),
              (Pairs{{"Zulmaar", "Zullemoar"}, {cp1252(u8"Éverzel"), cp1252(u8"Èverzel")}}));
    EXPECT_EQ(groupsOf(lexicon.rijmgroepen),
              (std::vector<std::vector<std::string>>{{"oa", "oo"}, {"ing"}}));
    EXPECT_EQ(lexicon.index2(), 3);
    EXPECT_EQ(entriesOf(lexicon.lijst2),
              (Pairs{{"kraai", "kroa"}, {"kraaien", "kroa"}, {"maan", "moa"}}));
}

TEST_F(Loading, AnEmptyFileIsOneEmptyLine)
{
    writeAll();
    folder.write(QString::fromLatin1(files::kPlacesFile), {});
    load(lexicon, folder.dir());
    EXPECT_EQ(entriesOf(lexicon.lijst4), (Pairs{{"", ""}}));
}

TEST_F(Loading, FollowsTheLineRulesOfTheFiles)
{
    writeAll();
    // CR LF, a bare LF, a carriage return inside a line, a line feed at the end, then
    // Ctrl+Z and bytes that are never read.
    folder.write(QString::fromLatin1(files::kPlacesFile), "613B62\r\n633B64\n653B\r66\n\x1A"
                                                          "ZZZZ\r\n");
    load(lexicon, folder.dir());
    EXPECT_EQ(entriesOf(lexicon.lijst4), (Pairs{{"a", "b"}, {"c", "d"}, {"e", "f"}}));
}

TEST_F(Loading, StoresEveryPairAsTheByteOfTheCodePage)
{
    writeAll();
    folder.write(QString::fromLatin1(files::kPlacesFile), "3B80e9EF9D00\r\n");
    load(lexicon, folder.dir());
    ASSERT_EQ(lexicon.index4(), 1);
    EXPECT_EQ(lexicon.lijst4[1].dialect, std::string("\x80\xE9\xEF\x9D\x00", 5));
    EXPECT_EQ(codepage::widen(lexicon.lijst4[1].dialect), u"€éï\u009D"_s + QChar(0));
}

TEST_F(Loading, StopsAtALineThatCannotBeDecoded)
{
    writeAll();
    folder.write(QString::fromLatin1(files::kRhymeFile),
                 encodedFile({"**", "oa"}) + "6G6F\r\n" + encodedFile({"oo"}));
    const auto e = testsupport::errorFrom([&] { load(lexicon, folder.dir()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), u"'$6G' is not a valid integer value"_s);
    EXPECT_EQ(e->line(), 3);
    EXPECT_TRUE(e->file().endsWith(u"/rijmwoorden.ger"_s)) << e->file().toStdString();
    EXPECT_EQ(e->text(), e->message() + u"\nBestand: "_s + e->file() + u", regel 3"_s);
    // The place names were read, the rhyme groups up to the bad line, the dictionary not.
    EXPECT_EQ(lexicon.index4(), 2);
    EXPECT_EQ(groupsOf(lexicon.rijmgroepen), (std::vector<std::vector<std::string>>{{"oa"}}));
    EXPECT_EQ(lexicon.index2(), 0);
}

TEST_F(Loading, ReportsAFileThatCannotBeRead)
{
    writeAll();
    testsupport::FailFileOperation failOpen(1);
    const auto e = testsupport::errorFrom([&] { load(lexicon, folder.dir()); });
    ASSERT_TRUE(e);
    EXPECT_THAT(e->message().toStdString(),
                ::testing::StartsWith("Het bestand kan niet worden geopend: "));
    EXPECT_TRUE(e->file().endsWith(u"plaatsnamen.ger"_s));
    EXPECT_EQ(e->line(), 0);
    EXPECT_EQ(lexicon.index4(), 0);
    EXPECT_EQ(lexicon.index2(), 0);
}

TEST_F(Loading, ReportsEachMissingFileInOrderAndReadsNothing)
{
    struct Case
    {
        std::vector<const char*> present;
        std::vector<QString> messages;
    };
    const QString dictionaryMissing = u"Brammels woordenboek niet gevonden !"_s;
    const QString rhymesMissing = u"Rijmwoorden niet gevonden !"_s;
    const QString placesMissing = u"Plaatsnamen bestand niet gevonden !"_s;
    const Case cases[] = {
        {{}, {dictionaryMissing, rhymesMissing, placesMissing}},
        {{files::kRhymeFile}, {dictionaryMissing, placesMissing}},
        {{files::kDictionaryFile, files::kPlacesFile}, {rhymesMissing}},
        {{files::kDictionaryFile, files::kRhymeFile}, {placesMissing}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        for (const char* name : c.present)
            dir.write(QString::fromLatin1(name), encodedFile({"**"}));
        Lexicon lex;
        const QStringList missing = openLexicon(lex, dir.dir()).missing;
        EXPECT_EQ(std::vector<QString>(missing.begin(), missing.end()), c.messages);
        EXPECT_EQ(lex.index2() + lex.index4() + lex.aantalgroepen(), 0);
    }
}

TEST_F(Loading, AFolderInPlaceOfADataFileCountsAsMissing)
{
    writeAll();
    folder.dir().remove(QString::fromLatin1(files::kRhymeFile));
    folder.dir().mkdir(QString::fromLatin1(files::kRhymeFile));
    EXPECT_EQ(openLexicon(lexicon, folder.dir()).missing,
              QStringList{u"Rijmwoorden niet gevonden !"_s});
    EXPECT_EQ(lexicon.index4(), 0);
}

} // namespace
} // namespace lexicon
