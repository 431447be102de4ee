#include "collation.h"

#include "lexicon/codepage.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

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

// How ICU's Dutch order treats the characters of the code page that words are made of:
// letters with or without one accent, digits, the blank, the hyphen, the apostrophe and
// the full stop. Each of them has one primary weight (the letter it is a form of), and
// texts of such characters compare as ICU compares them when read this way: first the
// primary classes position by position (a shorter text first when it is the beginning of
// the other), then the accents position by position, then the letter case, and last the
// 16-bit code units. The classes and ranks are learned from the collator itself, once, so
// they are those of the ICU the program runs with. Any other character (æ, ß, ligatures,
// signs, control characters) leaves the comparison to ICU.
struct CharacterOrder
{
    std::array<std::uint8_t, 256> primary{}; // 0: not modelled
    std::array<std::uint8_t, 256> secondary{};
    std::array<std::uint8_t, 256> tertiary{};
    std::array<char16_t, 256> unit{};
    // Where each character stands among all 256 on their own in ICU's order (equal ones
    // share a place), modelled or not: part of what the order of code-page texts rests on.
    std::array<std::uint16_t, 256> place{};
};

// The characters the model covers.
bool isWordCharacter(unsigned c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case ' ':
    case '-':
    case '\'':
    case '.':
    case 0x8A: // Š
    case 0x8E: // Ž
    case 0x9A: // š
    case 0x9E: // ž
    case 0x9F: // Ÿ
    case 0xFF: // ÿ
        return true;
    default:
        break;
    }
    // The accented letters of Latin-1, without ×, ÷ and the letters of their own (Æ, Ð,
    // Ø, Þ, ß and their small forms).
    if (c >= 0xC0 && c <= 0xFD) {
        const unsigned low = c & ~0x20u;
        return low != 0xC6 && low != 0xD0 && low != 0xD7 && low != 0xD8 && low != 0xDE && c != 0xDF;
    }
    return false;
}

CharacterOrder learnCharacterOrder()
{
    const QCollator collator(QLocale(QLocale::Dutch, QLocale::Netherlands));
    CharacterOrder order;
    std::vector<QString> single(256);
    std::vector<unsigned> all(256);
    for (unsigned c = 0; c < 256; ++c) {
        order.unit[c] = lexicon::codepage::widen(static_cast<unsigned char>(c)).unicode();
        single[c] = QString(QChar(order.unit[c]));
        all[c] = c;
    }
    const auto compare = [&](const QString& a, const QString& b) { return collator.compare(a, b); };
    // Sorted one by one, the characters of a primary class stand together, and within it
    // those of one accent.
    std::stable_sort(all.begin(), all.end(),
                     [&](unsigned a, unsigned b) { return compare(single[a], single[b]) < 0; });
    std::vector<unsigned> modelled;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool samePlace = i > 0 && compare(single[all[i - 1]], single[all[i]]) == 0;
        order.place[all[i]] = samePlace ? order.place[all[i - 1]] : static_cast<std::uint16_t>(i);
        if (isWordCharacter(all[i]))
            modelled.push_back(all[i]);
    }
    // x and y share the primary weight when "xb" > "ya" and "yb" > "xa"; they share the
    // accent as well when "xe" < "yé" and "ye" < "xé".
    const auto samePrimary = [&](unsigned x, unsigned y) {
        return compare(single[x] + u'b', single[y] + u'a') > 0 &&
               compare(single[y] + u'b', single[x] + u'a') > 0;
    };
    const auto sameAccent = [&](unsigned x, unsigned y) {
        return compare(single[x] + u'e', single[y] + u'\u00E9') < 0 &&
               compare(single[y] + u'e', single[x] + u'\u00E9') < 0;
    };
    int primary = 0;
    int secondary = 0;
    int tertiary = 0;
    for (std::size_t i = 0; i < modelled.size(); ++i) {
        const unsigned c = modelled[i];
        const unsigned previous = i > 0 ? modelled[i - 1] : c;
        if (i == 0 || !samePrimary(previous, c)) {
            ++primary;
            secondary = tertiary = 1;
        } else if (!sameAccent(previous, c)) {
            ++secondary;
            tertiary = 1;
        } else if (compare(single[previous], single[c]) != 0) {
            ++tertiary;
        }
        order.primary[c] = static_cast<std::uint8_t>(primary);
        order.secondary[c] = static_cast<std::uint8_t>(secondary);
        order.tertiary[c] = static_cast<std::uint8_t>(tertiary);
    }
    if (primary > 63) {
        // More classes than a key packs: leave every comparison to ICU.
        order.primary.fill(0);
    }
    return order;
}

const CharacterOrder& characterOrder()
{
    static const CharacterOrder order = learnCharacterOrder();
    return order;
}

