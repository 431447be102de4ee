// A pair of words added to a word list's dictionary by its user.

#include "lexicon/addition.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/listlock.h"
#include "lexicon/loading.h"
#include "lexicon/remarks.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <thread>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

using testsupport::entriesOf;
using testsupport::Pairs;

// The two forms of the dictionary on disk. The tests write either or both under these names and
// compare the bytes afterwards.
const QString kSource = QString::fromLatin1(files::kDictionarySource);
const QString kEncoded = QString::fromLatin1(files::kDictionaryFile);
using Outcome = AddResult::Outcome;

// Only refusal() is called here, with no folder and no files. A case gives just the beginning of
// the reason, so the rest of a message can be reworded without touching this table.
TEST(AddedPair, IsRefusedWithAReasonWhenTheListCouldNotReadItBack)
{
    struct Case
    {
        const char* what;
        QString dutch;
        QString brammels;
        QString startOfReason; // empty: accepted
    };
    // One letter over the limit of 100 that the reason names; the accepted cases beside it use
    // exactly 100.
    const QString longWord(101, u'a');
    // A line break and a carriage return get the reason for separators, other control characters
    // the one for control characters. The line lengths count the arrow with its blanks and the
    // full stop: 62 + 3 + 61 + 1 = 127, and 62 + 3 + 62 + 1 = 128.
    const Case cases[] = {
        {"a pair", u"zuurpruim"_s, u"zoerproem"_s, {}},
        {"blanks around, accents, a blank inside", u"  één keer "_s, u" ins kieër"_s, {}},
        {"the longest side", QString(100, u'a'), u"b"_s, {}},
        {"the longest sides both", QString(100, u'a'), QString(100, u'b'), {}},
        {"an empty side", u"kraai"_s, u"   "_s, u"Vul zowel"_s},
        {"no Dutch word", QString(), u"kroai"_s, u"Vul zowel"_s},
        {"an arrow", u"a > b"_s, u"c"_s, u"Een woord mag geen >"_s},
        {"a comma", u"a"_s, u"b, c"_s, u"Een woord mag geen >"_s},
        {"a semicolon", u"a;b"_s, u"c"_s, u"Een woord mag geen >"_s},
        {"a colon", u"a"_s, u"z. ook:c"_s, u"Een woord mag geen >"_s},
        {"a line break", u"a\nb"_s, u"c"_s, u"Een woord mag geen >"_s},
        {"a carriage return", u"a"_s, u"b\rc"_s, u"Een woord mag geen >"_s},
        {"a tab", u"a\tb"_s, u"c"_s, u"Een woord mag geen stuurteken"_s},
        {"a Ctrl+Z, which ends a plain source", u"a\x1A"_s, u"c"_s,
         u"Een woord mag geen stuurteken"_s},
        {"a control character of the code page", u"a"_s, u"b\u0081"_s,
         u"Een woord mag geen stuurteken"_s},
        {"a French remark", u"fr. chat"_s, u"kat"_s, u"Een woord mag geen \u201Cfr. "_s},
        {"a German remark", u"kat"_s, u"du. Katze"_s, u"Een woord mag geen \u201Cfr. "_s},
        {"too long a side", longWord, u"b"_s, u"Een woord mag hooguit 100"_s},
        {"too long a Brammels side beside the longest Dutch one", QString(100, u'a'),
         QString(101, u'b'), u"Een woord mag hooguit 100"_s},
        // The loading reads a line whole: the two sides together have no limit.
        {"70 and 70 letters", QString(70, u'a'), QString(70, u'b'), {}},
        {"a line of 127 characters", QString(62, u'a'), QString(61, u'b'), {}},
        {"a line of 128 characters", QString(62, u'a'), QString(62, u'b'), {}},
        {"a character the code page lacks", u"kraai"_s, u"kro\u0101i"_s,
         u"Het teken \u201C\u0101\u201D"_s},
        {"an emoji", u"kraai 🐦"_s, u"kroai"_s, u"Het teken \u201C🐦\u201D"_s},
        {"a trailing full stop", u"enz."_s, u"enz."_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> reason = refusal({c.dutch, c.brammels});
        // Acceptance needs a branch of its own: any string starts with an empty one, so the other
        // check would take every reason as right and fail when there is none. The message after
        // the macro is evaluated only on a failure, so the empty optional is not dereferenced.
        if (c.startOfReason.isEmpty())
            EXPECT_FALSE(reason) << reason->toStdString();
        else
            EXPECT_TRUE(reason && reason->startsWith(c.startOfReason))
                << (reason ? reason->toStdString() : "accepted");
    }
}

// The Brammels side is the same valid word in every case, and the Dutch word is at fault only in
// the last two. A refusal elsewhere therefore comes from the meaning.
TEST(AddedPair, WithAMeaningIsRefusedWhereTheListWouldNotReadTheMeaningBack)
{
    struct Case
    {
        const char* what;
        QString dutch;
        QString meaning;
        QString startOfReason; // empty: accepted
    };
    // A meaning of "zitbank:" would be written as "bank: zitbank: > baank.", where the blank
    // before the arrow turns its last colon into a second marker. "huis z. ook" with "woning"
    // would become "huis z. ook: woning", a reference, though neither part is refused by itself;
    // hence the reason that speaks of the pair as a whole.
    const Case cases[] = {
        {"a meaning", u"bank"_s, u"zitbank"_s, {}},
        {"blanks around it, blanks inside", u"bank"_s, u"  om op te zitten "_s, {}},
        {"only blanks: none", u"bank"_s, u"   "_s, {}},
        {"accents, a full stop, a colon inside", u"bank"_s, u"één- twee. 3:4"_s, {}},
        {"the longest meaning", u"bank"_s, QString(int(kMeaningWidth), u'm'), {}},
        {"too long a meaning", u"bank"_s, QString(int(kMeaningWidth) + 1, u'm'),
         u"Een betekenis mag hooguit 97"_s},
        {"a comma", u"bank"_s, u"zitbank, sofa"_s, u"Een betekenis mag geen >"_s},
        {"an arrow", u"bank"_s, u"zit > bank"_s, u"Een betekenis mag geen >"_s},
        {"a semicolon", u"bank"_s, u"zit;bank"_s, u"Een betekenis mag geen >"_s},
        {"a line break", u"bank"_s, u"zit\nbank"_s, u"Een betekenis mag geen >"_s},
        {"a paragraph separator", u"bank"_s, u"zit\u2029bank"_s, u"Een betekenis mag geen >"_s},
        {"a tab", u"bank"_s, u"zit\tbank"_s, u"Een betekenis mag geen stuurteken"_s},
        {"a Ctrl+Z", u"bank"_s, u"zit\x1A"_s, u"Een betekenis mag geen stuurteken"_s},
        {"a meaning's marker", u"bank"_s, u"zit: bank"_s, u"Een betekenis mag geen \u201C: "_s},
        {"a colon at its end, before the blank written after it", u"bank"_s, u"zitbank:"_s,
         u"Een betekenis mag geen \u201C: "_s},
        {"a reference's marker", u"huis"_s, u"woning z. ook: onderdak"_s,
         u"Een betekenis mag geen \u201C: "_s},
        {"a reference's marker without blanks", u"huis"_s, u"z. ook:woning"_s,
         u"Een betekenis mag geen \u201C: "_s},
        {"a reference's shortest marker", u"wagen"_s, u"ook:kar"_s,
         u"Een betekenis mag geen \u201C: "_s},
        {"a French remark", u"bank"_s, u"fr. banc"_s, u"Een betekenis mag geen \u201Cfr. "_s},
        {"a German remark at its end", u"bank"_s, u"zie du."_s,
         u"Een betekenis mag geen \u201Cfr. "_s},
        {"a character the code page lacks", u"bank"_s, u"zit\u0101"_s,
         u"Het teken \u201C\u0101\u201D"_s},
        {"an emoji", u"bank"_s, u"zit 🪑"_s, u"Het teken \u201C🪑\u201D"_s},
        // The Dutch word and its meaning together make a reference's marker.
        {"a Dutch word ending on \"z. ook\"", u"huis z. ook"_s, u"woning"_s,
         u"Dit woordpaar kan de woordenlijst niet zo lezen."_s},
        {"a word refused before its meaning", u"ba,nk"_s, u"zitbank"_s, u"Een woord mag geen >"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> reason = refusal({c.dutch, u"baank"_s, c.meaning});
        if (c.startOfReason.isEmpty())
            EXPECT_FALSE(reason) << reason->toStdString();
        else
            EXPECT_TRUE(reason && reason->startsWith(c.startOfReason))
                << (reason ? reason->toStdString() : "accepted");
    }
}

// The line is in the code page of the encoded file, one byte for an accented letter, and has no
// line end. Without a meaning the colon goes too: "bank > baank.", not "bank: > baank.".
TEST(AddedPair, WithAMeaningIsOneLineAsTheMakersWriteIt)
{
    EXPECT_EQ(dictionaryLine({u"bank"_s, u"baank"_s, u"zitbank"_s}), "bank: zitbank > baank.");
    EXPECT_EQ(dictionaryLine({u"bank"_s, u"baank"_s, {}}), "bank > baank.");
    EXPECT_EQ(dictionaryLine({u"café"_s, u"kaffee"_s, u"één kop"_s}),
              "caf\xE9: \xE9\xE9n kop > kaffee.");
}

// The word list in `folder` opened again: its dictionary.
Pairs dictionaryIn(const testsupport::TempFolder& folder)
{
    // Opening can do more than read: it makes the encoded file when that has to come from the
    // plain source. A test that compares the entries of the folder should do so before it calls
    // this.
    Lexicon lexicon;
    const Opened opened = openLexicon(lexicon, folder.dir());
    EXPECT_TRUE(opened.missing.isEmpty());
    EXPECT_TRUE(opened.notice.isEmpty()) << opened.notice.toStdString();
    return entriesOf(lexicon.lijst2);
}

// Gives each test a new folder with small rhyme and place files, so that opening the list finds
// nothing missing once a dictionary is there. The dictionary itself is left to the test, because
// its form, plain source or encoded file, is what the tests vary.
class Adding : public ::testing::Test
{
protected:
    Adding()
    {
        folder.write(QString::fromLatin1(files::kRhymeFile), testsupport::encodedFile({"**"}));
        folder.write(QString::fromLatin1(files::kPlacesFile), testsupport::encodedFile({"a;b"}));
    }

    testsupport::TempFolder folder;
};

// Each case gives the bytes of the source before and after. What was there must stay byte for
// byte, with one line added in the encoding and with the line end of the rest.
TEST_F(Adding, GoesToThePlainSourceInItsOwnEncodingAndLineEnds)
{
    // Encodes without a byte order mark, so the cases can put one in front of the file themselves
    // and not in the middle of it.
    const auto utf16be = [](const QString& text) {
        return QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    };
    // WriteBom puts the mark at the start. The line expected after it is encoded without that
    // flag, as a file has one mark only.
    const QByteArray utf16 =
        QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
            .encode(u"kraai > kroai.\r\n"_s);
    struct Case
    {
        const char* what;
        QByteArray before;
        QByteArray after;
    };
    // A lone E9 byte before a blank is not valid UTF-8, which tells the first case from the
    // second. Pure ASCII tells nothing, and there the new line is UTF-8 with é as C3 A9. When
    // editing these strings, note that a hex escape swallows every hex digit after it: "\xE9n" is
    // fine, but "\xE9e" would need the literal split in two.
    const Case cases[] = {
        {"Windows-1252, CR LF", "caf\xE9 > kaffee.\r\n",
         "caf\xE9 > kaffee.\r\n\xE9\xE9n > i\xEBn.\r\n"},
        {"UTF-8, LF", "caf\xC3\xA9 > kaffee.\n",
         "caf\xC3\xA9 > kaffee.\n\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFkraai > kroai.\n",
         "\xEF\xBB\xBFkraai > kroai.\n\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"plain ASCII: UTF-8", "kraai > kroai.\n",
         "kraai > kroai.\n\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"no line end after the last line", "kraai > kroai.",
         "kraai > kroai.\n\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"a Ctrl+Z at the end", "kraai > kroai.\r\n\x1A",
         "kraai > kroai.\r\n\xC3\xA9\xC3\xA9n > i\xC3\xABn.\r\n\x1A"},
        {"empty", "", "\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"UTF-8, only its mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xC3\xA9\xC3\xA9n > i\xC3\xABn.\n"},
        {"UTF-16 big-endian, CR LF, a Ctrl+Z at the end",
         "\xFE\xFF" + utf16be(u"kraai > kroai.\r\n\x1A"_s),
         "\xFE\xFF" + utf16be(u"kraai > kroai.\r\n\u00E9\u00E9n > i\u00EBn.\r\n\x1A"_s)},
        {"UTF-16", utf16,
         utf16 + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(u"één > iën.\r\n"_s))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(kSource, c.before);
        // Read before the addition, so the expected result is the list's own reading plus one
        // pair, and a case needs no second table of entries.
        const Pairs before = dictionaryIn(folder);
        // The blanks around the Dutch word must be cut off: the bytes expected in the source have
        // none.
        EXPECT_EQ(addPair(folder.dir(), {u" één "_s, u"iën"_s}).outcome, Outcome::Added);
        EXPECT_EQ(folder.read(kSource), c.after);
        // The encoded file made from it, and the pair read back after the others.
        // (An empty source is one empty line, which the new one takes the place of.)
        Pairs expected = before == Pairs{{"", ""}} ? Pairs() : before;
        // In memory an entry has one byte for each letter whatever the encoding of its source, so
        // the same pair is right for all the cases.
        expected.emplace_back("\xE9\xE9n", "i\xEBn");
        EXPECT_EQ(dictionaryIn(folder), expected);
    }
}

// The result is compared with a file encoded from both lines at once. An added line must therefore
// be encoded just as it would have been had it been there from the start.
TEST_F(Adding, GoesToTheEncodedFileWhenThereIsNoSource)
{
    folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}));
    EXPECT_EQ(addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s}).outcome, Outcome::Added);
    EXPECT_EQ(folder.read(kEncoded),
              testsupport::encodedFile({"kraai > kroai.", "zuurpruim > zoerproem."}));
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));

    // A Ctrl+Z ends the file for the program: the line goes before it.
    folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}) + "\x1A");
    EXPECT_EQ(addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s}).outcome, Outcome::Added);
    EXPECT_EQ(folder.read(kEncoded),
              testsupport::encodedFile({"kraai > kroai.", "zuurpruim > zoerproem."}) + "\x1A");
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));

    // A last line without its line end is ended first.
    folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}).chopped(2));
    // The two bytes chopped off are the line end. Were it not put back first, the file would run
    // on as "kraai > kroai.a > b." and the new pair would not be a line of its own.
    EXPECT_EQ(addPair(folder.dir(), {u"a"_s, u"b"_s}).outcome, Outcome::Added);
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"a", "b"}}));
}

