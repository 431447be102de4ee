#include "ordercache.h"

#include "collation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>
#include <xxhash.h>

namespace search::ordercache {
namespace {

using Parts = TextOrder::Parts;

// The file: this header, then the ranks of the four columns, the rhyme ranks of the four
// columns, the references by rank and by rhyme rank, each a run of 32-bit numbers in the
// machine's byte order (which the header records).
struct Header
{
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::array<std::uint64_t, 2> madeFrom; // the hash of tables and collation
    std::uint32_t textCount;
    std::uint32_t unused;
    std::uint64_t contentHash; // of the runs that follow, against damage
};
static_assert(sizeof(Header) == 48);

constexpr std::array<char, 8> kMagic = {'T', 'V', 'N', 'O', 'R', 'D', 'E', 'R'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kByteOrder = 0x01020304;

using HashState = std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)>;

HashState newHashState()
{
    HashState state(XXH3_createState(), &XXH3_freeState);
    if (!state)
        throw std::bad_alloc();
    return state;
}

// A hash of all the order is made from: the collation and the bytes of both tables.
std::array<std::uint64_t, 2> madeFrom(const lexicon::Lexicon& lexicon)
{
    const HashState state = newHashState();
    XXH3_128bits_reset(state.get());
    const auto add = [&](std::string_view bytes) {
        const std::uint64_t size = bytes.size();
        XXH3_128bits_update(state.get(), &size, sizeof size);
        XXH3_128bits_update(state.get(), bytes.data(), bytes.size());
    };
    const QByteArray signature = Collation::signature();
    add(std::string_view(signature.constData(), static_cast<std::size_t>(signature.size())));
    for (const lexicon::WordTable* table : {&lexicon.lijst2, &lexicon.lijst4}) {
        for (const std::string_view bytes : table->bytes())
            add(bytes);
    }
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    return {hash.low64, hash.high64};
}

// The runs of numbers of an order in the file's sequence.
template <typename PartsType, typename OnRun>
void forEachRun(PartsType& parts, OnRun&& onRun)
{
    for (auto& ranks : parts.ranks)
        onRun(ranks);
    for (auto& ranks : parts.rhymeRanks)
        onRun(ranks);
    onRun(parts.byRank);
    onRun(parts.byRhymeRank);
}

std::size_t byteSize(const std::vector<std::uint32_t>& run)
{
    return run.size() * sizeof(std::uint32_t);
}

std::uint64_t contentHash(const Parts& parts)
{
    const HashState state = newHashState();
    XXH3_64bits_reset(state.get());
    forEachRun(parts, [&](const std::vector<std::uint32_t>& run) {
        XXH3_64bits_update(state.get(), run.data(), byteSize(run));
    });
    return XXH3_64bits_digest(state.get());
}

// Opens `path` for reading when it is a regular file. Anything else at that place (a
// named pipe, a device) is not opened: opening it could wait without end, or read without
// end.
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

std::unique_ptr<TextOrder> readKept(const QString& path, const lexicon::Lexicon& lexicon)
{
    QFile file;
    if (!openRegularFile(path, file))
        return nullptr;
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        header.magic != kMagic || header.version != kVersion || header.byteOrder != kByteOrder ||
        header.madeFrom != madeFrom(lexicon))
        return nullptr;

    // The sizes follow from the tables and the number of texts; a file of another size is
    // damaged, and is not read (nor is room made for what it claims to hold).
    Parts parts;
    const std::array<int, 4> counts = {lexicon.lijst2.count(), lexicon.lijst2.count(),
                                       lexicon.lijst4.count(), lexicon.lijst4.count()};
    const std::size_t allEntries =
        2 * (static_cast<std::size_t>(counts[0]) + static_cast<std::size_t>(counts[2]));
    if (header.textCount > allEntries ||
        static_cast<std::size_t>(file.size()) !=
            fileSize(lexicon.lijst2.count(), lexicon.lijst4.count(), header.textCount))
        return nullptr;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        parts.ranks[c].resize(static_cast<std::size_t>(counts[c]));
        parts.rhymeRanks[c].resize(static_cast<std::size_t>(counts[c]));
    }
    parts.byRank.resize(header.textCount);
    parts.byRhymeRank.resize(header.textCount);
    bool whole = true;
    forEachRun(parts, [&](std::vector<std::uint32_t>& run) {
        const auto bytes = static_cast<qint64>(byteSize(run));
        whole = whole && file.read(reinterpret_cast<char*>(run.data()), bytes) == bytes;
    });
    if (!whole || contentHash(parts) != header.contentHash)
        return nullptr;
    return std::make_unique<TextOrder>(lexicon, std::move(parts));
}

bool writeKept(const QString& path, const lexicon::Lexicon& lexicon, const TextOrder& order)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Header header{};
    header.magic = kMagic;
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.madeFrom = madeFrom(lexicon);
    header.textCount = order.textCount();
    header.contentHash = contentHash(order.parts());
    bool written = file.write(reinterpret_cast<const char*>(&header), sizeof header) ==
                   static_cast<qint64>(sizeof header);
    forEachRun(order.parts(), [&](const std::vector<std::uint32_t>& run) {
        const auto bytes = static_cast<qint64>(byteSize(run));
        written = written && file.write(reinterpret_cast<const char*>(run.data()), bytes) == bytes;
    });
    return written && file.commit();
}

} // namespace

std::size_t fileSize(int dictionaryEntries, int placeEntries, std::uint32_t textCount)
{
    // Each entry has a rank in both orders on both its sides; each text a reference in
    // both orders.
    const std::size_t entries =
        static_cast<std::size_t>(dictionaryEntries) + static_cast<std::size_t>(placeEntries);
    return sizeof(Header) + (4 * entries + 2 * std::size_t{textCount}) * sizeof(std::uint32_t);
}

QString fileFor(const QDir& folder)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return {};
    const QString path = QFileInfo(folder.absolutePath()).canonicalFilePath();
    const QByteArray id =
        QCryptographicHash::hash((path.isEmpty() ? folder.absolutePath() : path).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return cache + u"/word-order-" + QString::fromLatin1(id) + u".bin";
}

std::unique_ptr<TextOrder> read(const QString& path, const lexicon::Lexicon& lexicon)
{
    try {
        return readKept(path, lexicon);
    } catch (const std::exception&) {
        return nullptr; // numbers that do not fit the tables, or too little memory
    }
}

bool write(const QString& path, const lexicon::Lexicon& lexicon, const TextOrder& order)
{
    try {
        return writeKept(path, lexicon, order);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace search::ordercache
