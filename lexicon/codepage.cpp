/*
 * Translates between single bytes and UTF-16 characters through a 256-entry table built at compile
 * time: the 32 listed characters for bytes 80 to 9F, the same number for the rest. Widening
 * indexes that table, while narrowing takes the number itself or searches the 32 entries. The
 * string forms work character by character on the same data, so the two directions agree.
 */
#include "codepage.h"

#include <algorithm>
#include <array>

namespace lexicon::codepage {
namespace {

// Bytes 80 to 9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighBytes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr bool isHighByte(unsigned code)
{
    return code >= 0x80 && code < 0xA0;
}

constexpr std::array<char16_t, 256> makeWideTable()
{
    std::array<char16_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        table[b] = isHighByte(b) ? kHighBytes[b - 0x80] : static_cast<char16_t>(b);
    return table;
}

// The character of every byte.
constexpr std::array<char16_t, 256> kWide = makeWideTable();

} // namespace

QChar widen(unsigned char b)
{
    return QChar(kWide[b]);
}

bool tryNarrow(QChar c, char& out)
{
    const char16_t u = c.unicode();
    // Characters 80 to 9F must go on to the search: U+0081 is entry 1 and gives byte 81, while
    // U+0080 is in no entry and fails.
    if (u < 0x100 && !isHighByte(u)) {
        out = static_cast<char>(u);
        return true;
    }
    const auto it = std::find(kHighBytes.begin(), kHighBytes.end(), u);
    if (it == kHighBytes.end())
        return false;
    // The euro sign, U+20AC, is entry 0 and gives byte 80; U+0178 is entry 31 and gives 9F.
    out = static_cast<char>(0x80 + (it - kHighBytes.begin()));
    return true;
}

char narrow(QChar c)
{
    char b;
    return tryNarrow(c, b) ? b : '?';
}

QString widen(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // Without the cast, byte E9 would be a negative index where char is signed.
    for (const char b : bytes)
        *out++ = kWide[static_cast<unsigned char>(b)];
    return text;
}

std::string narrow(QStringView text, char missing)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range takes two units and becomes one `missing`.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // After a skipped pair, text[i] is its low surrogate, which the table lacks, so the pair
        // gives one `missing`.
        char b;
        bytes.push_back(tryNarrow(text[i], b) ? b : missing);
    }
    return bytes;
}

std::string lowerCapitals(std::string_view bytes)
{
    std::string small(bytes);
    for (char& b : small)
        b = lowerCapitals(b);
    return small;
}

} // namespace lexicon::codepage
