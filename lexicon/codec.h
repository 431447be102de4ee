#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The line codec of the encoded data files: every character of a line is written as the
// two hexadecimal digits of its byte in the code page.
namespace lexicon {

// The encoded form of a line: each character narrowed through the code page and written
// as exactly two capital hexadecimal digits. A character the code page lacks is written
// as 3F ("?"). Cannot fail.
QString coderen(QStringView line);

// The line an encoded text stands for: each pair of digits (capitals or small letters) is
// the byte of one character; an unpaired last digit is ignored. Throws Error with the
// message "'$xy' is not a valid integer value" on the first pair that is not hexadecimal.
QString decoderen(QStringView encoded);

// The byte-level forms, for whole files.

// Appends the two digits of every byte of `bytes` to `out`.
void encodeBytes(std::string_view bytes, std::string& out);

// Appends the bytes that the pairs of `hex` stand for to `out`. On a pair that is not
// hexadecimal, returns the offset of that pair in `hex`; `out` then holds the bytes of the
// pairs before it.
std::optional<std::size_t> decodeBytes(std::string_view hex, std::string& out);

// The message for a pair of characters that is not hexadecimal.
QString invalidPairMessage(QStringView pair);

} // namespace lexicon
