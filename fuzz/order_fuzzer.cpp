// The order of all words read back from a file that holds anything: arbitrary numbers in
// a kept order of a small word list, with the file's hashes made to fit so that they reach
// the checks of what the numbers say. The searches then run on the order, if taken, or
// without it; neither may read outside the tables.
//
// Input: a byte whose low bit chooses numbers within the ranges (to reach the searches
// with an order that is wrong but fits) or as they come, and otherwise whose other bits
// may give the number of dictionary entries; a byte giving the number of texts, then the
// numbers, repeated as far as the file needs them.

#include "lexicon/tables.h"
#include "search/listmodel.h"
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
                                             {"bank", "bankske"},
                                             {"zul", "zul"},
                                             {"\xC9verzel", "everzel"},
                                             {"deur", "deure"}})
            made.lijst2.append(dutch, dialect);
        made.lijst4.append("Zulmaar", "Zulmoar");
        made.lijst4.append("Bree", "Brie");
        made.rijmgroepen.openGroup();
        made.rijmgroepen.appendEnding("ai");
        made.rijmgroepen.appendEnding("oai");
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
    const QString file = folder.filePath(u"order.bin"_s);
    const lexicon::Lexicon& lexicon = wordList();
    static const QByteArray header = [&] {
        search::ordercache::write(file, lexicon, search::TextOrder(lexicon));
        QFile kept(file);
        return kept.open(QIODevice::ReadOnly) ? kept.read(48) : QByteArray();
    }();
    if (header.size() != 48)
        std::abort();

    const bool withinRanges = data[0] & 1;
    const std::uint32_t entries =
        2 * static_cast<std::uint32_t>(lexicon.index2() + lexicon.index4());
    const std::uint32_t texts = 1 + data[1] % entries;
    std::vector<std::uint32_t> numbers(2 * entries + 2 * texts);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::uint32_t n = 0;
        for (std::size_t b = 0; b < 4; ++b)
            n = n << 8 | data[2 + (4 * i + b) % (size - 2)];
        if (withinRanges && i < 2 * entries) {
            n %= texts; // a rank
        } else if (withinRanges) {
            // A reference: a column, a position in its table, the columns that have the text.
            const std::uint32_t column = n & 3;
            const auto count =
                static_cast<std::uint32_t>(column < 2 ? lexicon.index2() : lexicon.index4());
            n = (n & 0xF0000000u) | column << 26 | (1 + (n >> 4) % count);
        }
        numbers[i] = n;
    }

    QByteArray bytes = header;
    std::memcpy(bytes.data() + 32, &texts, sizeof texts);
    if (!withinRanges && (data[0] & 2) != 0) {
        // Another split of the entries between the dictionary and the place names.
        const std::uint32_t dictionaryEntries = data[0] >> 2;
        std::memcpy(bytes.data() + 36, &dictionaryEntries, sizeof dictionaryEntries);
    }
    const std::uint64_t hash = XXH3_64bits(numbers.data(), numbers.size() * sizeof(std::uint32_t));
    std::memcpy(bytes.data() + 40, &hash, sizeof hash);
    bytes.append(reinterpret_cast<const char*>(numbers.data()),
                 static_cast<qsizetype>(numbers.size() * sizeof(std::uint32_t)));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        std::abort();
    out.close();

    search::Searcher searcher(lexicon);
    searcher.prepare(file);
    search::ListModel list;
    for (const QString& typed : {u"b"_s, u"z"_s, u"ai"_s, u"l"_s, u"e"_s, u"oai"_s}) {
        searcher.lookUp(search::kDutch, typed, list);
        searcher.lookUp(search::kDialect, typed, list);
        for (const auto kind : {search::RhymeKind::Exact, search::RhymeKind::Sound}) {
            searcher.findRhymes(search::kDutch, kind, typed, list);
            searcher.findRhymes(search::kDialect, kind, typed, list);
        }
    }
    for (int row = 0; row < list.count(); ++row)
        static_cast<void>(list.item(row));
    return 0;
}
