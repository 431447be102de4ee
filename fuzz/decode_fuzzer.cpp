// Decoding arbitrary encoded lines: either the first pair that is not hexadecimal is
// reported, or the bytes encode back to the (capitalised) digits.

#include "lexicon/codec.h"
#include "lexicon/codepage.h"
#include "lexicon/error.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view hex(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    const auto bad = lexicon::decodeBytes(hex, bytes);
    if (!bad) {
        std::string back;
        lexicon::encodeBytes(bytes, back);
        std::string expected(hex.substr(0, size / 2 * 2));
        for (char& c : expected)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (back != expected)
            std::abort();
    } else if (*bad % 2 != 0 || bytes.size() != *bad / 2) {
        std::abort();
    }
    // The 16-bit form agrees with the byte form.
    try {
        const QString decoded = lexicon::decoderen(lexicon::codepage::widen(hex));
        if (bad || decoded != lexicon::codepage::widen(bytes))
            std::abort();
    } catch (const lexicon::Error&) {
        if (!bad)
            std::abort();
    }
    return 0;
}
