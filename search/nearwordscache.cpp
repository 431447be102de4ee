#include "nearwordscache.h"

#include "cachefiles.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace search::nearwordscache {
namespace {

using Parts = NearWordsIndex::Parts;

// The file: this header, then the first kinds of every rank and the odd ranks, each a run
// of 32-bit numbers in the machine's byte order (which the header records).
struct Header
{
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::array<std::uint64_t, 2> madeFrom; // the hash of tables and collation
    std::uint32_t textCount;
    std::uint32_t oddCount;
    std::uint64_t contentHash; // of the runs that follow, against damage
};
static_assert(sizeof(Header) == 48);

constexpr std::array<char, 8> kMagic = {'T', 'V', 'N', 'N', 'E', 'A', 'R', 'W'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kByteOrder = 0x01020304;

// The runs of numbers of an index in the file's sequence.
std::array<std::span<const std::uint32_t>, 2> runsOf(const Parts& parts)
{
    return {std::span<const std::uint32_t>(parts.firstKinds), parts.oddRanks};
}

std::uint64_t contentHash(const Parts& parts)
{
    return cachefiles::hashOfRuns(runsOf(parts));
}

std::unique_ptr<NearWordsIndex> readKept(const QString& path, const lexicon::Lexicon& lexicon,
                                         const TextOrder& order)
{
    QFile file;
    if (!cachefiles::openRegularFile(path, file))
        return nullptr;
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        header.magic != kMagic || header.version != kVersion || header.byteOrder != kByteOrder ||
        header.textCount != order.textCount() || header.oddCount > header.textCount ||
        static_cast<std::uint64_t>(file.size()) !=
            sizeof header +
                (std::uint64_t{header.textCount} + header.oddCount) * sizeof(std::uint32_t) ||
        header.madeFrom != cachefiles::madeFrom(lexicon))
        return nullptr;
    Parts parts;
    parts.firstKinds.resize(header.textCount);
    parts.oddRanks.resize(header.oddCount);
    if (!cachefiles::readRun(file, parts.firstKinds) ||
        !cachefiles::readRun(file, parts.oddRanks) || contentHash(parts) != header.contentHash)
        return nullptr;
    return std::make_unique<NearWordsIndex>(order, std::move(parts));
}

bool writeKept(const QString& path, const lexicon::Lexicon& lexicon, const NearWordsIndex& index)
{
    const Parts& parts = index.parts();
    Header header{};
    header.magic = kMagic;
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.madeFrom = cachefiles::madeFrom(lexicon);
    header.textCount = static_cast<std::uint32_t>(parts.firstKinds.size());
    header.oddCount = static_cast<std::uint32_t>(parts.oddRanks.size());
    header.contentHash = contentHash(parts);
    return cachefiles::writeFile(path, std::as_bytes(std::span(&header, 1)), runsOf(parts));
}

} // namespace

QString fileBeside(const QString& orderFile)
{
    return cachefiles::beside(orderFile, QLatin1StringView(".near"));
}

std::unique_ptr<NearWordsIndex> read(const QString& path, const lexicon::Lexicon& lexicon,
                                     const TextOrder& order)
{
    try {
        return readKept(path, lexicon, order);
    } catch (const std::exception&) {
        return nullptr; // numbers that do not fit the order, or too little memory
    }
}

bool write(const QString& path, const lexicon::Lexicon& lexicon, const NearWordsIndex& index)
{
    try {
        return writeKept(path, lexicon, index);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace search::nearwordscache
