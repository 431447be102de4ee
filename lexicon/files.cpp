#include "files.h"

#include "error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace lexicon::files {
namespace {

// Large enough that the system calls cost little, small enough to stay in the cache.
constexpr qint64 kPieceSize = 1 << 20;

int g_operations = 0;
int g_failAt = 0;

// Counts one file operation; true when the test seam wants this one to fail.
bool injectFailure()
{
    ++g_operations;
    return g_operations == g_failAt;
}

const QString kInjected = u"Input/output error (injected)"_s;
const QString kCannotOpen = u"Het bestand kan niet worden geopend"_s;
const QString kCannotRead = u"Het bestand kan niet worden gelezen"_s;
const QString kCannotCreate = u"Het bestand kan niet worden aangemaakt"_s;
const QString kCannotWrite = u"Het bestand kan niet worden geschreven"_s;

[[noreturn]] void fail(const QString& what, const QString& reason, const QString& path)
{
    throw Error(what + u": "_s + reason, displayName(path));
}

} // namespace

QString displayName(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<QString> wordListFileIn(const QDir& dir)
{
    for (const DataFile& file : kDataFiles) {
        for (const char* name : {file.encoded, file.source}) {
            if (isFile(dir.filePath(QString::fromLatin1(name))))
                return QString::fromLatin1(name);
        }
    }
    return std::nullopt;
}

QString resolvedPath(const QDir& folder)
{
    const QString path = QFileInfo(folder.absolutePath()).canonicalFilePath();
    return path.isEmpty() ? folder.absolutePath() : path;
}

void readPieces(const QString& path, const std::function<bool(std::string_view)>& onPiece)
{
    QFile file(path);
    if (injectFailure())
        fail(kCannotOpen, kInjected, path);
    if (!file.open(QIODevice::ReadOnly))
        fail(kCannotOpen, file.errorString(), path);

    // A small file needs no more room than it has bytes (and one to see its end).
    const qint64 pieceSize = std::clamp<qint64>(file.size() + 1, 1, kPieceSize);
    std::vector<char> buffer(static_cast<std::size_t>(pieceSize));
    for (;;) {
        if (injectFailure())
            fail(kCannotRead, kInjected, path);
        const qint64 got = file.read(buffer.data(), pieceSize);
        if (got < 0)
            fail(kCannotRead, file.errorString(), path);
        if (got == 0 || !onPiece(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return;
    }
}

SameContent::SameContent(const QString& path) : file_(path)
{
    same_ = isFile(path) && !injectFailure() && file_.open(QIODevice::ReadOnly);
}

bool SameContent::feed(std::string_view bytes)
{
    if (!same_)
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (static_cast<qint64>(buffer_.size()) < size)
        buffer_.resize(bytes.size());
    same_ = !injectFailure() && file_.read(buffer_.data(), size) == size &&
            std::equal(bytes.begin(), bytes.end(), buffer_.begin());
    return same_;
}

bool SameContent::whole()
{
    char next = 0;
    return same_ && !injectFailure() && file_.read(&next, 1) == 0;
}

AtomicWriter::AtomicWriter(const QString& path) : path_(path), file_(path)
{
    // The mode bits only: WriteUser tells what this user may do, and root may do anything.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & anyWrite))
        fail(kCannotWrite, u"het is alleen-lezen"_s);

    if (injectFailure())
        fail(kCannotCreate, kInjected);
    if (!file_.open(QIODevice::WriteOnly))
        fail(kCannotCreate, file_.errorString());
}

// QSaveFile removes its temporary file when it is destroyed uncommitted.
AtomicWriter::~AtomicWriter() = default;

void AtomicWriter::write(std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    if (injectFailure()) {
        // As a full disk would: part of the data reaches the temporary file.
        file_.write(bytes.data(), size / 2);
        fail(kCannotWrite, kInjected);
    }
    if (file_.write(bytes.data(), size) != size)
        fail(kCannotWrite, file_.errorString());
}

void AtomicWriter::commit()
{
    if (injectFailure()) {
        file_.cancelWriting();
        fail(kCannotWrite, kInjected);
    }
    if (!file_.commit())
        fail(kCannotWrite, file_.errorString());
}

void AtomicWriter::fail(const QString& what, const QString& reason)
{
    files::fail(what, reason, path_);
}

namespace testing {

void failOperation(int n)
{
    g_failAt = n;
    g_operations = 0;
}

int operationCount()
{
    return g_operations;
}

} // namespace testing

} // namespace lexicon::files
