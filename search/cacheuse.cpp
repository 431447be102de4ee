#include "cacheuse.h"

#include "cachefiles.h"
#include "lexicon/files.h"
#include "ordercache.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

using namespace Qt::StringLiterals;

namespace search::ordercache {
// In a namespace of its own: the files of a target are compiled together in unity builds.
namespace cacheuse {
namespace {

// The longest record read: a folder's path.
constexpr qint64 kLongestRecord = 64 * 1024;

constexpr QLatin1StringView kPrefix("word-order-");
constexpr qsizetype kIdLength = 16; // hexadecimal digits
constexpr QLatin1StringView kRecord(".folder");

// The name of a file of the cache: the name the files of one word-list folder share
// (word-order-<id>), its ending (.bin, .near, .sound or .folder), and whether a write's temporary
// ending follows (one more ending).
struct Name
{
    QString shared;
    QLatin1StringView ending;
    bool unfinished = false;
};

std::optional<Name> nameOf(const QString& name)
{
    if (!name.startsWith(kPrefix) || name.size() <= kPrefix.size() + kIdLength)
        return std::nullopt;
    const QStringView id = QStringView(name).mid(kPrefix.size(), kIdLength);
    if (!std::all_of(id.begin(), id.end(),
                     [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }))
        return std::nullopt;
    const QStringView rest = QStringView(name).mid(kPrefix.size() + kIdLength);
    for (const QLatin1StringView ending : {QLatin1StringView(".bin"), QLatin1StringView(".near"),
                                           QLatin1StringView(".sound"), kRecord}) {
        if (!rest.startsWith(ending))
            continue;
        const QStringView more = rest.mid(ending.size());
        if (more.isEmpty())
            return Name{name.left(kPrefix.size() + kIdLength), ending, false};
        if (more.size() > 1 && more.front() == u'.' && !more.mid(1).contains(u'.'))
            return Name{name.left(kPrefix.size() + kIdLength), ending, true};
    }
    return std::nullopt;
}

// The files of one word-list folder in the cache, by the name they share.
struct Entry
{
    QStringList files;
    QString record; // the file that names the folder, if any
    QDateTime lastUse;
};

// The folder that a record names; empty when it cannot be read.
QString folderOf(const QString& record)
{
    QFile file;
    if (!cachefiles::openRegularFile(record, file))
        return {};
    return QString::fromUtf8(file.read(kLongestRecord));
}

// Whether the record at `path` names `folder`.
bool names(const QString& path, const QString& folder)
{
    return folderOf(path) == folder;
}

bool write(const QString& path, const QString& folder)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    const QByteArray bytes = folder.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Sets the time of the last change of the file at `path` to now.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

void drop(const QDir& cache, const Entry& entry)
{
    // The record last: files left by a drop cut short are still known as this folder's.
    for (const QString& name : entry.files) {
        if (name != entry.record)
            QFile::remove(cache.filePath(name));
    }
    if (!entry.record.isEmpty())
        QFile::remove(cache.filePath(entry.record));
}

} // namespace
} // namespace cacheuse

void sweep(const QString& cache, const QString& inUse)
{
    using namespace cacheuse;
    const QDir dir(cache);
    if (cache.isEmpty() || !dir.exists())
        return;
    const QString keep = inUse.isEmpty() ? QString() : QFileInfo(inUse).completeBaseName();
    const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    std::map<QString, Entry> entries;
    for (const QFileInfo& info :
         dir.entryInfoList({u"word-order-*"_s}, QDir::Files | QDir::NoSymLinks)) {
        const QString name = info.fileName();
        const std::optional<Name> parts = nameOf(name);
        if (!parts)
            continue;
        const QDateTime changed = info.lastModified().toUTC();
        if (!parts->unfinished) {
            Entry& entry = entries[parts->shared];
            entry.files << name;
            if (parts->ending == kRecord)
                entry.record = name;
            entry.lastUse = std::max(entry.lastUse, changed);
        } else if (changed < dayAgo) {
            // A write never finished (a program ended in the middle of it): one that is
            // going on changes its file all the time.
            QFile::remove(info.filePath());
        }
    }

    // The folders that are gone, then those used longest ago beyond the bound.
    std::vector<std::pair<QDateTime, QString>> byUse;
    for (const auto& [name, entry] : entries) {
        if (name == keep)
            continue;
        if (!entry.record.isEmpty()) {
            const QString folder = folderOf(dir.filePath(entry.record));
            if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
                drop(dir, entry);
                continue;
            }
        }
        byUse.emplace_back(entry.lastUse, name);
    }
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const std::size_t room = static_cast<std::size_t>(kFoldersKept) - (keep.isEmpty() ? 0 : 1);
    for (std::size_t i = room; i < byUse.size(); ++i)
        drop(dir, entries[byUse[i].second]);
}

void noteUse(const QDir& folder)
{
    try {
        const QString order = fileFor(folder);
        if (order.isEmpty())
            return;
        const QString record = cachefiles::beside(order, cacheuse::kRecord);
        const QString path = lexicon::files::resolvedPath(folder);
        if (!(cacheuse::names(record, path) && cacheuse::touch(record)))
            cacheuse::write(record, path);
        sweep(QFileInfo(order).absolutePath(), order);
    } catch (const std::exception&) {
        // Too little memory: the cache is swept another time.
    }
}

std::future<void> noteUseInBackground(const QDir& folder)
{
    try {
        return std::async(std::launch::async, [folder] { noteUse(folder); });
    } catch (const std::system_error&) {
        noteUse(folder); // no thread to be had
        return {};
    }
}

} // namespace search::ordercache
