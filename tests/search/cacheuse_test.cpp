// The user's cache keeps the files of the word-list folders used last, as long as they
// exist: the oldest beyond the bound and those of folders that are gone are removed, and
// nothing else.

#include "search/cacheuse.h"
#include "search/ordercache.h"
#include "support/fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::ScopedEnvironment;
using testsupport::TempFolder;

// A word-list folder's files in the cache, as a start of the window leaves them.
struct Kept
{
    std::unique_ptr<TempFolder> folder;
    QString order; // its order file; the others have the same name with another ending

    QString file(const QString& ending) const { return order.chopped(4) + ending; }
};

void setLastChange(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The folder the cache keeps its files in.
QDir cacheFolder()
{
    return QFileInfo(ordercache::fileFor(QDir::current())).absoluteDir();
}

QStringList filesInCache()
{
    return cacheFolder().entryList(QDir::Files, QDir::Name);
}

class CacheUse : public ::testing::Test
{
protected:
    // A word-list folder used `hoursAgo` hours ago, with its order and near words kept, and
    // the record of its folder.
    Kept used(int hoursAgo)
    {
        Kept kept{std::make_unique<TempFolder>(), {}};
        kept.order = ordercache::fileFor(kept.folder->dir());
        EXPECT_TRUE(QDir().mkpath(QFileInfo(kept.order).absolutePath()));
        const QByteArray record = QFileInfo(kept.folder->dir().path()).canonicalFilePath().toUtf8();
        for (const auto& [ending, bytes] : {std::pair{u".bin"_s, QByteArray("kept")},
                                            {u".near"_s, QByteArray("kept")},
                                            {u".folder"_s, record}}) {
            QFile file(kept.file(ending));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QDateTime time = QDateTime::currentDateTime().addSecs(-3600 * hoursAgo);
        for (const QString& ending : {u".bin"_s, u".near"_s, u".folder"_s})
            setLastChange(kept.file(ending), time);
        return kept;
    }

    static bool present(const Kept& kept)
    {
        return QFileInfo::exists(kept.file(u".bin"_s)) ||
               QFileInfo::exists(kept.file(u".near"_s)) ||
               QFileInfo::exists(kept.file(u".folder"_s));
    }
    static bool whole(const Kept& kept)
    {
        return QFileInfo::exists(kept.file(u".bin"_s)) &&
               QFileInfo::exists(kept.file(u".near"_s)) &&
               QFileInfo::exists(kept.file(u".folder"_s));
    }

    TempFolder cache;
    ScopedEnvironment keptApart{"XDG_CACHE_HOME", cache.dir().path()};
};

TEST_F(CacheUse, KeepsTheFoldersUsedLastAndDropsThoseThatAreGone)
{
    // Folder i used i hours ago; three more than the bound.
    std::vector<Kept> folders;
    for (int i = 0; i < ordercache::kFoldersKept + 3; ++i)
        folders.push_back(used(i));
    // A recent one removed, and the oldest used again now.
    const std::size_t gone = 1;
    const std::size_t oldest = folders.size() - 1;
    const QString goneFolder = folders[gone].folder->dir().path();
    folders[gone].folder.reset();
    ASSERT_FALSE(QFileInfo::exists(goneFolder));
    ordercache::noteUse(folders[oldest].folder->dir());

    // In use, then the seven used last of those that exist: 0 and 2 to 7.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(i);
        const bool keep = i == oldest || (i != gone && i <= 7);
        EXPECT_EQ(whole(folders[i]), keep);
        EXPECT_EQ(present(folders[i]), keep) << "partly removed";
    }
    // Used again: the time of its use is now.
    EXPECT_GT(QFileInfo(folders[oldest].file(u".folder"_s)).lastModified(),
              QDateTime::currentDateTime().addSecs(-600));
}

TEST_F(CacheUse, LeavesWhatItDoesNotKnowAndWhatIsBeingWritten)
{
    std::vector<Kept> folders;
    for (int i = 0; i < ordercache::kFoldersKept + 1; ++i)
        folders.push_back(used(i));
    const Kept& dropped = folders.back();
    const QDir folder = cacheFolder();
    // Another program writing the oldest folder's order anew, a write that ended half-way
    // two days ago, and files of other kinds.
    const QStringList writing = {dropped.file(u".bin.xY12zW"_s)};
    const QStringList stale = {dropped.file(u".near.Qq9Rr8"_s), folders[0].file(u".bin.Ab3dEf"_s)};
    const QStringList others = {folder.filePath(u"word-order-0123.bin"_s),
                                folder.filePath(u"word-order-0123456789abcdef.txt"_s),
                                folder.filePath(u"word-order-0123456789abcdeX.bin"_s),
                                folder.filePath(u"word-order-0123456789abcdef.bin."_s),
                                folder.filePath(u"notes.txt"_s)};
    for (const QStringList* names : {&writing, &stale, &others}) {
        for (const QString& name : *names) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
            file.write("part");
        }
    }
    for (const QString& name : others)
        setLastChange(name, QDateTime::currentDateTime().addDays(-30));
    for (const QString& name : stale)
        setLastChange(name, QDateTime::currentDateTime().addSecs(-(24 + 2) * 3600));
    setLastChange(writing[0], QDateTime::currentDateTime().addSecs(-(24 - 2) * 3600));

    ordercache::noteUse(folders[0].folder->dir());

    EXPECT_FALSE(present(dropped));
    for (const QString& name : writing + others)
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
    EXPECT_EQ(filesInCache().size(), 3 * ordercache::kFoldersKept + writing.size() + others.size());
}

TEST_F(CacheUse, TheRecordNamesTheFolderWithoutLinks)
{
    const TempFolder folder;
    const QString link = cache.path(u"link"_s);
    ASSERT_TRUE(QFile::link(folder.dir().path(), link));
    ordercache::noteUse(QDir(link));
    const QString order = ordercache::fileFor(folder.dir());
    EXPECT_EQ(order, ordercache::fileFor(QDir(link)));
    QFile record(order.chopped(4) + u".folder"_s);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(record.readAll()),
              QFileInfo(folder.dir().path()).canonicalFilePath());

    // A damaged record is written anew.
    record.close();
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("\xFF\xFE not a folder");
    record.close();
    ordercache::noteUse(folder.dir());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(record.readAll()),
              QFileInfo(folder.dir().path()).canonicalFilePath());
}

// Two programs that open word lists at once (the window and the command line): each keeps
// its own folder's files, whatever the other removes meanwhile.
TEST_F(CacheUse, TwoProgramsAtOnceKeepTheirOwnFolders)
{
    std::vector<Kept> old;
    for (int i = 0; i < ordercache::kFoldersKept; ++i)
        old.push_back(used(10 + i));
    const TempFolder one;
    const TempFolder other;
    const auto useOften = [](const QDir& folder) {
        for (int i = 0; i < 50; ++i)
            ordercache::noteUse(folder);
    };
    std::thread first(useOften, one.dir());
    std::thread second(useOften, other.dir());
    first.join();
    second.join();
    for (const TempFolder* folder : {&one, &other}) {
        QFile record(ordercache::fileFor(folder->dir()).chopped(4) + u".folder"_s);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(record.readAll()),
                  QFileInfo(folder->dir().path()).canonicalFilePath());
    }
    EXPECT_EQ(filesInCache().size(), 3u * (ordercache::kFoldersKept - 2) + 2u);
}

} // namespace
} // namespace search
