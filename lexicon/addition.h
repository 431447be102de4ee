#pragma once

#include "tables.h"

#include <QDir>
#include <QString>

#include <optional>
#include <string>

// A pair of words added to the dictionary of a word list, by its user: as one dictionary
// line "dutch > brammels.", where the list's makers would write it.
namespace lexicon {

// The pair as it is to be added: both sides without blanks around them.
struct NewPair
{
    QString dutch;
    QString brammels;
};

// The dictionary line that adds the pair, in the code page.
std::string dictionaryLine(const NewPair& pair);

// Why the pair cannot be added to a word list whose tables are `lexicon`, as a message for
// the user; nothing when it can. Refused: an empty side, a side holding '>', ',', ';', ':'
// or a line break, another control character (a Ctrl+Z ends a plain source), or a French or
// German remark ("fr. ", "du. ", which the list reads as one), a side longer than a table's field
// or a line longer than the loading reads, a character the code page lacks, and a pair the
// dictionary already holds.
std::optional<QString> refusal(const NewPair& pair, const Lexicon& lexicon);

// Adds the line of an accepted pair to the dictionary of the word list in `dir`: to its
// plain source when there is one (in the source's own encoding and line ends; its encoded
// file is then made from it as at start-up), otherwise to the encoded file as an encoded
// line. Each file is replaced whole or not at all. Throws Error naming the file when it
// cannot be read or written; the files are then as they were. (An encoded file that cannot
// be made from the source once it is written is made when the list is opened again, in
// memory if need be.)
void addPair(const QDir& dir, const NewPair& pair);

// Copies the word list's files of `from` (encoded and plain, those present) into the
// folder `to`, made when needed, and adds the pair to the copy. Throws Error naming the
// file that could not be read or written; what was copied is removed again.
void copyWordListWith(const QDir& from, const QDir& to, const NewPair& pair);

} // namespace lexicon
