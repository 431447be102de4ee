/*
 * Turns text into hexadecimal digits and back, two per code page byte. The QString functions
 * narrow their text to the code page and leave the digits to the byte functions, which append to
 * the caller's string. Decoding stops at the first bad pair, which decoderen turns into an Error.
 */
#include "codec.h"

#include "codepage.h"
#include "error.h"

#include <array>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

constexpr std::array<signed char, 256> makeDigitValues()
{
    std::array<signed char, 256> values{};
    // Zero is a digit's own value, so every other character needs -1 to be told apart.
    values.fill(-1);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        values['A' + i] = static_cast<signed char>(10 + i);
        values['a' + i] = static_cast<signed char>(10 + i);
    }
    return values;
}

constexpr std::array<signed char, 256> kDigitValues = makeDigitValues();

int digitValue(char c)
{
    // Where char is signed, a byte from 0x80 up would otherwise index before the table.
    return kDigitValues[static_cast<unsigned char>(c)];
}

} // namespace

void encodeBytes(std::string_view bytes, std::string& out)
{
    const std::size_t start = out.size();
    // May reallocate, so `bytes` must not view `out` itself.
    out.resize(start + 2 * bytes.size());
    char* p = out.data() + start;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = kDigits[b >> 4];
        *p++ = kDigits[b & 0xF];
    }
}

std::optional<std::size_t> decodeBytes(std::string_view hex, std::string& out)
{
    // An odd last character is ignored: "414" gives one byte, 0x41.
    const std::size_t pairs = hex.size() / 2;
    const std::size_t start = out.size();
    out.resize(start + pairs);
    char* p = out.data() + start;
    for (std::size_t k = 0; k < pairs; ++k) {
        const int high = digitValue(hex[2 * k]);
        const int low = digitValue(hex[2 * k + 1]);
        if (high < 0 || low < 0) {
            // Keeps the bytes before the bad pair: "41G0" leaves 0x41 appended and returns 2, the
            // pair's offset in `hex`.
            out.resize(start + k);
            return 2 * k;
        }
        *p++ = static_cast<char>(high << 4 | low);
    }
    return std::nullopt;
}

QString invalidPairMessage(QStringView pair)
{
    return u"'$"_s + pair + u"' is not a valid integer value"_s;
}

QString coderen(QStringView line)
{
    std::string encoded;
    encodeBytes(codepage::narrow(line), encoded);
    return QString::fromLatin1(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

QString decoderen(QStringView encoded)
{
    // A character outside the code page can never be a digit; '?' keeps it one.
    const std::string hex = codepage::narrow(encoded);
    std::string bytes;
    if (const auto bad = decodeBytes(hex, bytes))
        throw Error(invalidPairMessage(encoded.mid(static_cast<qsizetype>(*bad), 2)));
    return codepage::widen(bytes);
}

} // namespace lexicon
