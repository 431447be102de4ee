#pragma once

#include "lexicon/tables.h"

#include <QFile>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// What the files of the user's cache have in common (ordercache.h, nearwordscache.h): the
// hash of what they were made from, the hash of their numbers against damage, and how they
// are opened.
namespace search::cachefiles {

// A hash of all an order of the lexicon's texts is made from: the collation's signature and
// the bytes of both tables. The same tables with the same collation give the same order.
std::array<std::uint64_t, 2> madeFrom(const lexicon::Lexicon& lexicon);

// A hash of runs of numbers, one after the other.
std::uint64_t hashOfRuns(std::span<const std::span<const std::uint32_t>> runs);

// Opens `path` for reading when it is a regular file. Anything else at that place (a named
// pipe, a device) is not opened: opening it could wait without end, or read without end.
bool openRegularFile(const QString& path, QFile& file);

// A file kept beside the order file `orderFile` for the same word list: its name with
// `ending` (".near", say) for its ".bin".
QString beside(const QString& orderFile, QLatin1StringView ending);

} // namespace search::cachefiles
