#pragma once

#include <QString>

#include <string>
#include <string_view>

// The single-byte code page in which the lexicon's words are kept: Windows-1252.
// Its five unassigned bytes (81, 8D, 8F, 90, 9D hex) stand for the control characters
// of the same number, so every byte widens to a character and narrows back to itself.
namespace lexicon::codepage {

// The character that byte b stands for.
QChar widen(unsigned char b);

// The byte that stands for c; false when the code page has no byte for it.
bool tryNarrow(QChar c, char& out);

// The byte that stands for c, or '?' when the code page lacks c.
char narrow(QChar c);

QString widen(std::string_view bytes);

// Narrows every character of `text`; one that the code page lacks becomes '?'.
std::string narrow(QStringView text);

// The small letter of a capital of the code page (A to Z, the accented capitals, Š, Œ, Ž,
// Ÿ); every other byte stays as it is.
char smallLetter(char b);
// The text with every capital made its small letter.
std::string smallLetters(std::string_view bytes);

} // namespace lexicon::codepage
