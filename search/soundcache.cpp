/*
 * Turns a set of word and pronunciation pairs into one file guarded by a hash, and back. write()
 * builds the records first, because the header holds their count and hash, and then sends both
 * through a QSaveFile. read() loads the whole file and hands it to parse(), which accepts all of
 * it or nothing. Sounds keeps its records sorted by the bytes of the word, each word once; find()
 * searches on that order, write() stores it and parse() insists on it.
 */
#include "soundcache.h"

#include "cachefiles.h"
#include "ordercache.h"
#include "pronunciation.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <xxhash.h>

namespace search::soundcache {
namespace {

// The file: the magic bytes, the signature's length (4 bytes) and bytes, the number of
// records (4 bytes), the hash of the records (8 bytes); then each record: the word's
// length (1 byte) and bytes, the pronunciation's length (2 bytes) and bytes. Numbers in
// little-endian byte order.
constexpr std::string_view kMagic("TLVSND01");
constexpr std::size_t kLongestSignature = 1024;
// The largest sizes that the 1-byte and 2-byte length fields can hold: a longer text would have
// its length cut and shift every read after it.
constexpr std::size_t kLongestWord = 255;
constexpr std::size_t kLongestPronunciation = 65535;

// Looks at the word alone, so that two records of one word count as equal and a stable sort leaves
// them in the order given.
bool byWord(const Sounds::Record& a, const Sounds::Record& b)
{
    return a.first < b.first;
}

// Lowest byte first: 300 in 2 bytes becomes 0x2C, 0x01. Bits beyond `bytes` are dropped silently,
// so the value must fit.
void putNumber(std::string& to, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads numbers and texts off the bytes of a file; each read fails once the bytes end.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> number(int count)
    {
        // at_ never passes the end, so this subtraction cannot wrap, whereas at_ plus a large size
        // could.
        if (bytes_.size() - at_ < static_cast<std::size_t>(count))
            return std::nullopt;
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value |=
                std::uint64_t{static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)])}
                << (8 * i);
        at_ += static_cast<std::size_t>(count);
        return value;
    }
    std::optional<std::string_view> text(std::size_t size)
    {
        if (bytes_.size() - at_ < size)
            return std::nullopt;
        // A view into the reader's bytes, not a copy: it holds only as long as they do.
        const std::string_view t = bytes_.substr(at_, size);
        at_ += size;
        return t;
    }
    std::string_view rest() const { return bytes_.substr(at_); }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::optional<Sounds> parse(std::string_view bytes, std::string_view signature)
{
    Reader reader(bytes);
    // An empty optional equals no text, so a file too short for the magic bytes fails here as
    // well.
    if (reader.text(kMagic.size()) != kMagic)
        return std::nullopt;
    const std::optional<std::uint64_t> signatureSize = reader.number(4);
    if (!signatureSize || *signatureSize > kLongestSignature ||
        reader.text(static_cast<std::size_t>(*signatureSize)) != signature)
        return std::nullopt;
    const std::optional<std::uint64_t> count = reader.number(4);
    const std::optional<std::uint64_t> hash = reader.number(8);
    // Each record takes 3 bytes at least: a count beyond that is damage.
    if (!count || !hash || *count > reader.rest().size() / 3 ||
        XXH3_64bits(reader.rest().data(), reader.rest().size()) != *hash)
        return std::nullopt;
    // The hash does not cover the count, so the bound above is what limits this reservation: 30
    // bytes of records allow a count of 10 at most.
    std::vector<Sounds::Record> records;
    records.reserve(static_cast<std::size_t>(*count));
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::uint64_t> wordSize = reader.number(1);
        const std::optional<std::string_view> word =
            wordSize ? reader.text(static_cast<std::size_t>(*wordSize)) : std::nullopt;
        const std::optional<std::uint64_t> keptSize = reader.number(2);
        const std::optional<std::string_view> kept =
            keptSize ? reader.text(static_cast<std::size_t>(*keptSize)) : std::nullopt;
        // A failed read above is only caught here; the reads after it do no harm, as the whole
        // file is then refused.
        if (!word || !kept || word->empty() || !pronunciation::isWellFormed(*kept))
            return std::nullopt;
        // In the order of their bytes, each once.
        if (!records.empty() && !(records.back().first < *word))
            return std::nullopt;
        records.emplace_back(std::string(*word), std::string(*kept));
    }
    // Bytes left over mean that the count is lower than the number of records.
    if (!reader.atEnd())
        return std::nullopt;
    return Sounds(std::move(records));
}

} // namespace

