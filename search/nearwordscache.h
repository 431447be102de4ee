#pragma once

#include "lexicon/tables.h"
#include "nearwordsindex.h"
#include "textorder.h"

#include <QString>

#include <memory>

// The index of the near words (NearWordsIndex) kept in a file beside the order of all words
// (ordercache.h), so that a start with the same word list has it without a pass over all
// texts. Taken only when it was made from tables with the same texts, with the same
// collation, undamaged, and with every number fitting the order; otherwise made anew.
namespace search::nearwordscache {

// Where the index that goes with the order kept in `orderFile` is kept; empty for none.
QString fileBeside(const QString& orderFile);

// The index kept in `path` for `order` of the lexicon's texts; nothing when there is no such
// file, or it was made from other texts or with another collation, or it is damaged (or
// memory runs short).
std::unique_ptr<NearWordsIndex> read(const QString& path, const lexicon::Lexicon& lexicon,
                                     const TextOrder& order);

// Keeps `index`, made for the order of the lexicon's texts, in `path`, which is replaced
// whole or left as it was. False when it could not be written.
bool write(const QString& path, const lexicon::Lexicon& lexicon, const NearWordsIndex& index);

} // namespace search::nearwordscache