// Both outcomes are allowed for an attempt, but nothing between them: either an Error with the
// files unchanged, or the pair added and readable. The lambda returns false after the first and
// true after the second.
TEST_F(Adding, AFailureAtAnyStepLeavesTheFilesAsTheyWere)
{
    for (const bool withSource : {true, false}) {
        SCOPED_TRACE(withSource ? "with a plain source" : "the encoded file alone");
        const QByteArray source = "kraai > kroai.\n";
        const QByteArray encoded = testsupport::encodedFile({"kraai > kroai."});
        testsupport::failEachFileOperationInTurn([&] {
            // Every attempt sets up its files anew, because an earlier one may have changed them.
            // The removal also clears away the source of the first round before the round without
            // one.
            folder.dir().remove(kSource);
            if (withSource)
                folder.write(kSource, source);
            folder.write(kEncoded, encoded);
            const QStringList entries = folder.entries();
            try {
                EXPECT_EQ(addPair(folder.dir(), {u"a"_s, u"b"_s}).outcome, Outcome::Added);
            } catch (const Error& e) {
                // This marks the failure made by the test. A real one, such as a full disk, would
                // lack it and be reported instead of passing for the expected error.
                EXPECT_TRUE(e.text().contains(u"(injected)"_s));
                // Comparing the names as well as the contents catches a temporary file or a lock
                // left behind.
                EXPECT_EQ(folder.entries(), entries);
                EXPECT_EQ(folder.read(kEncoded), encoded);
                if (withSource) {
                    EXPECT_EQ(folder.read(kSource), source);
                }
                return false;
            }
            // Done: the pair is in, read from the files as they now are (an encoded file
            // that could not be made from the new source is made when the list is opened).
            EXPECT_EQ(folder.entries(), entries);
            // Reading the dictionary does file operations of its own, so none may be made to fail
            // from here on.
            files::testing::failOperation(0);
            EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"a", "b"}}));
            return true;
        });
    }
}

