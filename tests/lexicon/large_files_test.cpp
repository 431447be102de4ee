// Data files of unusual shape load as the line rules say, in time and memory that grow
// with the file: one that holds only line feeds, and one with a line of ten million digits.
// TOLVENAAR_LARGE_FILE_MB sets the size of the first (10 MB unless set; checked by hand at
// 200 MB).

#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace lexicon {
namespace {

class LargeFiles : public ::testing::Test
{
protected:
    LargeFiles()
    {
        folder.write(QString::fromLatin1(files::kDictionaryFile), "6D3E2061\r\n");
        folder.write(QString::fromLatin1(files::kRhymeFile), "2A2A\r\n");
        folder.write(QString::fromLatin1(files::kPlacesFile), "613B62\r\n");
    }

    testsupport::TempFolder folder;
};

TEST_F(LargeFiles, AFileOfOnlyLineFeedsIsOneEmptyEntryPerLine)
{
    const int megabytes = qEnvironmentVariableIntValue("TOLVENAAR_LARGE_FILE_MB");
    const qsizetype size = qsizetype(megabytes > 0 ? megabytes : 10) * 1000 * 1000;
    folder.write(QString::fromLatin1(files::kPlacesFile), QByteArray(size, '\n'));
    Lexicon lexicon;
    load(lexicon, folder.dir());
    ASSERT_EQ(lexicon.index4(), size);
    EXPECT_EQ(lexicon.lijst4[1].dialect, "");
    EXPECT_EQ(lexicon.lijst4[static_cast<int>(size)].nederlands, "");
}

TEST_F(LargeFiles, ALineOfTenMillionDigitsIsDecodedWhole)
{
    // "w > " and five million times "d", then "." — as digits.
    QByteArray line = "77203E20";
    line += QByteArray("64").repeated(5'000'000);
    line += "2E\r\n";
    folder.write(QString::fromLatin1(files::kDictionaryFile), line);
    Lexicon lexicon;
    load(lexicon, folder.dir());
    ASSERT_EQ(lexicon.index2(), 1);
    EXPECT_EQ(lexicon.lijst2[1].nederlands, "w");
    EXPECT_EQ(lexicon.lijst2[1].dialect, std::string(100, 'd')); // the field keeps 100
}

} // namespace
} // namespace lexicon