// A code-page text read from its first or from its last character.
struct Forward
{
    std::string_view text;
    std::size_t size() const { return text.size(); }
    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(text[i]); }
};
struct Backward
{
    std::string_view text;
    std::size_t size() const { return text.size(); }
    unsigned char operator[](std::size_t i) const
    {
        return static_cast<unsigned char>(text[text.size() - 1 - i]);
    }
};

// The order of two texts by the character model; nothing when a character that decides
// is not modelled.
template <typename Text>
std::optional<int> compareModelled(Text a, Text b)
{
    const CharacterOrder& order = characterOrder();
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int pa = order.primary[a[i]];
        const int pb = order.primary[b[i]];
        if (pa == 0 || pb == 0)
            return std::nullopt;
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size()) {
        // The longer text goes on with characters of weight: it sorts after the shorter.
        const bool aLonger = a.size() > b.size();
        for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
            if (order.primary[aLonger ? a[i] : b[i]] == 0)
                return std::nullopt;
        }
        return aLonger ? 1 : -1;
    }
    for (const auto* level : {&order.secondary, &order.tertiary}) {
        for (std::size_t i = 0; i < common; ++i) {
            if ((*level)[a[i]] != (*level)[b[i]])
                return (*level)[a[i]] < (*level)[b[i]] ? -1 : 1;
        }
    }
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return order.unit[a[i]] < order.unit[b[i]] ? -1 : 1;
    }
    return 0;
}

// Ten primary classes of a text from position `from` on, six bits each, so that comparing
// keys compares those classes (a text that ends before gives zeros, which sort first).
template <typename Text>
std::uint64_t classesKey(Text text, std::size_t from)
{
    const CharacterOrder& order = characterOrder();
    std::uint64_t key = 0;
    const std::size_t end = std::min(text.size(), from + 10);
    for (std::size_t i = from; i < end; ++i)
        key |= static_cast<std::uint64_t>(order.primary[text[i]]) << (54 - 6 * (i - from));
    return key;
}

// Whether the model covers every character of the text.
template <typename Text>
bool isModelled(Text text)
{
    const CharacterOrder& order = characterOrder();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (order.primary[text[i]] == 0)
            return false;
    }
    return true;
}

// Whether the first `count` characters of two texts are of the same primary classes;
// nothing when the model does not cover one of them.
template <typename Text>
std::optional<bool> sameClasses(Text a, Text b, std::size_t count)
{
    const CharacterOrder& order = characterOrder();
    const std::size_t common = std::min({a.size(), b.size(), count});
    for (std::size_t i = 0; i < common; ++i) {
        if (order.primary[a[i]] == 0 || order.primary[b[i]] == 0)
            return std::nullopt;
        if (order.primary[a[i]] != order.primary[b[i]])
            return false;
    }
    return common == count;
}

// Sorts by key, keeping the order of equal keys: a radix sort, eleven bits at a time from
// the lowest, passing over the digits in which all keys agree.
template <typename Item>
void radixSort(std::vector<Item>& items)
{
    constexpr int kBits = 11;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    std::vector<Item> buffer(items.size());
    std::array<std::uint32_t, (1u << kBits) + 1> start;
    for (int shift = 0; shift < 64; shift += kBits) {
        start.fill(0);
        for (const Item& item : items)
            ++start[((item.key >> shift) & kMask) + 1];
        if (std::find(start.begin() + 1, start.end(), items.size()) != start.end())
            continue;
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (const Item& item : items)
            buffer[start[(item.key >> shift) & kMask]++] = item;
        items.swap(buffer);
    }
}

struct Keyed
{
    std::uint64_t key;
    std::uint32_t index; // where the text stands in the texts sorted
};

// The texts being sorted, read as the order wants them.
template <typename MakeText>
struct Texts
{
    const std::vector<std::string_view>& texts;
    MakeText makeText;

    std::string_view operator[](const Keyed& k) const { return texts[k.index]; }
    auto read(const Keyed& k) const { return makeText(texts[k.index]); }
};

template <typename MakeText>
void settleRun(std::vector<Keyed>::iterator begin, std::vector<Keyed>::iterator end,
               std::size_t from, const Texts<MakeText>& texts);

// Settles each run of equal keys among texts sorted by the classes from position `from`.
template <typename MakeText>
void settleRuns(std::vector<Keyed>::iterator begin, std::vector<Keyed>::iterator end,
                std::size_t from, const Texts<MakeText>& texts)
{
    for (auto run = begin; run != end;) {
        const auto runEnd =
            std::find_if(run, end, [&](const Keyed& k) { return k.key != run->key; });
        if (runEnd - run > 1)
            settleRun(run, runEnd, from, texts);
        run = runEnd;
    }
}