TEST_F(Adding, LongPairsAreWrittenAndReadBackWhole)
{
    // The loading reads a line whole: pairs whose line is longer than 127 characters, the
    // limit of old, come back as they were added, from the encoded file and from a source.
    const std::pair<int, int> lengths[] = {{70, 70}, {62, 61}, {62, 62}, {100, 100}};
    for (const bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "with a plain source" : "the encoded file alone");
        folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}));
        folder.dir().remove(kSource);
        if (withSource)
            folder.write(kSource, "kraai > kroai.\n");
        // Grows along with the file: the pairs of one round are added one after another, and each
        // reading must give all the earlier ones too. The last two Dutch words differ in length,
        // and {62, 61} and {62, 62} differ in their Brammels side, so none is taken for a pair
        // already there.
        Pairs expected{{"kraai", "kroai"}};
        for (const auto& [dutch, brammels] : lengths) {
            SCOPED_TRACE(std::to_string(dutch) + " and " + std::to_string(brammels));
            const NewPair pair{QString(dutch, u'a'), QString(brammels, u'b')};
            EXPECT_EQ(addPair(folder.dir(), pair).outcome, Outcome::Added);
            expected.emplace_back(std::string(static_cast<std::size_t>(dutch), 'a'),
                                  std::string(static_cast<std::size_t>(brammels), 'b'));
            EXPECT_EQ(dictionaryIn(folder), expected);
        }
    }
}

