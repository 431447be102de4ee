#pragma once

#include "lexicon/tables.h"

#include <QFile>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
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

// Reads the next `run.size()` numbers of `file` into `run`; false when it holds fewer.
bool readRun(QFile& file, std::span<std::uint32_t> run);

// Writes the cache file at `path` whole or not at all, its folder made when needed:
// `header`'s bytes, then the runs of numbers one after the other, in the machine's byte
// order. False when it cannot be written.
bool writeFile(const QString& path, std::span<const std::byte> header,
               std::span<const std::span<const std::uint32_t>> runs);

// A file kept beside the order file `orderFile` for the same word list: its name with
// `ending` (".near", say) for its ".bin".
QString beside(const QString& orderFile, QLatin1StringView ending);

} // namespace search::cachefiles