// Orders a run of texts whose classes agree before position `from`: by the next ten
// classes, then each run that still agrees by the ones after; texts whose classes agree
// to their end by accents, case and code units.
template <typename MakeText>
void sortRun(std::vector<Keyed>::iterator begin, std::vector<Keyed>::iterator end, std::size_t from,
             const Texts<MakeText>& texts)
{
    for (auto k = begin; k != end; ++k)
        k->key = classesKey(texts.read(*k), from);
    std::sort(begin, end, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    settleRuns(begin, end, from, texts);
}

// A run whose classes agree up to position `from` + 10.
template <typename MakeText>
void settleRun(std::vector<Keyed>::iterator begin, std::vector<Keyed>::iterator end,
               std::size_t from, const Texts<MakeText>& texts)
{
    // The same text found more than once is the usual case: seen at once.
    const std::string_view first = texts[*begin];
    if (std::all_of(begin, end, [&](const Keyed& k) { return texts[k] == first; }))
        return;
    if ((begin->key & 0x3F) != 0) {
        // None ends within these ten classes: the ones after them decide.
        sortRun(begin, end, from + 10, texts);
        return;
    }
    // Their classes end here: they differ in accents, case or code units only.
    std::sort(begin, end, [&](const Keyed& a, const Keyed& b) {
        return texts[a] != texts[b] && *compareModelled(texts.read(a), texts.read(b)) < 0;
    });
}

// The positions of the texts, in their order.
template <typename MakeText>
std::vector<Keyed> sortModelled(const std::vector<std::string_view>& all, MakeText makeText,
                                const Collation& collation, Collation::Reading reading)
{
    const Texts<MakeText> texts{all, makeText};
    std::vector<Keyed> covered;
    covered.reserve(all.size());
    std::vector<Keyed> others;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        if (isModelled(makeText(all[i])))
            covered.push_back({classesKey(makeText(all[i]), 0), index});
        else
            others.push_back({0, index});
    }
    radixSort(covered);
    settleRuns(covered.begin(), covered.end(), 0, texts);
    if (others.empty())
        return covered;

    // The few others through ICU, each put in its place among the rest.
    const auto less = [&](const Keyed& a, const Keyed& b) {
        return collation.compare(texts[a], texts[b], reading) < 0;
    };
    std::stable_sort(others.begin(), others.end(), less);
    std::vector<Keyed> merged;
    merged.reserve(covered.size() + others.size());
    auto from = covered.begin();
    for (const Keyed& other : others) {
        const auto at = std::upper_bound(from, covered.end(), other, less);
        merged.insert(merged.end(), from, at);
        merged.push_back(other);
        from = at;
    }
    merged.insert(merged.end(), from, covered.end());
    return merged;
}

std::vector<Keyed> sortKeyed(const std::vector<std::string_view>& texts, const Collation& collation,
                             Collation::Reading reading)
{
    if (reading == Collation::Reading::Forward)
        return sortModelled(
            texts, [](std::string_view t) { return Forward{t}; }, collation, reading);
    return sortModelled(
        texts, [](std::string_view t) { return Backward{t}; }, collation, reading);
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
    const std::optional<int> modelled = reading == Reading::Forward
                                            ? compareModelled(Forward{a}, Forward{b})
                                            : compareModelled(Backward{a}, Backward{b});
    return modelled ? *modelled : compareThroughIcu(a, b, reading);
}

bool Collation::knowsEveryLetterOf(std::string_view text)
{
    return isModelled(Forward{text});
}

std::optional<bool> Collation::sameLetters(std::string_view a, std::string_view b,
                                           std::size_t count, Reading reading)
{
    return reading == Reading::Forward ? sameClasses(Forward{a}, Forward{b}, count)
                                       : sameClasses(Backward{a}, Backward{b}, count);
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
    struct Keyed
    {
        PrefixKey key;
        std::size_t index;
    };
    std::vector<Keyed> keyed(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        keyed[i] = {prefixKey(texts[i]), i};
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key.plain && b.key.plain && a.key.differs(b.key))
            return a.key < b.key;
        return less(texts[a.index], texts[b.index]);
    });
    std::vector<QString> sorted;
    sorted.reserve(texts.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(texts[k.index]));
    texts = std::move(sorted);
}

void Collation::sort(std::vector<std::string_view>& texts, Reading reading) const
{
    const std::vector<Keyed> sorted = sortKeyed(texts, *this, reading);
    std::vector<std::string_view> inOrder(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        inOrder[i] = texts[sorted[i].index];
    texts = std::move(inOrder);
}

std::vector<std::uint32_t> Collation::sortedPositions(const std::vector<std::string_view>& texts,
                                                      Reading reading) const
{
    const std::vector<Keyed> sorted = sortKeyed(texts, *this, reading);
    std::vector<std::uint32_t> positions(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        positions[i] = sorted[i].index;
    return positions;
}

QByteArray Collation::signature()
{
    const CharacterOrder& order = characterOrder();
    QByteArray bytes(qVersion());
    for (const auto* table : {&order.primary, &order.secondary, &order.tertiary})
        bytes.append(reinterpret_cast<const char*>(table->data()), table->size());
    bytes.append(reinterpret_cast<const char*>(order.place.data()), sizeof order.place);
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