// The list starts with "bank" in another meaning, so the first addition also shows that a second
// line for the same Dutch word is written and kept apart.
TEST_F(Adding, AMeaningIsWrittenAsTheMakersWriteItAndReadBackAsItsRemark)
{
    const QString longest(int(kMeaningWidth), u'm');
    for (const bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "with a plain source" : "the encoded file alone");
        folder.write(kEncoded, testsupport::encodedFile({"bank: geldbank > bank."}));
        folder.dir().remove(kSource);
        if (withSource)
            folder.write(kSource, "bank: geldbank > bank.\n");
        // Blanks around the word and around the meaning are cut off: the line becomes "bank:
        // zitbank > baank.".
        EXPECT_EQ(addPair(folder.dir(), {u"bank"_s, u" baank"_s, u" zitbank  "_s}).outcome,
                  Outcome::Added);
        EXPECT_EQ(addPair(folder.dir(), {u"café"_s, u"kaffee"_s, u"één kop"_s}).outcome,
                  Outcome::Added);
        EXPECT_EQ(addPair(folder.dir(), {u"lang"_s, u"loang"_s, longest}).outcome, Outcome::Added);
        // A meaning of blanks only counts as none, and the line is written without a colon.
        EXPECT_EQ(addPair(folder.dir(), {u"kort"_s, u"kört"_s, u"  "_s}).outcome, Outcome::Added);
        if (withSource) {
            // The source was plain ASCII, so the accented letters go in as UTF-8, two bytes each.
            // In the encoded file of the other branch the same letters are one byte.
            EXPECT_EQ(folder.read(kSource), "bank: geldbank > bank.\nbank: zitbank > baank.\n"
                                            "caf\xC3\xA9: \xC3\xA9\xC3\xA9n kop > kaffee.\n"
                                            "lang: " +
                                                longest.toLatin1() +
                                                " > loang.\nkort > k\xC3\xB6rt.\n");
        } else {
            EXPECT_EQ(folder.read(kEncoded),
                      testsupport::encodedFile({"bank: geldbank > bank.", "bank: zitbank > baank.",
                                                "caf\xE9: \xE9\xE9n kop > kaffee.",
                                                "lang: " + longest.toStdString() + " > loang.",
                                                "kort > k\xF6rt."}));
        }
        // Opened again: each entry with its remark whole, and the meaning read from it.
        Lexicon lexicon;
        // Opened here and not through dictionaryIn(), which gives the pairs of words without their
        // remarks.
        EXPECT_TRUE(openLexicon(lexicon, folder.dir()).missing.isEmpty());
        const WordTable& table = lexicon.lijst2;
        ASSERT_EQ(table.count(), 5);
        // The remark is all that stands between the word and the arrow, with colon and blanks:
        // "bank: zitbank > baank." gives ": zitbank ", and readRemark() takes "zitbank" from it.
        // The order is that of the lines in the file.
        const std::pair<std::string, std::string> expected[] = {
            {": geldbank ", "geldbank"},
            {": zitbank ", "zitbank"},
            {": \xE9\xE9n kop ", "\xE9\xE9n kop"},
            {": " + longest.toStdString() + " ", longest.toStdString()},
            {"", ""}};
        // The table counts its entries from 1 and the array from 0, hence the i - 1.
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(table.remark(i), expected[i - 1].first);
            const Remark remark = readRemark(table.remark(i));
            EXPECT_EQ(remark.meaning, expected[i - 1].second);
            // No part of a meaning may be taken for a reference to another word.
            EXPECT_TRUE(remark.seeAlso.empty());
        }
        EXPECT_EQ(table[2].nederlands, "bank");
        EXPECT_EQ(table[2].dialect, "baank");
        EXPECT_TRUE(holdsPair(table, {u"bank"_s, u"baank"_s, u"zitbank"_s}));
        // The meaning counts in the comparison: "geldbank" belongs to the entry bank, bank and not
        // to bank, baank.
        EXPECT_FALSE(holdsPair(table, {u"bank"_s, u"baank"_s, u"geldbank"_s}));
    }
}

