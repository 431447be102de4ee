#pragma once

#include <QString>

#include <array>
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

// Narrows every character of `text`; one that the code page lacks (a pair of surrogates
// one character) becomes `missing`.
std::string narrow(QStringView text, char missing = '?');

namespace detail {
constexpr std::array<char, 256> makeSmallLetters()
{
    std::array<char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
        const bool highCapital = b == 0x8A || b == 0x8C || b == 0x8E; // Š Œ Ž
        const unsigned small = capital ? b + 32 : highCapital ? b + 16 : b == 0x9F ? 0xFF : b;
        table[b] = static_cast<char>(small);
    }
    return table;
}
inline constexpr std::array<char, 256> kSmallLetters = makeSmallLetters();
} // namespace detail

// The small letter of a capital of the code page (A to Z, the accented capitals, Š, Œ, Ž,
// Ÿ), as Unicode lowers its character; every other byte stays as it is.
inline char lowerCapitals(char b)
{
    return detail::kSmallLetters[static_cast<unsigned char>(b)];
}
// The text with every capital of the code page made its small letter.
std::string lowerCapitals(std::string_view bytes);

} // namespace lexicon::codepage
