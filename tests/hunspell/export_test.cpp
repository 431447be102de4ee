// The files of the spelling dictionary: the .dic's words, what the .aff knows of
// misspellings, the extension for LibreOffice unpacked, and the writing of all three.

#include "hunspell/afffile.h"
#include "hunspell/dicfile.h"
#include "hunspell/dictionaryname.h"
#include "hunspell/export.h"
#include "lexicon/error.h"
#include "search/spellingvariants.h"
#include "support/fixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace hunspell {
namespace {

using testsupport::cp1252;

// A fixed moment in UTC, so that the version made from it depends on neither the clock nor the
// time zone.
const QDateTime kWhen = QDateTime(QDate(2026, 12, 18), QTime(4, 5), Qt::UTC);

// The files of a zip archive by their paths, read with libzip.
std::map<QString, QByteArray> unpack(const QString& path)
{
    std::map<QString, QByteArray> files;
    int error = 0;
    // ZIP_CHECKCONS has libzip do stricter consistency checks, so a damaged archive fails to open
    // here.
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // ASSERT macros need a function that returns void; this one notes the failure and returns an
    // empty map instead.
    if (!archive) {
        ADD_FAILURE() << "not a zip archive: " << path.toStdString() << " (" << error << ")";
        return files;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // Left uninitialized because the read below must fill it whole; the check on the number of
        // bytes read makes sure that it did.
        QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        EXPECT_NE(file, nullptr);
        if (!file)
            continue;
        EXPECT_EQ(zip_fread(file, bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        // The map sorts by path, so the tests can compare the names in a fixed order, whatever the
        // order in the archive.
        files[QString::fromUtf8(stat.name)] = bytes;
    }
    zip_close(archive);
    return files;
}

const lexicon::Lexicon& smallLexicon()
{
    // Built once and shared by the tests, which only read it. Its dialect sides give five words:
    // four from the dictionary and one place name.
    static const lexicon::Lexicon lexicon = testsupport::makeLexicon(
        {{"bloem", cp1252(u8"bloêm")}, {"kraai", "kroai"}, {"bed", cp1252(u8"bèt")}, {"het", "'t"}},
        {{"Brammelo", "Brammel"}});
    return lexicon;
}

TEST(DicFile, CountsItsWordsAndWritesEachInUtf8WithASlashEscaped)
{
    // A named string, because `words` holds views: a view of a temporary would point at freed
    // memory by the time it is read.
    const std::string bet = cp1252(u8"bèt");
    const std::vector<std::string_view> words{"kroai", bet, "a/b", "'t", "Brammel"};
    // The first line is the number of words. The è becomes the two bytes C3 A8, and the slash is
    // escaped because hunspell takes what follows a bare one for flags.
    EXPECT_EQ(dicText(words), QByteArray("5\nkroai\nb\xC3\xA8t\na\\/b\n't\nBrammel\n"));
    // An empty list still gives the line with the count.
    EXPECT_EQ(dicText({}), QByteArray("0\n"));
    // A word that starts with ij is written a second time with both letters as capitals, and
    // counted, so two words give 3. In "bij" the letters are not at the start, and nothing is
    // added.
    EXPECT_EQ(dicText({"ijs", "bij"}), QByteArray("3\nijs\nbij\nIJs\n"));
}

TEST(AffFile, ReadsUtf8KnowsTheApostrophesAndTriesTheListsLetters)
{
    const std::string bet = cp1252(u8"bèt");
    const std::vector<std::string_view> words{"kroai", "boas", bet, "'t"};
    const QStringList lines = QString::fromUtf8(affText(words)).split(u'\n');
    EXPECT_TRUE(lines.contains(u"SET UTF-8"_s));
    EXPECT_TRUE(lines.contains(u"WORDCHARS '’-"_s));
    // Hunspell turns the typographic apostrophe of a text into the plain one before it looks the
    // word up, and the words are written with the plain one.
    EXPECT_TRUE(lines.contains(u"ICONV ’ '"_s));
    // These are the places where hunspell may split a word and check the parts; ^ and $ tie a
    // pattern to the word's start or end.
    for (const QString& pattern : {u"-"_s, u"^-"_s, u"-$"_s, u"^'"_s, u"'$"_s})
        EXPECT_TRUE(lines.contains(u"BREAK "_s + pattern)) << pattern.toStdString();
    // The number announced has to match the five patterns above.
    EXPECT_TRUE(lines.contains(u"BREAK 5"_s));
    // a, b, o and t twice, the others once; ties in the code page's order.
    EXPECT_EQ(charactersByFrequency(words), u"abot'ikrsè"_s);
    EXPECT_TRUE(lines.contains(u"TRY abot'ikrsè"_s));
}

TEST(AffFile, ReplacesEachSpellingVariantAndDoubledLetter)
{
    const QStringList lines = QString::fromUtf8(affText({"kroai"})).split(u'\n');
    const auto doubled = search::doubledLetterVariants();
    const qsizetype count = std::ssize(search::kSpellingVariants) + std::ssize(doubled);
    EXPECT_TRUE(lines.contains(u"REP "_s + QString::number(count)));
    // Two fields are required after REP, so the heading line with only the number is not counted,
    // and neither is an entry with an empty side.
    EXPECT_EQ(lines.filter(QRegularExpression(u"^REP \\S+ \\S+$"_s)).size(), count);
    for (const auto* table : {&search::kSpellingVariants}) {
        for (const search::SpellingVariant& variant : *table)
            EXPECT_TRUE(lines.contains(u"REP "_s + QString::fromLatin1(variant.written) + u' ' +
                                       QString::fromLatin1(variant.meant)))
                << variant.written << " " << variant.meant;
    }
    // The misspelling comes first and its replacement second.
    EXPECT_TRUE(lines.contains(u"REP oo oa"_s));
    // Doubled letters go both ways: "ll" to "l" here, and "r" to "rr" below.
    EXPECT_TRUE(lines.contains(u"REP ll l"_s));
    EXPECT_TRUE(lines.contains(u"REP r rr"_s));
}

TEST(AffFile, MapsTheAccentedFormsOfEachLetterInItsCase)
{
    const QStringList lines = QString::fromUtf8(affText({"kroai"})).split(u'\n');
    // The heading line has a digit after "MAP "; asking for a non-digit there leaves the groups
    // themselves.
    const QStringList groups = lines.filter(QRegularExpression(u"^MAP \\D\\S*$"_s));
    EXPECT_TRUE(lines.contains(u"MAP "_s + QString::number(groups.size())));
    const auto groupWith = [&](QChar c) {
        for (const QString& line : groups) {
            // The first four characters, "MAP ", are cut off before the search; otherwise a search
            // for a capital M, A or P would find the keyword.
            if (line.mid(4).contains(c))
                return line.mid(4);
        }
        // No group found gives an empty string, which fails the `contains` checks in the loop
        // below.
        return QString();
    };
    for (const QString& letters : {u"eéèêë"_s, u"oóòôö"_s, u"EÉÈÊË"_s, u"aáàâäãå"_s}) {
        const QString group = groupWith(letters[0]);
        for (const QChar c : letters)
            EXPECT_TRUE(group.contains(c))
                << QString(c).toStdString() << " in " << group.toStdString();
        // A set drops duplicates, so equal sizes mean that no letter stands in the group twice.
        EXPECT_EQ(group.size(), QSet<QChar>(group.begin(), group.end()).size());
    }
    // An empty group would pass here too, but the loop above has already shown that e and o have
    // one.
    EXPECT_FALSE(groupWith(u'e').contains(u'E'));
    EXPECT_FALSE(groupWith(u'o').contains(u'e'));
}

TEST(Extension, UnpackedItNamesTheDictionaryItsLanguageTheListAndTheLicence)
{
    testsupport::TempFolder list;
    // The licence is taken from the list's folder and packed along under the same name.
    list.write(u"LICENSE"_s, "Vrij te gebruiken.\n");
    testsupport::TempFolder target;
    const Written written =
        writeDictionary(smallLexicon(), QDir(list.path(u"."_s)), target.path(u"uit"_s), kWhen);
    // bloêm, kroai, bèt, 't and Brammel.
    EXPECT_EQ(written.words, 5u);
    EXPECT_EQ(written.dic, QDir(target.path(u"uit"_s)).absoluteFilePath(u"brammels.dic"_s));
    EXPECT_EQ(written.aff, QDir(target.path(u"uit"_s)).absoluteFilePath(u"brammels.aff"_s));
    EXPECT_EQ(written.oxt, QDir(target.path(u"uit"_s)).absoluteFilePath(u"brammels.oxt"_s));

    const std::map<QString, QByteArray> files = unpack(written.oxt);
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;
    // Sorted by character code, so names in capitals come before those in small letters.
    EXPECT_EQ(names, (QStringList{u"LICENSE"_s, u"META-INF/manifest.xml"_s, u"brammels.aff"_s,
                                  u"brammels.dic"_s, u"description.xml"_s, u"dictionaries.xcu"_s}));
    const auto file = [&](const QString& name) { return QString::fromUtf8(files.at(name)); };
    // A file that cannot be opened reads as empty, which then differs from the packed one and
    // fails the comparison.
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The packed files are byte for byte those written beside the extension.
    EXPECT_EQ(files.at(u"brammels.dic"_s), read(written.dic));
    EXPECT_EQ(files.at(u"brammels.aff"_s), read(written.aff));
    EXPECT_EQ(files.at(u"LICENSE"_s), QByteArray("Vrij te gebruiken.\n"));

    const QString manifest = file(u"META-INF/manifest.xml"_s);
    EXPECT_TRUE(manifest.contains(
        uR"(manifest:full-path="dictionaries.xcu" manifest:media-type="application/vnd.sun.star.configuration-data")"_s))
        << manifest.toStdString();
    const QString xcu = file(u"dictionaries.xcu"_s);
    // LibreOffice replaces %origin% with the folder of the unpacked extension, so the paths hold
    // wherever it is installed.
    EXPECT_TRUE(xcu.contains(u"<value>%origin%/brammels.aff %origin%/brammels.dic</value>"_s))
        << xcu.toStdString();
    EXPECT_TRUE(xcu.contains(u"<value>DICT_SPELL</value>"_s));
    // The x marks what follows as a private-use part of the language tag, here under Dutch.
    EXPECT_TRUE(xcu.contains(u"<value>nl-x-brammels</value>"_s));
    const QString description = file(u"description.xml"_s);
    EXPECT_TRUE(description.contains(uR"(<identifier value="org.tolvenaar.spelling.brammels"/>)"_s))
        << description.toStdString();
    // Date and time of kWhen with leading zeros: 04:05 becomes 0405, which keeps the last part
    // four digits long.
    EXPECT_TRUE(description.contains(uR"(<version value="2026.12.18.0405"/>)"_s));
    EXPECT_TRUE(
        description.contains(u"spellingwoordenboek van de woordenlijst "_s + list.dir().dirName()));
    EXPECT_TRUE(description.contains(uR"(<platform value="all"/>)"_s));
    EXPECT_TRUE(description.contains(uR"(<license-text xlink:href="LICENSE" lang="nl"/>)"_s));
}

TEST(Extension, WithoutALicenceFileItAsksNoneToBeAccepted)
{
    testsupport::TempFolder list;
    testsupport::TempFolder target;
    const Written written = writeDictionary(smallLexicon(), list.dir(), target.path(u"."_s), kWhen);
    const std::map<QString, QByteArray> files = unpack(written.oxt);
    EXPECT_FALSE(files.contains(u"LICENSE"_s));
    // Checked with an ASSERT first, because `at` throws when the name is missing.
    ASSERT_TRUE(files.contains(u"description.xml"_s));
    EXPECT_FALSE(files.at(u"description.xml"_s).contains("license"));
}

TEST(Writing, ReplacesEachFileWholeOrLeavesAllAsTheyWere)
{
    testsupport::TempFolder list;
    testsupport::TempFolder target;
    // A folder where the extension should go: nothing can be written, nothing is.
    target.write(u"brammels.dic"_s, "oud\n");
    ASSERT_TRUE(QDir(target.path(u"."_s)).mkdir(u"brammels.oxt"_s));
    const auto error = testsupport::errorFrom(
        [&] { writeDictionary(smallLexicon(), list.dir(), target.path(u"."_s), kWhen); });
    ASSERT_TRUE(error);
    // The error names the path in the way, not the folder or the first file to be written.
    EXPECT_EQ(error->file(),
              QDir::toNativeSeparators(target.dir().absoluteFilePath(u"brammels.oxt"_s)));
    // No brammels.aff and no temporary file stays behind either.
    EXPECT_EQ(target.entries(), (QStringList{u"brammels.dic"_s, u"brammels.oxt"_s}));
    // This file could have been replaced by itself; it stays old because the three are replaced
    // together or not at all.
    EXPECT_EQ(target.read(u"brammels.dic"_s), QByteArray("oud\n"));

    // Once it can, every file is replaced.
    ASSERT_TRUE(QDir(target.path(u"."_s)).rmdir(u"brammels.oxt"_s));
    const Written written = writeDictionary(smallLexicon(), list.dir(), target.path(u"."_s), kWhen);
    EXPECT_EQ(target.entries(),
              (QStringList{u"brammels.aff"_s, u"brammels.dic"_s, u"brammels.oxt"_s}));
    // The count on the first line shows the new content, where "oud" stood before.
    EXPECT_TRUE(target.read(u"brammels.dic"_s).startsWith("5\n"));
}

TEST(Writing, ATargetThatIsAFileIsAnErrorThatNamesIt)
{
    testsupport::TempFolder folder;
    folder.write(u"doel"_s, "geen map\n");
    const auto error = testsupport::errorFrom(
        [&] { writeDictionary(smallLexicon(), folder.dir(), folder.path(u"doel"_s), kWhen); });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->file().endsWith(u"doel"_s)) << error->file().toStdString();
    // The file in the way is neither emptied nor replaced by a folder, and nothing is written
    // beside it.
    EXPECT_EQ(folder.read(u"doel"_s), QByteArray("geen map\n"));
    EXPECT_EQ(folder.entries(), QStringList{u"doel"_s});
}

TEST(Writing, MakesTheFolderWhenMissing)
{
    testsupport::TempFolder folder;
    // None of the three levels exists yet, so the parents have to be made as well.
    const Written written =
        writeDictionary(smallLexicon(), folder.dir(), folder.path(u"a/b/c"_s), kWhen);
    EXPECT_TRUE(QFileInfo(written.dic).isFile());
    EXPECT_TRUE(QFileInfo(written.aff).isFile());
    EXPECT_TRUE(QFileInfo(written.oxt).isFile());
}

} // namespace
} // namespace hunspell