// Each case has a fresh set of files, one addition and the outcome expected. Where nothing is to
// be added, the reason and the untouched files are checked as well.
TEST_F(Adding, APairTheFilesHoldAlreadyIsLeftOutAsTheLoadingReadsThem)
{
    // What counts is the dictionary as opening the list would read it now: every entry of
    // a line, remarks cut off; from the plain source where there is one (its encoded file
    // may be older).
    const std::vector<std::string> lines = {"kraai, kraaien > kroa.", "wimpel: vlag > wimp."};
    // The same two words with another meaning are another line of the dictionary; without a
    // meaning, any line of the two words holds them.
    struct Case
    {
        const char* what;
        QByteArray source; // none when empty
        QByteArray encoded;
        NewPair pair;
        Outcome outcome;
    };
    const QByteArray encoded = testsupport::encodedFile(lines);
    // "kraai, kraaien > kroa." holds two entries, kraai with kroa and kraaien with kroa. Either is
    // found, but kraai with kraaien is new though both words are in the line. In the last case the
    // encoded file still has kraai with kroa, but the source has only maan with moa and is what
    // counts, so the pair is added.
    const Case cases[] = {
        {"the first word of a line", {}, encoded, {u"kraai"_s, u"kroa"_s}, Outcome::AlreadyThere},
        {"the second word of a line",
         {},
         encoded,
         {u"kraaien"_s, u"kroa"_s},
         Outcome::AlreadyThere},
        {"blanks around", {}, encoded, {u" kraaien"_s, u"kroa  "_s}, Outcome::AlreadyThere},
        {"a word with its remark cut off",
         {},
         encoded,
         {u"wimpel"_s, u"wimp"_s},
         Outcome::AlreadyThere},
        {"another dialect form of a word there",
         {},
         encoded,
         {u"kraai"_s, u"kroai"_s},
         Outcome::Added},
        {"the words of a line taken apart",
         {},
         encoded,
         {u"kraai"_s, u"kraaien"_s},
         Outcome::Added},
        {"in the source, not yet in its encoded file",
         "maan > moa.\n",
         encoded,
         {u"maan"_s, u"moa"_s},
         Outcome::AlreadyThere},
        {"in a UTF-8 source",
         "caf\xC3\xA9 > kaffee.\n",
         encoded,
         {u"café"_s, u"kaffee"_s},
         Outcome::AlreadyThere},
        {"a word with its meaning",
         {},
         encoded,
         {u"wimpel"_s, u"wimp"_s, u"vlag"_s},
         Outcome::AlreadyThere},
        {"a word with its meaning, blanks around",
         {},
         encoded,
         {u"wimpel"_s, u"wimp"_s, u" vlag "_s},
         Outcome::AlreadyThere},
        {"a word with another meaning",
         {},
         encoded,
         {u"wimpel"_s, u"wimp"_s, u"vaandel"_s},
         Outcome::Added},
        {"a meaning differing in case",
         {},
         encoded,
         {u"wimpel"_s, u"wimp"_s, u"Vlag"_s},
         Outcome::Added},
        {"a meaning for a word there without one",
         {},
         encoded,
         {u"kraai"_s, u"kroa"_s, u"vogel"_s},
         Outcome::Added},
        {"a meaning in the source",
         "bank: zitbank > baank.\n",
         encoded,
         {u"bank"_s, u"baank"_s, u"zitbank"_s},
         Outcome::AlreadyThere},
        {"in the encoded file, no longer in its source",
         "maan > moa.\n",
         encoded,
         {u"kraai"_s, u"kroa"_s},
         Outcome::Added},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A source left from the case before would be read in place of the encoded file and decide
        // the outcome.
        folder.dir().remove(kSource);
        // An empty value stands for no source at all. Writing it would make an empty source, which
        // is a different situation.
        if (!c.source.isEmpty())
            folder.write(kSource, c.source);
        folder.write(kEncoded, c.encoded);
        const AddResult added = addPair(folder.dir(), c.pair);
        EXPECT_EQ(added.outcome, c.outcome);
        if (c.outcome == Outcome::AlreadyThere) {
            // The reason tells the user whether the two words are there or the two words with this
            // very meaning, so it follows from whether the pair has one.
            EXPECT_EQ(added.reason, c.pair.meaning.isEmpty()
                                        ? u"Dit woordpaar staat al in de woordenlijst."_s
                                        : u"Dit woordpaar staat al met deze betekenis in de "
                                          "woordenlijst."_s);
            // The contents are compared to the byte: finding the pair must not rewrite either
            // file.
            EXPECT_EQ(folder.read(kEncoded), c.encoded);
            if (!c.source.isEmpty()) {
                EXPECT_EQ(folder.read(kSource), c.source);
            }
        }
    }
}

