// Start-up (conversion and loading) with a failure injected at every file operation in
// turn, as a full disk or a failing device would cause, until a run completes without one.
// A failed write leaves the file as it was and the word list converted in memory.

#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

using testsupport::entriesOf;
using testsupport::Pairs;

bool isPrefix(const Pairs& part, const Pairs& whole)
{
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

TEST(StartupFailures, EveryFailingFileOperationLeavesTheFilesSoundAndIsReported)
{
    const struct
    {
        const char* source;
        const char* encoded;
        QByteArray plain;
    } files[] = {
        {files::kDictionarySource, files::kDictionaryFile, "maan > moa.\nkraai, kraaien > kroa.\n"},
        {files::kRhymeSource, files::kRhymeFile, "**\noa\noo\n"},
        {files::kPlacesSource, files::kPlacesFile, "Zulmaar;Zullemoar\nA;B\n"},
    };

    // What a run without failures gives: the new encoded files and the tables.
    testsupport::TempFolder reference;
    for (const auto& f : files)
        reference.write(QString::fromLatin1(f.source), f.plain);
    Lexicon full;
    ASSERT_TRUE(openLexicon(full, reference.dir()).missing.isEmpty());

    testsupport::failEachFileOperationInTurn([&] {
        testsupport::TempFolder folder;
        for (const auto& f : files) {
            folder.write(QString::fromLatin1(f.source), f.plain);
            folder.write(QString::fromLatin1(f.encoded), "old\r\n");
        }
        const QStringList entriesBefore = folder.entries();

        Lexicon lexicon;
        bool completed = false;
        Opened opened;
        try {
            opened = openLexicon(lexicon, folder.dir());
            EXPECT_TRUE(opened.missing.isEmpty());
            completed = true;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(u"(injected)"_s)) << e.text().toStdString();
            EXPECT_FALSE(e.file().isEmpty());
        }
        // Each encoded file is as it was, or completely converted; no temporary file.
        EXPECT_EQ(folder.entries(), entriesBefore);
        for (const auto& f : files) {
            const QByteArray now = folder.read(QString::fromLatin1(f.encoded));
            EXPECT_TRUE(now == "old\r\n" || now == reference.read(QString::fromLatin1(f.encoded)))
                << f.encoded;
        }
        // The tables hold what was loaded before the failure, and nothing else.
        EXPECT_TRUE(isPrefix(entriesOf(lexicon.lijst4), entriesOf(full.lijst4)));
        EXPECT_TRUE(isPrefix(entriesOf(lexicon.lijst2), entriesOf(full.lijst2)));
        EXPECT_LE(lexicon.aantalgroepen(), full.aantalgroepen());
        // Loaded whole, also when a file could not be written (from memory, and said so).
        if (completed) {
            EXPECT_EQ(entriesOf(lexicon.lijst2), entriesOf(full.lijst2));
            EXPECT_EQ(entriesOf(lexicon.lijst4), entriesOf(full.lijst4));
            EXPECT_EQ(lexicon.aantalgroepen(), full.aantalgroepen());
            bool allWritten = true;
            for (const auto& f : files)
                allWritten = allWritten && folder.read(QString::fromLatin1(f.encoded)) != "old\r\n";
            EXPECT_EQ(opened.notice.isEmpty(), allWritten);
            EXPECT_EQ(opened.notice.contains(u"(injected)"_s), !allWritten);
        }
        return completed && opened.notice.isEmpty();
    });
}

} // namespace
} // namespace lexicon
