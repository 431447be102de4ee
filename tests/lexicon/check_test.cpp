#include "lexicon/check.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

// A word list with one line of every kind the check reports, and lines it must let be:
// the dictionary as Windows-1252, the place names as UTF-8, the rhyme groups as an
// encoded file only.
class CheckTest : public ::testing::Test
{
protected:
    CheckTest()
    {
        folder.write(QString::fromLatin1(files::kDictionarySource),
                     "maan > moa.\n"                 // 1 right
                     "kraai > kroai\n"               // 2 no full stop
                     "zee > z\xE9\xE9. \n"           // 3 a blank after the full stop
                     "\n"                            // 4 empty
                     " z. ook: huis > hoes.\n"       // 5 a Dutch part that is a remark
                     "leeg > .\n"                    // 6 no dialect word
                     " sjoebele.\n"                  // 7 a dialect word on purpose
                     "maan > moa.\n"                 // 8 line 1 again
                     "fr. lune, maan > moan.\r\n"    // 9 a French part left out: right
                     "bank: zitbank > baank.\n"      // 10 a meaning: right
                     "bank: , stoel ook: > baank.\n" // 11 an empty meaning, an empty reference
                     "kat: " +
                         QByteArray(110, 'm') + " > kat.\n"); // 12 a long meaning
        folder.write(QString::fromLatin1(files::kPlacesSource),
                     "Zulmaar;Zullemoar\n" // 1 right
                     "Bramdorp\n"          // 2 no ";"
                     "Stad;St\xC3\xA4"
                     "d \xF0\x9F\x98\x80\n" // 3 a character outside the code page
                     "\n");                 // 4 empty
        folder.write(QString::fromLatin1(files::kRhymeFile),
                     testsupport::encodedFile({"vooraf",        // 1 before the first group
                                               "** groep 1",    // 2
                                               "oa",            // 3 also in group 2
                                               "eindeloosland", // 4 cut to ten
                                               "o a",           // 5 a blank
                                               "",              // 6 empty
                                               "** groep 2 ",   // 7 a comment may end in blanks
                                               "oa"}));         // 8
    }

    testsupport::TempFolder folder;
};

TEST_F(CheckTest, ReportsEveryKindOfLineTheMakerLikelyDidNotMean)
{
    const QString dictionary = folder.dir().filePath(QString::fromLatin1(files::kDictionarySource));
    const QString rhymes = folder.dir().filePath(QString::fromLatin1(files::kRhymeFile));
    const QString places = folder.dir().filePath(QString::fromLatin1(files::kPlacesSource));
    const std::vector<Finding> expected = {
        {dictionary, 2, u"de regel eindigt niet op een punt: het laatste teken, 'i', valt weg"_s},
        {dictionary, 3, u"spaties aan het eind van de regel"_s},
        {dictionary, 3, u"de regel eindigt niet op een punt: het laatste teken, ' ', valt weg"_s},
        {dictionary, 4, u"lege regel: wordt een leeg woord"_s},
        {dictionary, 5, u"geeft een leeg Nederlands woord"_s},
        {dictionary, 6, u"geeft een leeg Brammels woord"_s},
        {dictionary, 8, u"dezelfde regel als regel 1"_s},
        {dictionary, 11, u"een lege betekenis na ': '"_s},
        {dictionary, 11, u"een lege verwijzing na 'ook:'"_s},
        {dictionary, 12, u"een opmerking van meer dan 100 tekens: de rest valt weg"_s},
        {rhymes, 1, u"staat voor de eerste '**': wordt overgeslagen"_s},
        {rhymes, 3, u"uitgang 'oa' staat ook in groep 2 (regel 8): alleen die telt"_s},
        {rhymes, 4, u"uitgang langer dan tien tekens: wordt 'eindeloosl'"_s},
        {rhymes, 5, u"spatie in de uitgang"_s},
        {rhymes, 6, u"lege regel: wordt een lege uitgang"_s},
        {places, 2, u"geen ';': de hele regel wordt de Brammelse naam, zonder Nederlandse naam"_s},
        {places, 3, u"teken dat de codetabel niet kent: wordt '?'"_s},
        {places, 4, u"lege regel: wordt een lege plaatsnaam"_s},
    };
    const std::vector<Finding> found = checkWordList(folder.dir());
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].file, files::displayName(expected[i].file));
        EXPECT_EQ(found[i].line, expected[i].line);
        EXPECT_EQ(found[i].message.toStdString(), expected[i].message.toStdString());
    }
    EXPECT_EQ(findingsSummary(found.size()), u"18 meldingen."_s);
}

TEST_F(CheckTest, ASoundWordListHasNothingToReportAndASourceComesBeforeItsEncodedFile)
{
    folder.write(QString::fromLatin1(files::kDictionarySource), "maan > moa.\n");
    folder.write(QString::fromLatin1(files::kDictionaryFile), "not even digits");
    static const char utf16[] = "\xFF\xFE"
                                "Z\0u\0l\0;\0Z\0\xFC\0l\0\r\0\n\0"; // "Zul;Zül"
    folder.write(QString::fromLatin1(files::kPlacesSource), QByteArray(utf16, sizeof utf16 - 1));
    folder.write(QString::fromLatin1(files::kRhymeFile), testsupport::encodedFile({"**", "oa"}));
    EXPECT_TRUE(checkWordList(folder.dir()).empty());
    EXPECT_EQ(findingsSummary(0), u"Geen meldingen."_s);
    EXPECT_EQ(findingsSummary(1), u"1 melding."_s);
}

TEST_F(CheckTest, AnEncodedLineThatCannotBeDecodedIsAnErrorWithItsFileAndLine)
{
    folder.write(QString::fromLatin1(files::kRhymeFile), "2A2A\r\n6G\r\n");
    const auto e = testsupport::errorFrom([&] { checkWordList(folder.dir()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->line(), 2);
    EXPECT_TRUE(e->text().contains(QString::fromLatin1(files::kRhymeFile)));
}

} // namespace
} // namespace lexicon