// A lock of the word list held by the test, as another program would hold it.
class HeldLock
{
public:
    // Takes the same lock file that an addition uses. tryLock() without a time does not wait, so
    // the lock has to be free at this moment or the test fails. It is given up when the object is
    // destroyed, as QLockFile does in its destructor; the scope of the object is thus how long the
    // lock is held.
    explicit HeldLock(const QDir& dir) : file_(dir.filePath(QString::fromLatin1(kLockFile)))
    {
        EXPECT_TRUE(file_.tryLock());
    }

    // Lets a test ask whether the lock is still held.
    QLockFile& file() { return file_; }

private:
    QLockFile file_;
};

// The lock is held in the test's own process, which is enough: a second QLockFile on the same path
// is refused like one from elsewhere.
TEST_F(Adding, ALockHeldAllTheWaitLongLeavesTheListAsItWasAndSaysWho)
{
    const QByteArray before = testsupport::encodedFile({"kraai > kroai."});
    folder.write(kEncoded, before);
    // Shortens the wait of ten seconds to 50 milliseconds, so the addition gives up soon.
    const testsupport::ShortLockWait wait(std::chrono::milliseconds(50));
    {
        // The inner block ends the hold before the second addition below.
        HeldLock held(folder.dir());
        const AddResult added = addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s});
        EXPECT_EQ(added.outcome, Outcome::Busy);
        // The holder is this very process, so the reason must name its program and its number. The
        // name is taken from the link /proc/self/exe, which exists on Linux.
        EXPECT_EQ(added.reason,
                  u"Een ander programma (%1, proces %2) voegt op dit moment woorden toe aan "
                  "deze woordenlijst. Er is niets toegevoegd: probeer het zo nog eens."_s
                      .arg(QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).fileName())
                      .arg(QCoreApplication::applicationPid()));
        EXPECT_EQ(folder.read(kEncoded), before);
        EXPECT_TRUE(held.file().isLocked()); // the holder's lock is left alone
    }
    // Given up: the next addition goes ahead, and leaves no lock behind.
    const QStringList entries = folder.entries();
    EXPECT_EQ(addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s}).outcome, Outcome::Added);
    EXPECT_EQ(folder.entries(), entries);
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));
}

// Two promises fix the order: the holder has the lock before the addition starts, and begins its
// pause only when the addition is about to be called.
TEST_F(Adding, AnAdditionWaitsForALockThatIsGivenUpMeanwhile)
{
    folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}));
    // Another holder that gives the lock up a moment after the addition began to wait for
    // it (well within the wait of ten seconds).
    std::promise<void> taken;
    std::promise<void> waiting;
    std::thread holder([&] {
        HeldLock held(folder.dir());
        taken.set_value();
        waiting.get_future().wait();
        // Keeps the lock a little longer, so that the addition, called at about the same time,
        // finds it taken and has to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    // Without this the addition could come first and finish without any wait, or hold the lock
    // just when HeldLock tries to take it.
    taken.get_future().wait();
    // Has to come before the call: addPair() does not return while the lock is held, and the
    // holder does not let go until it gets this signal.
    waiting.set_value();
    const AddResult added = addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s});
    // Joined before the checks, since a std::thread destroyed while joinable ends the whole
    // program.
    holder.join();
    EXPECT_EQ(added.outcome, Outcome::Added) << added.reason.toStdString();
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));
}

// The stale lock is made by hand in three steps: the text of a real lock is read, the number of an
// ended process is put in it, and it is written back with nobody holding it.
TEST_F(Adding, TheLockOfAProcessThatEndedIsTakenOverAtOnce)
{
    folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}));
    // A lock file as a process leaves it when it ends without giving the lock up: written
    // as the lock writes it, with the number of a process that has ended.
    QByteArray lock;
    {
        HeldLock held(folder.dir());
        // Read while the lock is held, because its file is gone once it is given up.
        lock = folder.read(QString::fromLatin1(kLockFile));
    }
    QProcess ended;
    ended.start(u"sh"_s, {u"-c"_s, u"exit 0"_s});
    ASSERT_TRUE(ended.waitForStarted());
    // Asked before the wait for the end: processId() gives 0 for a process that has finished.
    const qint64 pid = ended.processId();
    // The wait also reaps the process. Until then its number would still belong to a process known
    // to the system.
    ASSERT_TRUE(ended.waitForFinished());
    // The number is the first line of the lock file. mid() starts at the line end itself, so only
    // the digits are replaced and the lines after them stay as the lock wrote them.
    lock = QByteArray::number(pid) + lock.mid(lock.indexOf('\n'));
    folder.write(QString::fromLatin1(kLockFile), lock);
    const QStringList entries = folder.entries();

    // With no time to wait, the addition can succeed only by taking over the lock at once.
    const testsupport::ShortLockWait noWait(std::chrono::milliseconds(0));
    const AddResult added = addPair(folder.dir(), {u"zuurpruim"_s, u"zoerproem"_s});
    EXPECT_EQ(added.outcome, Outcome::Added) << added.reason.toStdString();
    EXPECT_EQ(dictionaryIn(folder), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));
    // Taken over, and given up after the addition: gone.
    EXPECT_FALSE(QFile::exists(folder.path(QString::fromLatin1(kLockFile))));
    // The names were listed with the stale lock file among them, so one fewer must be left.
    EXPECT_EQ(folder.entries().size(), entries.size() - 1);
}

