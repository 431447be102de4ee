/*
 * Narrows typed text to the bytes of the code page, and tells vowels among such bytes by a table
 * worked out at compile time.
 */
#include "textmatch.h"

#include "lexicon/codepage.h"

#include <array>

namespace search {
namespace {

constexpr std::array<bool, 256> makeVowels()
{
    std::array<bool, 256> set{};
    for (const unsigned char c : {'a', 'e', 'i', 'o', 'u'})
        set[c] = true;
    for (const unsigned c : {0xE0u, 0xE1u, 0xE2u, 0xE4u, 0xF2u, 0xF3u, 0xF4u, 0xF6u})
        set[c] = true;
    for (unsigned c = 0xE8; c <= 0xEF; ++c)
        set[c] = true;
    for (unsigned c = 0xF9; c <= 0xFC; ++c)
        set[c] = true;
    return set;
}

constexpr std::array<bool, 256> kVowels = makeVowels();

} // namespace

bool isVowel(char c)
{
    // Where char is signed, è (0xE8) is negative and would index before the table without the
    // cast.
    return kVowels[static_cast<unsigned char>(c)];
}

std::optional<std::string> toCodePage(QStringView typed)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(typed.size()));
    for (const QChar c : typed) {
        char b;
        if (!lexicon::codepage::tryNarrow(c, b))
            return std::nullopt;
        bytes.push_back(b);
    }
    return bytes;
}

} // namespace search
