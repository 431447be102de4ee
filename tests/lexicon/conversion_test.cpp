/*
 * Tests the way from a plain text source to an encoded file and on into a loaded Lexicon.
 * encodeSource is checked first on bytes in memory, then convertSources on the files of a
 * temporary folder, and openLexicon shows that the converted text loads back unchanged. The later
 * tests guard what is already on disk: a failed or refused write must leave the previous encoded
 * file whole and hand the conversion back in memory, and a file that is already up to date must
 * not be touched.
 */
#include "lexicon/codepage.h"
#include "lexicon/conversion.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "support/fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using testsupport::TempFolder;

namespace lexicon {
namespace {

// The folder helpers take these names as QString; the inMemory map is looked up with the constants
// of files themselves.
const QString kDictionarySource = QString::fromLatin1(files::kDictionarySource);
const QString kRhymeSource = QString::fromLatin1(files::kRhymeSource);
const QString kPlacesSource = QString::fromLatin1(files::kPlacesSource);
const QString kDictionaryFile = QString::fromLatin1(files::kDictionaryFile);
const QString kRhymeFile = QString::fromLatin1(files::kRhymeFile);
const QString kPlacesFile = QString::fromLatin1(files::kPlacesFile);

// The bytes of a literal, NULs included.
template <std::size_t N>
QByteArray raw(const char (&bytes)[N])
{
    // N counts the closing NUL of the literal, hence N - 1. The length must be passed, since a
    // QByteArray made from the pointer alone would stop at the first NUL, which in UTF-16 comes
    // with every ASCII letter.
    return QByteArray(bytes, N - 1);
}

TEST(EncodeSource, WritesALineOfDigitsForEverySourceLine)
{
    struct Case
    {
        // Shown when a case fails, as many of the sources are not readable text.
        const char* name;
        QByteArray source;
        QByteArray encoded;
    };
    // A byte-order mark settles the encoding, so an invalid byte after it becomes 3F. Without a
    // mark, one invalid sequence makes the whole source Windows-1252: in "C3 A9, line feed, E9"
    // the first line gives C3A9 and not E9. A last line without a break still gets its CR LF, and
    // an empty source counts as one empty line.
    const Case cases[] = {
        {"three lines, break at the end", "a\nb\nc\n", "61\r\n62\r\n63\r\n"},
        {"one more empty line", "a\nb\nc\n\n", "61\r\n62\r\n63\r\n\r\n"},
        {"no break at the end", "a\r\nb", "61\r\n62\r\n"},
        {"empty source", "", "\r\n"},
        {"lone carriage return dropped", "a\rb\n", "6162\r\n"},
        {"Ctrl+Z ends the source",
         "a\nb\x1A"
         "c\nd\n",
         "61\r\n62\r\n"},
        {"Windows-1252", "caf\xE9 \x80\n", "636166E92080\r\n"},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC\n", "636166E92080\r\n"},
        {"UTF-8 with byte-order mark",
         "\xEF\xBB\xBF"
         "ab\n",
         "6162\r\n"},
        {"byte-order mark, invalid UTF-8 after it",
         "\xEF\xBB\xBF"
         "a\xE9\n",
         "613F\r\n"},
        {"UTF-8 outside the code page", "a\xF0\x9F\x98\x80\xE4\xB8\xAD\n", "613F3F\r\n"},
        {"UTF-8 of bytes 80-9F", "\xE2\x80\x9E\xC2\x81\n", "8481\r\n"},
        {"not valid UTF-8 as a whole", "\xC3\xA9\n\xE9\n", "C3A9\r\nE9\r\n"},
        {"ends inside a UTF-8 sequence", "caf\xE9", "636166E9\r\n"},
        {"overlong UTF-8 form", "\xC0\xAF\n", "C0AF\r\n"},
        {"UTF-8 of a surrogate", "\xED\xA0\x80\n", "EDA080\r\n"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\n", "F4908080\r\n"},
        {"UTF-8 after a Ctrl+Z does not count", "\xE9\x1A\xC3\xA9", "E9\r\n"},
        {"every byte but the line ends", "\x01\x7F\x81\x8D\xFF\t\n", "017F818DFF09\r\n"},
        {"UTF-16, little-endian",
         raw("\xFF\xFE"
             "c\0a\0f\0\xE9\0 \0\xAC\x20\n\0"),
         "636166E92080\r\n"},
        {"UTF-16, big-endian",
         raw("\xFE\xFF"
             "\0c\0a\0f\0\xE9\0 \x20\xAC\0\n"),
         "636166E92080\r\n"},
        {"UTF-16 lines ended by CR LF, the last without",
         raw("\xFF\xFE"
             "a\0\r\0\n\0b\0"),
         "61\r\n62\r\n"},
        {"UTF-16 outside the code page",
         raw("\xFF\xFE"
             "a\0\x3D\xD8\x00\xDE\n\0"),
         "613F\r\n"},
        {"UTF-16 with a Ctrl+Z",
         raw("\xFE\xFF"
             "\0a\0\n\0\x1A\0b"),
         "61\r\n"},
        {"FF FE not at the start", "a\xFF\xFE\n", "61FFFE\r\n"},
        {"FF alone", "\xFF", "FF\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeSource(c.source), c.encoded);
    }
}

TEST(EncodeSource, KeepsLongLinesAndManyLinesWhole)
{
    const QByteArray longLine = QByteArray(200, 'k') + '\n';
    // 200 times "k" must give 400 digits on a single line, with no break put in between.
    EXPECT_EQ(encodeSource(longLine), QByteArray("6B").repeated(200) + "\r\n");

    QByteArray many;
    for (int i = 0; i < 80'000; ++i)
        many += "x\n";
    EXPECT_EQ(encodeSource(many).count("78\r\n"), 80'000);
}

TEST(EncodeSource, ReadsACharacterAndALineThatSpanTwoPiecesOfTheFile)
{
    // The file is read in pieces of 1 MiB: put an "é" (two bytes in UTF-8) across the first
    // border, inside a line that spans it.
    const qsizetype border = 1 << 20;
    // "eerste" and its line feed take 7 bytes, so after border - 8 times "x" the "é" starts at
    // border - 1: C3 ends the first piece and A9 begins the second.
    QByteArray source = "eerste\n" + QByteArray(border - 8, 'x') +
                        "\xC3\xA9"
                        "tweede\nderde\n";
    // Guards the arithmetic above; with the character elsewhere the test would pass without
    // testing the border.
    ASSERT_EQ(source.indexOf("\xC3\xA9"), border - 1);
    TempFolder folder;
    folder.write(kPlacesSource, source);
    convertSources(folder.dir());
    // Agreement with encodeSource alone would miss a mistake shared by both, so the lines are also
    // checked against digits written out below.
    EXPECT_EQ(folder.read(kPlacesFile), encodeSource(source));

    const QList<QByteArray> lines = folder.read(kPlacesFile).split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines and what follows the last line feed
    // The split is at the line feed, so each line keeps its carriage return. E9 is the "é" put
    // together from both pieces; read as two separate bytes it would be C3A9.
    EXPECT_EQ(lines[1], QByteArray("78").repeated(border - 8) + "E9747765656465\r");
    EXPECT_EQ(lines[2], "6465726465\r");
}

// Gives each test a temporary folder of its own, so that no encoded file of one test is found by
// another.
class Conversion : public ::testing::Test
{
protected:
    // Writes one small source of each kind. Tests call it themselves, because some of them depend
    // on a source being absent.
    void writeSources()
    {
        folder.write(kDictionarySource, "maan > moa.\nkraai, kraaien > kroa.\n");
        folder.write(kRhymeSource, "**\noa\n");
        folder.write(kPlacesSource, "Zulmaar;Zullemoar\n");
    }

    TempFolder folder;
};

TEST_F(Conversion, RegeneratesTheEncodedFilesThatHaveASource)
{
    folder.write(kDictionarySource, "maan > moa.\n");
    // These two have no source here, so their content, which is not even hexadecimal, must survive
    // byte for byte.
    folder.write(kRhymeFile, "old rhymes");
    folder.write(kPlacesFile, "old places");
    convertSources(folder.dir());

    EXPECT_EQ(folder.read(kDictionaryFile), "6D61616E203E206D6F612E\r\n");
    EXPECT_EQ(folder.read(kRhymeFile), "old rhymes");
    EXPECT_EQ(folder.read(kPlacesFile), "old places");
    EXPECT_EQ(folder.read(kDictionarySource), "maan > moa.\n"); // the source stays
}

TEST_F(Conversion, ReadsEachSourceSavedAsUtf16)
{
    // As a Windows editor saves "Unicode": a byte-order mark, then UTF-16, lines ended by
    // CR LF; little- and big-endian.
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringConverter::Utf16LE ? "little-endian" : "big-endian");
        // The return type is written out because encode gives a proxy that still refers to the
        // encoder and the text; the conversion to QByteArray has to happen before the encoder goes
        // out of scope.
        const auto utf16 = [encoding](const QString& text) -> QByteArray {
            // The encoder writes no byte-order mark unless asked, and the mark is what tells these
            // sources from Windows-1252.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            return encoder.encode(text);
        };
        folder.write(kDictionarySource, utf16(u"maan > moa.\r\nzee, meer > z\u00E9\u00EB.\r\n"_s));
        folder.write(kRhymeSource, utf16(u"** eerste groep\r\noa\r\n\u00E9\u00EB\r\n"_s));
        folder.write(kPlacesSource, utf16(u"Zulmaar;Zullemoar\r\n\u20ACdorp;\u20ACdurp\r\n"_s));
        Lexicon lexicon;
        // Only sources were written, so nothing missing means that opening the lexicon converts
        // them first.
        ASSERT_TRUE(openLexicon(lexicon, folder.dir()).missing.isEmpty());

        // Two lines give three entries, as "zee, meer" counts for two. The lists are numbered from
        // 1, so "meer" is entry 3 and shares the dialect word of "zee".
        ASSERT_EQ(lexicon.index2(), 3);
        EXPECT_EQ(lexicon.lijst2[1].nederlands, "maan");
        EXPECT_EQ(lexicon.lijst2[3].nederlands, "meer");
        EXPECT_EQ(lexicon.lijst2[3].dialect, "z\xE9\xEB");
        // The line with "**" opens the group and is not an ending itself; "oa" and "éë" become
        // endings 1 and 2. The loaded text holds code page bytes, E9 and EB, not UTF-8.
        ASSERT_EQ(lexicon.aantalgroepen(), 1);
        EXPECT_EQ(lexicon.rijmgroepen.ending(1, 1), "oa");
        EXPECT_EQ(lexicon.rijmgroepen.ending(1, 2), "\xE9\xEB");
        ASSERT_EQ(lexicon.index4(), 2);
        EXPECT_EQ(lexicon.lijst4[1].dialect, "Zullemoar");
        // The literal is split because a hexadecimal escape takes in every hex digit that follows,
        // and the "d" of "dorp" is one.
        EXPECT_EQ(lexicon.lijst4[2].nederlands, "\x80"
                                                "dorp");
    }
}

TEST_F(Conversion, AFolderInPlaceOfASourceIsNoSource)
{
    // A directory with the name of the source exists but cannot be read as a file; it must count
    // as absent rather than stop the conversion.
    folder.dir().mkdir(kPlacesSource);
    folder.write(kPlacesFile, "old places");
    convertSources(folder.dir());
    EXPECT_EQ(folder.read(kPlacesFile), "old places");
}

TEST_F(Conversion, ConvertedFilesLoadBackToEveryCharacterOfTheCodePage)
{
    // Every byte but the line ends and Ctrl+Z, in place names of at most 100 characters;
    // once as a Windows-1252 source and once as UTF-8.
    std::string all;
    // Zero is left out as well, and so is the semicolon, which separates the two names on a line.
    // That leaves 251 characters, in names of 100, 100 and 51.
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r' && b != 0x1A && b != ';')
            all.push_back(static_cast<char>(b));
    }
    QByteArray places1252;
    std::vector<std::string> names;
    for (std::size_t at = 0; at < all.size(); at += 100) {
        names.push_back(all.substr(at, 100));
        // The line starts with the semicolon: the Dutch name is empty and all the characters go to
        // the dialect name, which is compared below.
        places1252 += ';' + QByteArray::fromStdString(names.back()) + '\n';
    }
    // The same text in the other encoding. The first form holds 80 right after 7F, which is not
    // valid UTF-8, so it is read as Windows-1252.
    const QByteArray placesUtf8 = codepage::widen(places1252.toStdString()).toUtf8();

    for (const QByteArray& source : {places1252, placesUtf8}) {
        // Supplies the dictionary and the rhymes, without which files would be missing; the places
        // are then overwritten with the source under test.
        writeSources();
        folder.write(kPlacesSource, source);
        Lexicon lexicon;
        ASSERT_TRUE(openLexicon(lexicon, folder.dir()).missing.isEmpty());
        ASSERT_EQ(lexicon.index4(), static_cast<int>(names.size()));
        // The list counts from 1 and names from 0.
        for (int i = 1; i <= lexicon.index4(); ++i)
            EXPECT_EQ(lexicon.lijst4[i].dialect, names[static_cast<std::size_t>(i - 1)]);
    }
}

TEST_F(Conversion, AFailedOperationLeavesThePreviousFileAndNoTemporaryFile)
{
    // One source, so that every operation counted belongs to its conversion.
    const QByteArray previous = "previous content\r\n";
    const std::string converted = "6E69657577203E206E7575772E\r\n";
    folder.write(kDictionaryFile, previous);
    folder.write(kDictionarySource, "nieuw > nuuw.\n");
    // Taken when both files exist, so a temporary file left behind shows up as an extra entry.
    const QStringList entriesBefore = folder.entries();

    // Fail the first file operation, then the second, and so on, until a run completes
    // without one. A source that cannot be read stops the conversion; an encoded file that
    // cannot be written leaves the conversion in memory.
    bool failedReading = false;
    bool failedWriting = false;
    // The function returns false for a run that met the injected failure and true for one that
    // completed, which ends the series.
    testsupport::failEachFileOperationInTurn([&] {
        // Put back before every run: an encoded file that already holds the conversion is left
        // alone, and the steps of writing would not be reached.
        folder.write(kDictionaryFile, previous);
        ConvertedSources result;
        try {
            result = convertSources(folder.dir());
        } catch (const Error& e) {
            // The marker shows that the error is the injected one and that its text reaches the
            // caller.
            EXPECT_THAT(e.message().toStdString(), ::testing::HasSubstr("(injected)"));
            EXPECT_TRUE(e.file().endsWith(kDictionarySource));
            EXPECT_EQ(folder.read(kDictionaryFile), previous);
            EXPECT_EQ(folder.entries(), entriesBefore);
            failedReading = true;
            return false;
        }
        // A conversion in memory means that writing failed. The caller then gets the complete
        // digits under the name of the encoded file and one message naming that file, while the
        // file on disk keeps its old content.
        if (!result.inMemory.empty()) {
            EXPECT_EQ(result.inMemory.at(files::kDictionaryFile), converted);
            EXPECT_EQ(result.notWritten.size(), 1);
            EXPECT_TRUE(result.notWritten.join(u' ').contains(u"(injected)"_s));
            EXPECT_TRUE(result.notWritten.join(u' ').contains(kDictionaryFile));
            EXPECT_EQ(folder.read(kDictionaryFile), previous);
            EXPECT_EQ(folder.entries(), entriesBefore);
            failedWriting = true;
            return false;
        }
        EXPECT_TRUE(result.notWritten.isEmpty());
        return true;
    });
    // Without these two checks the test would also pass if no failure had ever hit the reading or
    // the writing, and the checks inside those branches had not run.
    EXPECT_TRUE(failedReading);
    EXPECT_TRUE(failedWriting);
    // The last run had no failure, so now the new content must be on disk.
    EXPECT_EQ(folder.read(kDictionaryFile), QByteArray::fromStdString(converted));
}

TEST_F(Conversion, KeepsTheConversionOfAReadOnlyEncodedFileInMemoryAndGoesOn)
{
    // Also when running as root, where the system would allow the write.
    writeSources();
    folder.write(kDictionaryFile, "read-only");
    folder.write(kRhymeFile, "old rhymes");
    // Done after the write above, which needs a writable file.
    QFile::setPermissions(folder.path(kDictionaryFile), QFile::ReadOwner | QFile::ReadGroup);

    const ConvertedSources result = convertSources(folder.dir());
    ASSERT_EQ(result.notWritten.size(), 1);
    EXPECT_TRUE(result.notWritten[0].startsWith(
        u"Het bestand kan niet worden geschreven: het is alleen-lezen\nBestand: "_s));
    ASSERT_TRUE(result.inMemory.contains(files::kDictionaryFile));
    // The other two conversions went to disk and so are not kept in memory.
    EXPECT_EQ(result.inMemory.size(), 1U);
    EXPECT_EQ(folder.read(kDictionaryFile), "read-only");
    EXPECT_NE(folder.read(kRhymeFile), "old rhymes");               // the later conversions run
    EXPECT_FALSE(folder.entries().join(u' ').contains(u".ger."_s)); // no temporary file
}

TEST_F(Conversion, AnEncodedFileThatHoldsTheConversionIsLeftAloneDateIncluded)
{
    writeSources();
    convertSources(folder.dir());
    const QString path = folder.path(kDictionaryFile);
    // Far enough back that a rewrite, which would carry the present time, cannot be mistaken for
    // it.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // The block closes the file before the conversion looks at it. ReadWrite is used because
        // setFileTime needs an open file and WriteOnly would empty it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray before = folder.read(kDictionaryFile);
    const ConvertedSources result = convertSources(folder.dir());
    EXPECT_TRUE(result.inMemory.empty());
    EXPECT_EQ(folder.read(kDictionaryFile), before);
    // Compared in whole seconds, as a file system may store times more coarsely than QDateTime
    // does.
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    // One byte more in the encoded file than the conversion: written anew.
    folder.write(kDictionaryFile, before + "0");
    // The old file now begins with the whole conversion, so comparing only as many bytes as the
    // conversion has would wrongly find them equal.
    convertSources(folder.dir());
    EXPECT_EQ(folder.read(kDictionaryFile), before);

    // One byte more in the source: written anew.
    folder.write(kDictionarySource, folder.read(kDictionarySource) + "x > y.\n");
    convertSources(folder.dir());
    EXPECT_NE(folder.read(kDictionaryFile), before);
    EXPECT_GT(QFileInfo(path).lastModified(), old);
}

TEST_F(Conversion, PreservesThePermissionsOfTheEncodedFile)
{
    writeSources();
    folder.write(kPlacesFile, "old");
    // An uncommon mix, others may read but the group may not, which a newly created file is
    // unlikely to get by itself. The owner can write, so the file is replaced and not kept in
    // memory.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    QFile::setPermissions(folder.path(kPlacesFile), permissions);
    convertSources(folder.dir());
    // Shows that the file really was rewritten; otherwise unchanged permissions would prove
    // nothing.
    EXPECT_EQ(folder.read(kPlacesFile), "5A756C6D6161723B5A756C6C656D6F6172\r\n");
    constexpr int kModeBits = 0xF0FF; // owner, group, other; not what applies to this user
    // QFile::permissions also reports the rights of the current user, in the bits 0x0F00, which
    // were not set above; the mask removes them from the comparison.
    EXPECT_EQ(QFile::permissions(folder.path(kPlacesFile)).toInt() & kModeBits,
              permissions.toInt() & kModeBits);
}

} // namespace
} // namespace lexicon
