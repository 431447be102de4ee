#pragma once

#include "tables.h"

#include <QDir>
#include <QString>

#include <optional>
#include <string>

// A pair of words added to the dictionary of a word list, by its user: as one dictionary
// line "dutch > brammels.", or with a meaning "dutch: meaning > brammels.", where the list's
// makers would write it.
namespace lexicon {

// The longest meaning an added pair can have: the loading keeps kRemarkWidth characters of
// a remark, which holds the meaning between its marker ": " and the blank before '>'.
inline constexpr std::size_t kMeaningWidth = kRemarkWidth - 3;

// The pair as it is to be added: both sides without blanks around them, and the meaning of
// the Dutch word that the translation is for (": zitbank"), likewise; empty for none.
struct NewPair
{
    QString dutch;
    QString brammels;
    QString meaning = {};
};

// The dictionary line that adds the pair, in the code page: "dutch > brammels." or
// "dutch: meaning > brammels.".
std::string dictionaryLine(const NewPair& pair);

// Why the pair (each side trimmed) cannot be added as a dictionary line that the word list
// reads back as it is meant, as a message for the user; nothing when it can. Refused: an
// empty side, a side holding '>', ',', ';', ':' or a line break, another control character
// (a Ctrl+Z ends a plain source), or a French or German remark ("fr. ", "du. ", which the
// list reads as one), a side longer than a table's field (kWordWidth), and a character the
// code page lacks. The two sides together have no limit: the loading reads a line whole.
// The meaning (trimmed; empty is none) is refused where it holds '>', ',', ';', a line
// break or another control character, a remark's marker (": ", "ook:", which would end the
// meaning or cut the Dutch word), "fr. " or "du. ", a character the code page lacks, or is
// longer than kMeaningWidth. The line made of the pair must read back as exactly the pair
// with exactly that meaning (remarks.h).
// Whether the list holds the pair already is for addPair to tell, from its files.
std::optional<QString> refusal(const NewPair& pair);

// Whether `dictionary` holds the pair (each part trimmed) as an entry of its own: without a
// meaning, any entry of the two words (whatever its meaning); with one, an entry of the two
// words with that meaning. The same two words with another meaning are another entry.
bool holdsPair(const WordTable& dictionary, const NewPair& pair);

// What an addition came to.
struct AddResult
{
    enum class Outcome
    {
        Added,
        Refused,      // the pair cannot be added: `reason` says why; nothing was written
        AlreadyThere, // the word list's files hold the pair already (perhaps added by
                      // another program since the list was opened); nothing was written
        Busy,         // another program kept adding to the list for all the wait:
                      // `reason` says so; nothing was written
    };
    Outcome outcome = Outcome::Added;
    QString reason; // for the user, unless added
};

// Adds the pair (each side trimmed) to the dictionary of the word list in `dir`, unless
// refusal() refuses it or the dictionary holds it already: to its plain source when there
// is one (in the source's own encoding and line ends; its encoded file is then made from it
// as at start-up), otherwise to the encoded file as an encoded line.
//
// One addition at a time: each holds the list's lock (kLockFile, listlock.h) while it reads
// the dictionary as opening the list would read it now, looks for the pair there and
// writes. It waits up to kLockWait for another addition to end (Busy after that).
//
// Each file is replaced whole or not at all. Throws Error naming the file when it cannot
// be read or written (or, in a folder that cannot be written, the lock file cannot be
// made); the files are then as they were. (An encoded file that cannot be made from the
// source once it is written is made when the list is opened again, in memory if need be.)
[[nodiscard]] AddResult addPair(const QDir& dir, const NewPair& pair);

// Starts a word list in the folder `to` as a copy of the one in `from` (its files,
// encoded and plain, those present) with the pair added. Writes only into a folder that
// holds none of the word list's files: made when needed; one that holds any is refused
// with nothing written. Throws Error naming the file that could not be read or written;
// anything else that keeps the pair out (as addPair tells) is returned. Either way what the
// copy wrote is removed again, folders it made included, and nothing else.
[[nodiscard]] AddResult copyWordListWith(const QDir& from, const QDir& to, const NewPair& pair);

} // namespace lexicon
