#pragma once

#include <QString>

#include <cstddef>

namespace bench {

// What a full-size word list holds.
struct WordListSize
{
    int dictionaryEntries = 750'000;
    int placeNames = 250'000;
    int rhymeGroups = 50;
    int endingsPerGroup = 250;
};

// Writes the three plain sources of a deterministic word list into `dir`: real Dutch words
// from `dutchWords` (one word a line, UTF-8, as Debian's wdutch installs it) with dialect
// forms made by a few sound rules, in Windows-1252. Dictionary lines list one to three
// Dutch words and some carry remarks and French or German words, as real ones do; the
// dictionary gives exactly size.dictionaryEntries entries. Throws std::runtime_error when
// the word list cannot be read.
void writePlainWordList(const QString& dir, const QString& dutchWords, const WordListSize& size);

inline constexpr char kDutchWords[] = "/usr/share/dict/dutch";

} // namespace bench
