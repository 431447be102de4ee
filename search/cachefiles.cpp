/*
 * Identifies, reads and writes cache files of 32-bit numbers. madeFrom() fingerprints the word
 * tables and collation a cache depends on, and hashOfRuns() gives a checksum of the numbers
 * themselves; comparing either with a stored value is left to the caller. Reading goes through
 * openRegularFile() and then readRun() for each run, in the order writeFile() put them after the
 * header.
 */
#include "cachefiles.h"

#include "collation.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>
#include <new>
#include <string_view>
#include <xxhash.h>

namespace search::cachefiles {
namespace {

// Frees the hash state on every way out, exceptions included.
struct FreeState
{
    void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};
using HashState = std::unique_ptr<XXH3_state_t, FreeState>;

HashState newHashState()
{
    HashState state(XXH3_createState());
    if (!state)
        throw std::bad_alloc();
    return state;
}

} // namespace

std::array<std::uint64_t, 2> madeFrom(const lexicon::Lexicon& lexicon)
{
    const HashState state = newHashState();
    XXH3_128bits_reset(state.get());
    const auto add = [&](std::string_view bytes) {
        // The length goes in before the bytes, so that moving a boundary changes the hash: "ab",
        // "c" and "a", "bc" would otherwise be the same input.
        const std::uint64_t size = bytes.size();
        XXH3_128bits_update(state.get(), &size, sizeof size);
        XXH3_128bits_update(state.get(), bytes.data(), bytes.size());
    };
    // A change of collation must change the fingerprint even when the tables stay the same.
    const QByteArray signature = Collation::signature();
    add(std::string_view(signature.constData(), static_cast<std::size_t>(signature.size())));
    for (const lexicon::WordTable* table : {&lexicon.lijst2, &lexicon.lijst4}) {
        for (const std::string_view bytes : table->bytes())
            add(bytes);
    }
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    return {hash.low64, hash.high64};
}

std::uint64_t hashOfRuns(std::span<const std::span<const std::uint32_t>> runs)
{
    const HashState state = newHashState();
    XXH3_64bits_reset(state.get());
    // No lengths here: {1, 2}, {3} hashes the same as {1}, {2, 3}. Only the numbers and their
    // order count, in the machine's byte order.
    for (const std::span<const std::uint32_t> run : runs)
        XXH3_64bits_update(state.get(), run.data(), run.size_bytes());
    return XXH3_64bits_digest(state.get());
}

bool openRegularFile(const QString& path, QFile& file)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // Opened without waiting (which a named pipe would do), then looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    // The descriptor is examined, not the path, so what is checked is what is read. Once the QFile
    // has opened it, it closes it; until then that falls to this function.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#endif
}

QString beside(const QString& orderFile, QLatin1StringView ending)
{
    if (orderFile.isEmpty())
        return {};
    const QLatin1StringView order(".bin");
    // "a.bin" with ".x" gives "a.x"; a name without ".bin" just gets the ending.
    return (orderFile.endsWith(order) ? orderFile.chopped(order.size()) : orderFile) + ending;
}

bool readRun(QFile& file, std::span<std::uint32_t> run)
{
    const auto bytes = static_cast<qint64>(run.size_bytes());
    // A short read fails, and may leave part of `run` overwritten. Reading starts at the file's
    // current position.
    return file.read(reinterpret_cast<char*>(run.data()), bytes) == bytes;
}

bool writeFile(const QString& path, std::span<const std::byte> header,
               std::span<const std::span<const std::uint32_t>> runs)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Writes to a temporary file that replaces `path` only on commit(), so a failed write leaves
    // an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto write = [&file](std::span<const std::byte> bytes) {
        const auto size = static_cast<qint64>(bytes.size());
        return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
    };
    bool written = write(header);
    // After the first failure nothing more is written, and the commit below is skipped.
    for (const std::span<const std::uint32_t> run : runs)
        written = written && write(std::as_bytes(run));
    return written && file.commit();
}

} // namespace search::cachefiles