// Everything below `path`: each file with its content, each folder with a trailing '/'.
std::map<QString, QByteArray> treeOf(const QString& path)
{
    // A map is sorted by name, so two trees compare equal whatever order the iterator gives the
    // entries in.
    std::map<QString, QByteArray> tree;
    // Hidden and system entries are asked for too, so that a temporary file with a leading dot
    // would not go unnoticed. Links to folders are listed but not entered.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString name = QDir(path).relativeFilePath(info.filePath());
        if (info.isDir()) {
            // The slash keeps an empty folder apart from an empty file of the same name, as both
            // have no content.
            tree[name + u'/'] = {};
        } else {
            QFile file(info.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            tree[name] = file.readAll();
        }
    }
    return tree;
}

// A word list to copy, with a plain source beside the dictionary and the place names.
class Copying : public Adding
{
protected:
    // Runs after the constructor of Adding, so the list to copy is complete: rhyme, places and
    // dictionary, the last two with a source as well.
    Copying()
    {
        folder.write(kEncoded, testsupport::encodedFile({"kraai > kroai."}));
        folder.write(kSource, "kraai > kroai.\n");
        folder.write(QString::fromLatin1(files::kPlacesSource), "a;b\n");
        // What the user had in the place of the copy.
        target.write(u"notities.txt"_s, "mijn notities\n");
        // A folder below the target with a file named like one of a word list. It must not count
        // as a word list in the target, and no copy may touch it.
        EXPECT_TRUE(target.dir().mkdir(u"oud"_s));
        target.write(u"oud/brammelswdb.ger"_s, "6B\r\n");
    }

    // Neither word is in the list copied, so the addition to the copy is not turned down as
    // already there.
    const NewPair pair{u"zuurpruim"_s, u"zoerproem"_s};
    testsupport::TempFolder target;
};

TEST_F(Copying, MakesAWordListWithThePairInAFolderWithoutOne)
{
    // Taken once before both copies: the list must come out unchanged from each.
    const auto list = treeOf(folder.dir().path());
    // The first folder does not exist, nor does the one above it; the second exists and holds
    // other things. By the second round the first copy lies below the target, which must not lead
    // to a refusal either.
    for (const QString& to : {target.path(u"nieuw/tolvenaar"_s), target.dir().path()}) {
        SCOPED_TRACE(to.toStdString());
        EXPECT_EQ(copyWordListWith(folder.dir(), QDir(to), pair).outcome, Outcome::Added);
        Lexicon copy;
        ASSERT_TRUE(openLexicon(copy, QDir(to)).missing.isEmpty());
        EXPECT_EQ(entriesOf(copy.lijst2), (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));
        // The place names have to come along, not just the dictionary that gets the pair.
        EXPECT_EQ(entriesOf(copy.lijst4), (Pairs{{"a", "b"}}));
        EXPECT_EQ(treeOf(folder.dir().path()), list); // the list copied is as it was
    }
    EXPECT_EQ(target.read(u"notities.txt"_s), "mijn notities\n");
}

TEST_F(Copying, IsRefusedWhereAWordListFileIsAlreadyAndRemovesNothing)
{
    const auto list = treeOf(folder.dir().path());
    // One file is enough for a refusal, be it a plain source or an encoded file, of the dictionary
    // or of another part of the list.
    for (const char* name : {files::kPlacesSource, files::kDictionaryFile}) {
        SCOPED_TRACE(name);
        target.write(QString::fromLatin1(name), "mijn eigen\n");
        const auto before = treeOf(target.dir().path());
        const AddResult copied = copyWordListWith(folder.dir(), target.dir(), pair);
        EXPECT_EQ(copied.outcome, Outcome::Refused);
        EXPECT_TRUE(copied.reason.startsWith(u"In de map "_s + target.dir().path() +
                                             u" staat al een bestand van een woordenlijst ("_s +
                                             QString::fromLatin1(name) + u")."_s))
            << copied.reason.toStdString();
        EXPECT_EQ(treeOf(target.dir().path()), before);
        // Taken away so that the next round meets its own file alone, which the reason has to
        // name. That the removal succeeds shows again that the refusal left the file there.
        EXPECT_TRUE(target.dir().remove(QString::fromLatin1(name)));
    }
    // The folder of the list itself, reached through a link, holds the list.
    ASSERT_TRUE(QFile::link(folder.dir().path(), target.path(u"link"_s)));
    // The path through the link differs from that of the list, so comparing the two as text would
    // not tell that they are one folder. Copying here would write over the list itself.
    EXPECT_EQ(copyWordListWith(folder.dir(), QDir(target.path(u"link"_s)), pair).outcome,
              Outcome::Refused);
    EXPECT_EQ(treeOf(folder.dir().path()), list);
}

