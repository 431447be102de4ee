#pragma once

#include <QDir>
#include <QString>

#include <vector>

// A check of a word list for its makers: what in the plain sources loads to something the
// maker most likely did not mean.
namespace lexicon {

struct Finding
{
    QString file; // the file's name, as it stands in the folder
    int line = 0; // from 1
    QString message;

    bool operator==(const Finding&) const = default;
};

// Checks the word list of `dir`: each plain source, or its encoded file where the source
// is absent (a file with neither is skipped: the caller checks presence). Findings come
// file by file (dictionary, rhyme groups, place names), each file's in line order:
// - any file: an empty line; blanks at the end of a line; a character that the code page
//   cannot hold (it is stored as "?");
// - dictionary: a line with ">" whose last character is not "." (the character is
//   dropped), that gives an empty Dutch or dialect word, or that stands in the file
//   before; a remark with nothing after its marker (": ", "ook:") or longer than the
//   loading keeps (kRemarkWidth characters);
// - rhyme groups: a line before the first "**" (skipped); an ending of more than ten
//   characters (cut) or holding a blank; an ending that a later group holds as well (only
//   the last group counts);
// - place names: a line without ";".
// Throws Error when a file cannot be read or an encoded line not decoded.
std::vector<Finding> checkWordList(const QDir& dir);

// The closing line of a check: "Geen meldingen.", "1 melding." or "N meldingen.".
QString findingsSummary(std::size_t count);

} // namespace lexicon
