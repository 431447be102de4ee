// The pronunciations kept for a small word list read back from a file that holds
// anything: its records as they come, the file's hash made to fit for half of the inputs so
// that they reach the checks of the records. What is read is indexed and searched: the
// rhymes by sound and the syllables may not read outside the tables or the index.
//
// Input: a byte whose low bit makes the hash fit, a byte giving the number of records, then
// the records' bytes (a word's length, the word, the pronunciation's length in two bytes,
// the pronunciation, and so on).

#include "lexicon/tables.h"
#include "search/searcher.h"
#include "search/soundcache.h"
#include "search/soundindex.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <xxhash.h>

using namespace Qt::StringLiterals;

namespace {

const lexicon::Lexicon& wordList()
{
    static const lexicon::Lexicon lexicon = [] {
        lexicon::Lexicon made;
        for (const auto& [dutch, dialect] : {std::pair{"vlinder", "vlinder"},
                                             {"ginder", "ginner"},
                                             {"kou", "kaw"},
                                             {"vrouw", "vraw"},
                                             {"\xE6tsen", "\xC9verzel"},
                                             {"a", "a\xDF"},
                                             {"koeien", "keujen"}})
            made.lijst2.append(dutch, dialect);
        made.lijst4.append("Zwolle", "Zwol");
        return made;
    }();
    return lexicon;
}

void putNumber(QByteArray& to, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir folder;
    const QString file = folder.filePath(u"kept.sound"_s);
    constexpr std::string_view kSignature = "fuzz 1";
    const lexicon::Lexicon& lexicon = wordList();

    // The header as the file has it, around the records of the input.
    const char* records = reinterpret_cast<const char*>(data + 2);
    const std::size_t recordBytes = size - 2;
    const bool fits = data[0] & 1;
    QByteArray bytes("TLVSND01");
    putNumber(bytes, kSignature.size(), 4);
    bytes.append(kSignature.data(), static_cast<qsizetype>(kSignature.size()));
    putNumber(bytes, data[1], 4);
    putNumber(bytes, fits ? XXH3_64bits(records, recordBytes) : 0x5EED, 8);
    bytes.append(records, static_cast<qsizetype>(recordBytes));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        std::abort();
    out.close();

    const std::optional<search::soundcache::Sounds> sounds =
        search::soundcache::read(file, kSignature);
    if (!sounds)
        return 0;
    const search::SoundIndex index(lexicon, *sounds);
    if (index.pronounced() > index.size())
        std::abort();
    for (std::uint32_t n = 0; n < index.size(); ++n) {
        static_cast<void>(index.syllablesOf(n));
        const std::uint32_t full = index.fullKeyOf(n);
        if (full == search::SoundIndex::kNone)
            continue;
        index.forEachWithFullKey(full, [&](std::uint32_t other) {
            if (index.fullKeyOf(other) != full)
                std::abort();
        });
        index.forEachWithVowelKey(index.vowelKeyOfFull(full), [&](std::uint32_t other) {
            if (index.vowelKeyOfFull(index.fullKeyOf(other)) != index.vowelKeyOfFull(full))
                std::abort();
        });
        static_cast<void>(index.fullKeyOfSpelledEnding(index.textOf(n)));
    }
    return 0;
}
