// The bundled sample word list: its encoded files are what its plain sources convert to,
// and it loads to the counts that the README states.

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

// The number the README states in its line "<label>: <number> <unit>".
int readmeCount(const QString& label)
{
    const QString readme = QString::fromUtf8(readSourceFile(u"README.md"_s));
    const QRegularExpression line(u"^"_s + label + u": (\\d+) \\w+$"_s,
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(readme);
    EXPECT_TRUE(match.hasMatch()) << label.toStdString();
    return match.captured(1).toInt();
}

TEST(SampleWordList, EncodedFilesMatchTheirSourcesAndLoadToTheReadmesCounts)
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
    ASSERT_TRUE(openLexicon(lexicon, folder.dir()).isEmpty());

    for (const char* name : {files::kDictionaryFile, files::kRhymeFile, files::kPlacesFile}) {
        const QString fileName = QString::fromLatin1(name);
        EXPECT_EQ(folder.read(fileName), readSourceFile(u"data/"_s + fileName))
            << name << " differs from what its plain source converts to";
    }

    EXPECT_EQ(lexicon.index2(), readmeCount(u"Woordenboek"_s));
    EXPECT_EQ(lexicon.index4(), readmeCount(u"Plaatsnamen"_s));
    EXPECT_EQ(lexicon.aantalgroepen(), readmeCount(u"Rijmgroepen"_s));
}

} // namespace
} // namespace lexicon
