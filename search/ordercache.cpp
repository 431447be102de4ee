#include "ordercache.h"

#include "cachefiles.h"
#include "lexicon/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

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
    std::uint32_t dictionaryEntries; // the rest of the entries are place names
    std::uint64_t contentHash;       // of the runs that follow, against damage
};
static_assert(sizeof(Header) == 48);

constexpr std::array<char, 8> kMagic = {'T', 'V', 'N', 'O', 'R', 'D', 'E', 'R'};
constexpr std::uint32_t kVersion = 2; // 1 had no number of dictionary entries
constexpr std::uint32_t kByteOrder = 0x01020304;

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

// The runs of numbers of an order as views, in the file's sequence.
std::vector<std::span<const std::uint32_t>> runsOf(const Parts& parts)
{
    std::vector<std::span<const std::uint32_t>> runs;
    forEachRun(parts, [&](const std::vector<std::uint32_t>& run) { runs.emplace_back(run); });
    return runs;
}

std::uint64_t contentHash(const Parts& parts)
{
    return cachefiles::hashOfRuns(runsOf(parts));
}

// The file at `path`, read and checked against damage without the tables: the numbers of
// entries follow from the header and the file's size. Where the tables are known, a file
// made from others is left after its header (`expected`: what they were made from).
std::optional<Kept> readKept(const QString& path,
                             const std::optional<std::array<std::uint64_t, 2>>& expected)
{
    QFile file;
    if (!cachefiles::openRegularFile(path, file))
        return std::nullopt;
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        header.magic != kMagic || header.version != kVersion || header.byteOrder != kByteOrder ||
        (expected && header.madeFrom != *expected))
        return std::nullopt;

    // Each entry has four numbers, each text two: a file whose size does not add up is
    // damaged, and is not read (nor is room made for what it claims to hold beyond it).
    const auto size = static_cast<std::uint64_t>(file.size());
    const std::uint64_t texts = header.textCount;
    if (size < sizeof header || (size - sizeof header) % sizeof(std::uint32_t) != 0)
        return std::nullopt;
    const std::uint64_t numbers = (size - sizeof header) / sizeof(std::uint32_t);
    if (2 * texts > numbers || (numbers - 2 * texts) % 4 != 0)
        return std::nullopt;
    const std::uint64_t entries = (numbers - 2 * texts) / 4;
    // No table holds more entries than a reference can name.
    if (header.dictionaryEntries > entries || texts > 2 * entries ||
        header.dictionaryEntries > TextOrder::kMaxPosition ||
        entries - header.dictionaryEntries > TextOrder::kMaxPosition)
        return std::nullopt;

    Kept kept;
    kept.madeFrom = header.madeFrom;
    const std::array<std::uint64_t, 4> counts = {header.dictionaryEntries, header.dictionaryEntries,
                                                 entries - header.dictionaryEntries,
                                                 entries - header.dictionaryEntries};
    for (std::size_t c = 0; c < counts.size(); ++c) {
        kept.parts.ranks[c].resize(counts[c]);
        kept.parts.rhymeRanks[c].resize(counts[c]);
    }
    kept.parts.byRank.resize(texts);
    kept.parts.byRhymeRank.resize(texts);
    bool whole = true;
    forEachRun(kept.parts, [&](std::vector<std::uint32_t>& run) {
        whole = whole && cachefiles::readRun(file, run);
    });
    if (!whole || contentHash(kept.parts) != header.contentHash)
        return std::nullopt;
    return kept;
}

bool writeKept(const QString& path, const lexicon::Lexicon& lexicon, const TextOrder& order)
{
    Header header{};
    header.magic = kMagic;
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.madeFrom = cachefiles::madeFrom(lexicon);
    header.textCount = order.textCount();
    header.dictionaryEntries = static_cast<std::uint32_t>(lexicon.lijst2.count());
    header.contentHash = contentHash(order.parts());
    return cachefiles::writeFile(path, std::as_bytes(std::span(&header, 1)), runsOf(order.parts()));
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
    const QByteArray id = QCryptographicHash::hash(lexicon::files::resolvedPath(folder).toUtf8(),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
    return cache + u"/word-order-" + QString::fromLatin1(id) + u".bin";
}

std::optional<Kept> readAhead(const QString& path)
{
    try {
        return readKept(path, std::nullopt);
    } catch (const std::exception&) {
        return std::nullopt; // too little memory
    }
}

std::unique_ptr<TextOrder> orderFor(std::optional<Kept> kept, const lexicon::Lexicon& lexicon)
{
    try {
        if (!kept || kept->madeFrom != cachefiles::madeFrom(lexicon))
            return nullptr;
        return std::make_unique<TextOrder>(lexicon, std::move(kept->parts));
    } catch (const std::exception&) {
        return nullptr; // numbers that do not fit the tables, or too little memory
    }
}

std::unique_ptr<TextOrder> read(const QString& path, const lexicon::Lexicon& lexicon)
{
    try {
        return orderFor(readKept(path, cachefiles::madeFrom(lexicon)), lexicon);
    } catch (const std::exception&) {
        return nullptr; // too little memory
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