QString fileFor(const QDir& folder)
{
    const QString order = ordercache::fileFor(folder);
    return order.isEmpty() ? QString() : cachefiles::beside(order, QLatin1StringView(".sound"));
}

Sounds::Sounds(std::vector<Record> records) : records_(std::move(records))
{
    // The last of a word given twice: a stable sort keeps them in their order.
    std::stable_sort(records_.begin(), records_.end(), byWord);
    // For (b,1), (a,2), (b,3) the sort gives (a,2), (b,1), (b,3); the second b then overwrites the
    // first, leaving (a,2), (b,3).
    std::vector<Record> once;
    once.reserve(records_.size());
    for (Record& r : records_) {
        if (!once.empty() && once.back().first == r.first)
            once.back() = std::move(r);
        else
            once.push_back(std::move(r));
    }
    records_ = std::move(once);
}

// The pointer leads into records_, so add() and keepOnly() can make it invalid.
const std::string* Sounds::find(std::string_view word) const
{
    const auto at =
        std::lower_bound(records_.begin(), records_.end(), word,
                         [](const Record& r, std::string_view w) { return r.first < w; });
    return at != records_.end() && at->first == word ? &at->second : nullptr;
}

void Sounds::add(std::vector<Record> added)
{
    // The old records go in front of the added ones: the constructor keeps the last of equal
    // words, so the added pronunciation wins.
    std::vector<Record> all = std::move(records_);
    all.insert(all.end(), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()));
    *this = Sounds(std::move(all));
}

void Sounds::keepOnly(const std::vector<std::string_view>& keep)
{
    // Erasing leaves the others in their order, so records_ stays sorted. Were `keep` not sorted
    // by bytes, the search would miss words and drop them.
    std::erase_if(records_, [&](const Record& r) {
        return !std::binary_search(keep.begin(), keep.end(), std::string_view(r.first));
    });
}

std::optional<Sounds> read(const QString& path, std::string_view signature)
{
    try {
        QFile file;
        if (path.isEmpty() || !cachefiles::openRegularFile(path, file))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        // readAll() reports no failure by itself: it returns the bytes it got, so the error is
        // asked for separately.
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     signature);
    } catch (const std::exception&) {
        return std::nullopt; // too little memory
    }
}

bool write(const QString& path, std::string_view signature, const Sounds& sounds)
{
    if (path.isEmpty() || signature.size() > kLongestSignature)
        return false;
    // What could not be read back is not kept: it is worked out again next time.
    const auto keeps = [](const Sounds::Record& r) {
        // parse() refuses the whole file for a single record it does not accept, so such a record
        // is left out here.
        return !r.first.empty() && r.first.size() <= kLongestWord &&
               r.second.size() <= kLongestPronunciation && pronunciation::isWellFormed(r.second);
    };
    std::string records;
    std::uint64_t count = 0;
    for (const Sounds::Record& r : sounds.records()) {
        if (!keeps(r))
            continue;
        const auto& [word, kept] = r;
        // Counts the records written, not sounds.size(), since parse() expects exactly this many.
        ++count;
        putNumber(records, word.size(), 1);
        records += word;
        putNumber(records, kept.size(), 2);
        records += kept;
    }
    std::string header(kMagic);
    putNumber(header, signature.size(), 4);
    header += signature;
    putNumber(header, count, 4);
    putNumber(header, XXH3_64bits(records.data(), records.size()), 8);

    // QSaveFile does not create missing folders; mkpath() also succeeds when the folder is there
    // already.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto put = [&file](const std::string& bytes) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
    };
    // The order matters: commit() puts the new file in place of the old one, and it is reached
    // only when both parts were written in full. Otherwise the QSaveFile is destroyed uncommitted
    // and the old file stays.
    return put(header) && put(records) && file.commit();
}

} // namespace search::soundcache
