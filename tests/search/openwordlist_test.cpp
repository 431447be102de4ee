// The word list open in the window: read apart, and in place of the open one only when it
// was read whole.

#include "lexicon/codepage.h"
#include "lexicon/files.h"
#include "search/listmodel.h"
#include "search/openwordlist.h"
#include "support/fixture.h"
#include "support/lists.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::encodedFile;
using testsupport::TempFolder;

// A word list folder with these dictionary lines, one rhyme group and one place.
void writeWordList(const TempFolder& folder, const std::vector<std::string>& dictionary)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile), encodedFile(dictionary));
    folder.write(QString::fromLatin1(lexicon::files::kRhymeFile), encodedFile({"**", "oa"}));
    folder.write(QString::fromLatin1(lexicon::files::kPlacesFile),
                 encodedFile({"Zulmaar;Zullemoar"}));
}

// The searcher is fetched on each call and the list model is new each time, so the answer comes
// from the word list open at that moment and holds nothing of an earlier lookup.
QStringList lookedUp(OpenWordList& open, Languages language, const QString& typed)
{
    ListModel list;
    open.searcher().lookUp(language, typed, list);
    return testsupport::itemsOf(list);
}

// Each test starts with a whole list open: two dictionary lines, one rhyme group and one place,
// numbers that the checks below count on.
class OpenWordListTest : public ::testing::Test
{
protected:
    OpenWordListTest()
    {
        writeWordList(first, {"maan > moa.", "kraai > kroai."});
        OpenWordList::Read read = OpenWordList::read(first.dir());
        // EXPECT and not ASSERT, which returns from its function and so cannot stand in a
        // constructor.
        EXPECT_TRUE(read.whole()) << read.error.toStdString();
        open.open(std::move(read), false);
    }

    // Declared before the open list and so destroyed after it: the folder outlasts the list read
    // from it.
    TempFolder first;
    OpenWordList open;
};

TEST_F(OpenWordListTest, ANewListTakesThePlaceOfTheOpenOneOnlyWhenReadWhole)
{
    ASSERT_EQ(lookedUp(open, kDutch, u"kra"_s), QStringList{u"kraai"_s});
    EXPECT_EQ(open.folder().absolutePath(), first.dir().absolutePath());

    // Read apart, the open list stays as it was until the new one is opened.
    TempFolder second;
    // Each dictionary has one Dutch word that starts with kra, kraai in the first and kraan in
    // this one, so the same lookup tells which list answers.
    writeWordList(second, {"zon > zun.", "kraan > kroan."});
    OpenWordList::Read read = OpenWordList::read(second.dir());
    ASSERT_TRUE(read.whole());
    EXPECT_EQ(lookedUp(open, kDutch, u"kra"_s), QStringList{u"kraai"_s});
    open.open(std::move(read), false);
    EXPECT_EQ(lookedUp(open, kDutch, u"kra"_s), QStringList{u"kraan"_s});
    // The first list has two dictionary lines as well, so this number alone would not show the
    // change; the lookup and the folder do.
    EXPECT_EQ(open.lexicon().index2(), 2);
    EXPECT_EQ(open.folder().absolutePath(), second.dir().absolutePath());
}

TEST_F(OpenWordListTest, AListThatCannotBeReadLeavesTheOpenOneWorking)
{
    const struct
    {
        const char* what;
        std::function<void(const TempFolder&)> spoil;
        // True where read() must fill its missing part and leave the error empty, false where it
        // must be the other way round.
        bool missing;
    } cases[] = {
        {"a line that cannot be decoded",
         [](const TempFolder& f) {
             f.write(QString::fromLatin1(lexicon::files::kRhymeFile), "2A2A\r\n6X\r\n");
         },
         false},
        {"a data file missing",
         [](const TempFolder& f) {
             f.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));
         },
         true},
        {"a folder that is not there", [](const TempFolder& f) { f.dir().removeRecursively(); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder spoilt;
        writeWordList(spoilt, {"zon > zun.", "kraan > kroan."});
        c.spoil(spoilt);
        const OpenWordList::Read read = OpenWordList::read(spoilt.dir());
        EXPECT_FALSE(read.whole());
        EXPECT_EQ(read.missing.isEmpty(), !c.missing);
        EXPECT_EQ(read.error.isEmpty(), c.missing) << read.error.toStdString();
        if (!c.missing) {
            EXPECT_TRUE(read.error.contains(u"rijmwoorden.ger, regel 2"_s))
                << read.error.toStdString();
        }
        // Nothing of it reached the open list, which answers as before.
        EXPECT_EQ(open.lexicon().index2(), 2);
        EXPECT_EQ(open.lexicon().aantalgroepen(), 1);
        EXPECT_EQ(lookedUp(open, kDutch, u"kra"_s), QStringList{u"kraai"_s});
        // Typed in small letters, zul finds a place name: the places of the open list are still
        // searched too.
        EXPECT_EQ(lookedUp(open, kDialect, u"zul"_s), QStringList{u"Zullemoar"_s});
        EXPECT_EQ(open.folder().absolutePath(), first.dir().absolutePath());
    }
}

TEST_F(OpenWordListTest, ItsNoticeIsToldOnceForEachFolder)
{
    // A source that says more than its encoded file, which cannot be written: the list is
    // converted in memory, and that is said.
    TempFolder readOnly;
    writeWordList(readOnly, {"maan > moa."});
    readOnly.write(QString::fromLatin1(lexicon::files::kDictionarySource), "zon > zun.\n");
    const QString encoded = readOnly.path(QString::fromLatin1(lexicon::files::kDictionaryFile));
    // Done after the file is written, as the write itself needs the permission taken away here.
    QFile::setPermissions(encoded, QFile::ReadOwner | QFile::ReadGroup);
    const auto openAgain = [&](const QDir& dir) {
        OpenWordList::Read read = OpenWordList::read(dir);
        EXPECT_TRUE(read.whole()) << read.error.toStdString();
        return open.open(std::move(read), false);
    };
    const QString notice = openAgain(readOnly.dir());
    EXPECT_TRUE(notice.contains(u"in het geheugen"_s)) << notice.toStdString();
    // The word zon stands in the source and not in the encoded file, so finding it shows that the
    // converted list is the one opened.
    EXPECT_EQ(lookedUp(open, kDutch, u"zo"_s), QStringList{u"zon"_s});
    EXPECT_EQ(openAgain(readOnly.dir()), QString());
    EXPECT_EQ(openAgain(first.dir()), QString());
    // Another folder was open in between: remembering just the folder opened last would tell the
    // notice a second time here.
    EXPECT_EQ(openAgain(readOnly.dir()), QString());
}

} // namespace
} // namespace search
