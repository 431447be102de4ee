// The near words' index read back from a file that holds anything: arbitrary numbers in the
// kept index of a small word list, with the file's hash made to fit so that they reach the
// checks of what the numbers say. The near words then come from the index, if taken, or
// from one made anew; neither may read outside the order or the tables.
//
// Input: a byte whose low bit chooses the true index with the kinds of the third and fourth
// characters of each text taken from the input (an index that is wrong but fits) or
// numbers as they come; a byte giving the number of odd texts, then the numbers, repeated
// as far as the file needs them.

#include "lexicon/tables.h"
#include "search/nearwordscache.h"
#include "search/nearwordsindex.h"
#include "search/ordercache.h"
#include "search/searcher.h"
#include "search/textorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include <xxhash.h>

using namespace Qt::StringLiterals;

namespace {

const lexicon::Lexicon& wordList()
{
    static const lexicon::Lexicon lexicon = [] {
        lexicon::Lexicon made;
        for (const auto& [dutch, dialect] : {std::pair{"kraai", "kroai"},
                                             {"bank", "baank"},
                                             {"bankstel", "bankske"},
                                             {"zul", "zul"},
                                             {"\xE6tsen", "\xC9verzel"},
                                             {"a", "a\xDF"},
                                             {"deur", "deure"}})
            made.lijst2.append(dutch, dialect);
        made.lijst4.append("Zulmaar", "Zulmoar");
        made.lijst4.append("Bree", "Brie");
        return made;
    }();
    return lexicon;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    static QTemporaryDir folder;
    const QString order = folder.filePath(u"order.bin"_s);
    const QString file = folder.filePath(u"order.near"_s);
    const lexicon::Lexicon& lexicon = wordList();
    static const search::TextOrder ordered(lexicon);
    static const search::NearWordsIndex made(lexicon, ordered);
    static const QByteArray header = [&] {
        search::ordercache::write(order, lexicon, ordered);
        search::nearwordscache::write(file, lexicon, made);
        QFile kept(file);
        return kept.open(QIODevice::ReadOnly) ? kept.read(48) : QByteArray();
    }();
    if (header.size() != 48)
        std::abort();

    const bool fits = data[0] & 1;
    const std::uint32_t texts = ordered.textCount();
    const std::uint32_t odd =
        fits ? static_cast<std::uint32_t>(made.parts().oddRanks.size()) : data[1] % (texts + 1);
    std::vector<std::uint32_t> numbers(texts + odd);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::uint32_t n = 0;
        for (std::size_t b = 0; b < 4; ++b)
            n = n << 8 | data[2 + (4 * i + b) % (size - 2)];
        numbers[i] = n;
    }
    if (fits) {
        // The true kinds of the first two characters and the true odd ranks; the third and
        // fourth anything within the classes, none after the end of the text.
        for (std::uint32_t rank = 0; rank < texts; ++rank) {
            std::uint32_t kinds = made.parts().firstKinds[rank] & 0xFFFF;
            if (!made.odd(rank) && made.kindAt(rank, 1) != 0) {
                const std::uint32_t third = numbers[rank] % search::NearWordsIndex::kKinds;
                const std::uint32_t fourth =
                    third == 0 ? 0 : (numbers[rank] >> 8) % search::NearWordsIndex::kKinds;
                kinds |= third << 16 | fourth << 24;
            }
            numbers[rank] = kinds;
        }
        for (std::uint32_t i = 0; i < odd; ++i)
            numbers[texts + i] = made.parts().oddRanks[i];
    }

    QByteArray bytes = header;
    std::memcpy(bytes.data() + 36, &odd, sizeof odd);
    const std::uint64_t hash = XXH3_64bits(numbers.data(), numbers.size() * sizeof(std::uint32_t));
    std::memcpy(bytes.data() + 40, &hash, sizeof hash);
    bytes.append(reinterpret_cast<const char*>(numbers.data()),
                 static_cast<qsizetype>(numbers.size() * sizeof(std::uint32_t)));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        std::abort();
    out.close();

    search::Searcher searcher(lexicon);
    searcher.prepare(order);
    searcher.waitUntilPrepared();
    for (const QString& typed : {u"b"_s, u"bnk"_s, u"kraa"_s, u"zulmoar"_s, u"etsen"_s, u"as"_s}) {
        for (const search::Languages language : {search::kDutch, search::kDialect}) {
            for (const search::NearWord& word : searcher.nearWords(language, typed))
                static_cast<void>(word.text.size());
        }
    }
    return 0;
}
