#pragma once

#include "lexicon/tables.h"
#include "textorder.h"

#include <QDir>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// The order of all words (TextOrder) kept in a file between runs, so that a start with the
// same word list has it at once instead of working it out again. The file names what it
// was made from by a hash of the tables' texts and of the collation's signature: after a
// change to either it is made anew, never used.
namespace search::ordercache {

// Where the order of the word list in `folder` is kept: a file of its own for each
// word-list folder, in the user's cache folder. Empty when there is no cache folder.
QString fileFor(const QDir& folder);

// The order kept in `path` when it was made from tables with the same texts, with the
// same collation; nothing when there is no such file, or it was made from others, or it is
// damaged (or memory runs short).
std::unique_ptr<TextOrder> read(const QString& path, const lexicon::Lexicon& lexicon);

// The same in two steps, so that the reading of the file (a tenth of a second at full size,
// most of it taking fresh memory) can go beside the loading of the tables: what the file
// at `path` holds, read and checked against damage without the tables (nothing when there
// is no such file, it is damaged or memory runs short) ...
struct Kept
{
    std::array<std::uint64_t, 2> madeFrom; // the hash of the tables and the collation
    TextOrder::Parts parts;
};
std::optional<Kept> readAhead(const QString& path);
// ... and the order it holds when it was made from `lexicon`'s texts with the same
// collation.
std::unique_ptr<TextOrder> orderFor(std::optional<Kept> kept, const lexicon::Lexicon& lexicon);

// The size of the file that keeps the order of tables of these sizes with this many
// different texts.
std::size_t fileSize(int dictionaryEntries, int placeEntries, std::uint32_t textCount);

// Keeps the order of `lexicon` in `path`, which is replaced whole or left as it was.
// False when it could not be written: the order is then worked out again next time.
bool write(const QString& path, const lexicon::Lexicon& lexicon, const TextOrder& order);

} // namespace search::ordercache
