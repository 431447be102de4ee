#include "collation.h"

#include "charactermodel.h"
#include "lexicon/codepage.h"
#include "textsort.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>
#include <unicode/ucol.h>
#include <unicode/uversion.h>

namespace search {
namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t folded(char16_t c)
{
    return c <= u'Z' ? c + 32 : c;
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

int compareCodeUnits(QStringView a, QStringView b)
{
    const auto common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode() ? -1 : 1;
    }
    return sign(static_cast<int>(a.size() - b.size()));
}

// Where both texts are plain letters A to Z, a to z, as far as they need to be compared,
// ICU's order for Dutch is simple: the letters compared without regard to case decide;
// texts alike but for case are decided at their first difference in case, a small letter
// first. Most words are plain, and this spares them ICU. Returns nothing when another
// character takes part.
template <typename Text>
std::optional<int> comparePlainLetters(Text a, Text b)
{
    const std::size_t common = std::min<std::size_t>(a.size(), b.size());
    int caseDifference = 0;
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = a[i];
        const auto cb = b[i];
        if (ca == cb) {
            if (!isAsciiLetter(ca))
                return std::nullopt;
            continue;
        }
        if (!isAsciiLetter(ca) || !isAsciiLetter(cb))
            return std::nullopt;
        if (folded(ca) != folded(cb))
            return folded(ca) < folded(cb) ? -1 : 1;
        if (caseDifference == 0)
            caseDifference = ca > cb ? -1 : 1; // 'a' (61) is above 'A' (41) and comes first
    }
    // The longer text goes on with letters only: it sorts after the shorter one.
    const Text& longer = a.size() > b.size() ? a : b;
    for (std::size_t i = common; i < static_cast<std::size_t>(longer.size()); ++i) {
        if (!isAsciiLetter(longer[i]))
            return std::nullopt;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return caseDifference;
}

struct Utf16View
{
    const char16_t* data;
    std::size_t length;
    std::size_t size() const { return length; }
    char16_t operator[](std::size_t i) const { return data[i]; }
};

Utf16View utf16(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// Plain when the first sixteen characters (all, in a shorter text) are letters A to Z,
// a to z; a shorter text is padded with zeros, which sort before every letter.
template <typename Text>
bool packPrefix(Text text, std::uint64_t& first, std::uint64_t& second)
{
    const std::size_t length = std::min<std::size_t>(text.size(), 16);
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint64_t& word = i < 8 ? first : second;
        word <<= 8;
        if (i < length) {
            if (!isAsciiLetter(text[i]))
                return false;
            word |= static_cast<std::uint8_t>(folded(text[i]));
        }
    }
    return true;
}

} // namespace

Collation::Collation() : collator_(QLocale(QLocale::Dutch, QLocale::Netherlands)) {}

int Collation::compare(QStringView a, QStringView b) const
{
    if (const auto plain = comparePlainLetters(utf16(a), utf16(b)))
        return *plain;
    return compareThroughIcu(a, b);
}

int Collation::compare(std::string_view a, std::string_view b) const
{
    return compare(a, b, Reading::Forward);
}

int Collation::compare(std::string_view a, std::string_view b, Reading reading) const
{
    const std::optional<int> modelled =
        reading == Reading::Forward ? compareModelled(ForwardCharacters{a}, ForwardCharacters{b})
                                    : compareModelled(BackwardCharacters{a}, BackwardCharacters{b});
    return modelled ? *modelled : compareThroughIcu(a, b, reading);
}

bool Collation::knowsEveryLetterOf(std::string_view text)
{
    return isModelled(ForwardCharacters{text});
}

std::optional<bool> Collation::sameLetters(std::string_view a, std::string_view b,
                                           std::size_t count, Reading reading)
{
    return reading == Reading::Forward
               ? sameClasses(ForwardCharacters{a}, ForwardCharacters{b}, count)
               : sameClasses(BackwardCharacters{a}, BackwardCharacters{b}, count);
}

int Collation::compareThroughIcu(std::string_view a, std::string_view b, Reading reading) const
{
    QString wideA = lexicon::codepage::widen(a);
    QString wideB = lexicon::codepage::widen(b);
    if (reading == Reading::Backward) {
        std::reverse(wideA.begin(), wideA.end());
        std::reverse(wideB.begin(), wideB.end());
    }
    return compareThroughIcu(wideA, wideB);
}

void Collation::sort(std::vector<QString>& texts) const
{
    // Most words differ within their first sixteen letters: comparing the packed keys then
    // gives the order of compare() at the cost of one integer comparison.
    struct PrefixKeyedString
    {
        PrefixKey key;
        std::size_t index;
    };
    std::vector<PrefixKeyedString> keyed(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        keyed[i] = {prefixKey(texts[i]), i};
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const PrefixKeyedString& a, const PrefixKeyedString& b) {
                         if (a.key.plain && b.key.plain && a.key.differs(b.key))
                             return a.key < b.key;
                         return less(texts[a.index], texts[b.index]);
                     });
    std::vector<QString> sorted;
    sorted.reserve(texts.size());
    for (const PrefixKeyedString& k : keyed)
        sorted.push_back(std::move(texts[k.index]));
    texts = std::move(sorted);
}

void Collation::sort(std::vector<std::string_view>& texts, Reading reading) const
{
    const std::vector<std::uint32_t> positions = sortedPositions(texts, reading);
    std::vector<std::string_view> inOrder(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        inOrder[i] = texts[positions[i]];
    texts = std::move(inOrder);
}

std::vector<std::uint32_t> Collation::sortedPositions(const std::vector<std::string_view>& texts,
                                                      Reading reading) const
{
    TextSorter sorter(*this);
    return sorter.sortedPositions(texts, reading);
}

QByteArray Collation::icuVersion()
{
    // The version of the collator for Dutch: its rules, the root order it tailors and the
    // code that applies them. Qt's collation is ICU's, from the same library.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("nl_NL", &status);
    UVersionInfo version{};
    if (U_SUCCESS(status))
        ucol_getVersion(collator, version);
    ucol_close(collator);
    UVersionInfo library{};
    u_getVersion(library);
    QByteArray bytes(reinterpret_cast<const char*>(version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(library), sizeof library);
    return bytes;
}

QByteArray Collation::signature()
{
    const CharacterModel& model = characterModel();
    QByteArray bytes(qVersion());
    // What the model leaves to ICU (æ, ß, €, control characters, and texts of them) is
    // ordered by the ICU the program runs with.
    bytes.append(icuVersion());
    for (const auto* table : {&model.primary, &model.secondary, &model.tertiary})
        bytes.append(reinterpret_cast<const char*>(table->data()), table->size());
    bytes.append(reinterpret_cast<const char*>(model.place.data()), sizeof model.place);
    return bytes;
}

Collation::PrefixKey Collation::prefixKey(QStringView text)
{
    PrefixKey key;
    key.plain = packPrefix(utf16(text), key.first, key.second);
    return key;
}

int Collation::compareThroughIcu(QStringView a, QStringView b) const
{
    if (const int c = collator_.compare(a, b))
        return sign(c);
    return compareCodeUnits(a, b);
}

} // namespace search
