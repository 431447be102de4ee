// The bundled sample word list: its encoded files are what its plain sources convert to,
// and it loads to the counts that the user's guide states.

#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "support/fixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

const QDir kSourceDir(QStringLiteral(TOLVENAAR_SOURCE_DIR));

QByteArray readSourceFile(const QString& relativePath)
{
    QFile file(kSourceDir.filePath(relativePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return file.readAll();
}

// The number the user's guide's section on the sample word list gives before `what` ("304
// Brammels words"), wherever its lines are wrapped.
int manualCount(const QString& what)
{
    const QString manual = QString::fromUtf8(readSourceFile(u"docs/manual.md"_s));
    const auto section = manual.indexOf(u"### The sample word list"_s);
    EXPECT_GE(section, 0);
    const QRegularExpression count(
        u"(\\d+)\\s+"_s + QRegularExpression::escape(what).replace(u"\\ "_s, u"\\s+"_s) + u"\\b"_s);
    const auto match = count.match(manual, section);
    EXPECT_TRUE(match.hasMatch()) << what.toStdString();
    return match.captured(1).toInt();
}

TEST(SampleWordList, EncodedFilesMatchTheirSourcesAndLoadToTheGuidesCounts)
{
    const char* const names[] = {files::kDictionarySource, files::kRhymeSource,
                                 files::kPlacesSource,     files::kDictionaryFile,
                                 files::kRhymeFile,        files::kPlacesFile};
    testsupport::TempFolder folder;
    for (const char* name : names) {
        const QString fileName = QString::fromLatin1(name);
        folder.write(fileName, readSourceFile(u"data/"_s + fileName));
    }

    Lexicon lexicon;
    ASSERT_TRUE(openLexicon(lexicon, folder.dir()).missing.isEmpty());

    for (const char* name : {files::kDictionaryFile, files::kRhymeFile, files::kPlacesFile}) {
        const QString fileName = QString::fromLatin1(name);
        EXPECT_EQ(folder.read(fileName), readSourceFile(u"data/"_s + fileName))
            << name << " differs from what its plain source converts to";
    }

    EXPECT_EQ(lexicon.aantalwoorden(), manualCount(u"Brammels words"_s));
    EXPECT_EQ(lexicon.index4(), manualCount(u"Brammels place names"_s));
    EXPECT_EQ(lexicon.aantalgroepen(), manualCount(u"rhyme groups"_s));
}

} // namespace
} // namespace lexicon