// Here an attempt can do three things: end in the injected error, succeed although an operation
// failed, or succeed without meeting its failure. Only the last means that all the operations have
// had their turn.
TEST_F(Copying, ThatFailsAtAnyStepLeavesOnlyWhatWasThere)
{
    // Into a folder that is to be made, and into one that holds other things already.
    for (const QString& to : {target.path(u"nieuw/tolvenaar"_s), target.dir().path()}) {
        SCOPED_TRACE(to.toStdString());
        // Taken before the first attempt and compared after each one, whether it failed or
        // succeeded and was cleared away.
        const auto before = treeOf(target.dir().path());
        const auto list = treeOf(folder.dir().path());
        int failing = 0; // the operation made to fail in this attempt
        testsupport::failEachFileOperationInTurn([&] {
            ++failing;
            try {
                EXPECT_EQ(copyWordListWith(folder.dir(), QDir(to), pair).outcome, Outcome::Added);
            } catch (const Error& e) {
                EXPECT_TRUE(e.text().contains(u"(injected)"_s)) << e.text().toStdString();
                // This covers folders as well: those made for the copy have to be gone again,
                // while the user's own stay.
                EXPECT_EQ(treeOf(target.dir().path()), before);
                EXPECT_EQ(treeOf(folder.dir().path()), list);
                return false;
            }
            // Done, perhaps past a failure (an encoded file that could not be made from the
            // new source is made when the list is opened): the copy holds the pair. Taken
            // away again for the next attempt.
            const bool metItsFailure = files::testing::operationCount() >= failing;
            files::testing::failOperation(0);
            Lexicon copy;
            EXPECT_TRUE(openLexicon(copy, QDir(to)).missing.isEmpty());
            EXPECT_EQ(entriesOf(copy.lijst2),
                      (Pairs{{"kraai", "kroai"}, {"zuurpruim", "zoerproem"}}));
            // Here the user's things share the folder with the copy, so only files with the names
            // of a word list are removed. The results are not checked, as not every name needs to
            // exist.
            if (to == target.dir().path()) {
                for (const files::DataFile& file : files::kDataFiles) {
                    for (const char* name : {file.encoded, file.source})
                        QFile::remove(target.path(QString::fromLatin1(name)));
                }
            } else {
                // The copy made this upper folder too, so all of it goes.
                EXPECT_TRUE(QDir(target.path(u"nieuw"_s)).removeRecursively());
            }
            // After the clearing nothing may be left over, which shows that a successful copy made
            // no files but those of the list.
            EXPECT_EQ(treeOf(target.dir().path()), before);
            // The count starts again from 0, below the failing operation: the next attempt
            // comes only when this one met its failure.
            files::testing::failOperation(0);
            return !metItsFailure;
        });
    }
}

// Real obstacles on the disk instead of injected failures. They must give an error, not the
// refusal that a word list already there gives.
TEST_F(Copying, MetByAnObstacleLeavesOnlyWhatWasThere)
{
    struct Case
    {
        const char* what;
        QString in;           // a folder of this name in the way (in the target)
        QString to;           // the copy's folder, under the target
        const char* fileAtTo; // a file where that folder should be
    };
    // An obstacle for a later file is met when part of the copy may have been written, and that
    // part has to go again. In the last case "eigen" is a file, so the folder "eigen/tolvenaar"
    // cannot be made below it.
    const Case cases[] = {
        {"a folder in the way of the first file", u"brammelswdb.ger"_s, {}, nullptr},
        {"a folder in the way of a later file", u"plaatsnamen.csv"_s, {}, nullptr},
        {"a file in the place of the folder", {}, u"eigen"_s, "eigen"},
        {"a file in the place of a folder above it", {}, u"eigen/tolvenaar"_s, "eigen"},
    };
    const auto list = treeOf(folder.dir().path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case, so the obstacles do not add up.
        const testsupport::TempFolder base;
        base.write(u"notities.txt"_s, "mijn notities\n");
        if (!c.in.isEmpty()) {
            // The folder in the way gets another one inside, so the comparison of the trees shows
            // it if either was removed or replaced.
            ASSERT_TRUE(base.dir().mkpath(c.in + u"/binnen"_s));
        }
        if (c.fileAtTo)
            base.write(QString::fromLatin1(c.fileAtTo), "een bestand\n");
        const auto before = treeOf(base.dir().path());
        const QDir to(c.to.isEmpty() ? base.dir().path() : base.path(c.to));
        // The outcome is dropped on purpose: what counts is that the call ends in an error and
        // returns none.
        EXPECT_TRUE(
            testsupport::errorFrom([&] { (void)copyWordListWith(folder.dir(), to, pair); }));
        EXPECT_EQ(treeOf(base.dir().path()), before);
        EXPECT_EQ(treeOf(folder.dir().path()), list);
    }
}

} // namespace
} // namespace lexicon
