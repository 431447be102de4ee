#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace hunspell {

// The .aff file for a dictionary of `words` (texts in the code page), in UTF-8. It has no
// affixes (every form is a word of the .dic); it tells Hunspell how to read a text and
// what a writer gets wrong:
// - SET UTF-8, LANG nl (Dutch's rules for capitals, such as IJ);
// - WORDCHARS: the apostrophes and the hyphen are part of a word ('t, zo'n, Sint-Jan);
// - ICONV: the typographic apostrophe (’) read as the plain one, which the list writes;
// - BREAK: a word with hyphens known in its parts, and a word between apostrophes as
//   quotation marks known without them, as nakijken reads a text;
// - TRY: the characters of the words, the most frequent first;
// - REP: the spelling variants (search/spellingvariants.h), and a letter doubled or not;
// - MAP: the letters with and without accents of one letter (charactermodel.h), a group
//   each of the small letters and of the capitals.
QByteArray affText(const std::vector<std::string_view>& words);

// The characters of `words` by how often they occur, the most frequent first (ties in the
// order of the code page), each once: TRY's letters.
QString charactersByFrequency(const std::vector<std::string_view>& words);

// MAP's groups: for each letter the characters of the code page that are a form of it, the
// small letters in one group and the capitals in another, each group with more than one.
std::vector<QString> accentGroups();

} // namespace hunspell
