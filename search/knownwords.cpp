#include "knownwords.h"

#include "lexicon/codepage.h"
#include "textwords.h"

#include <algorithm>
#include <array>
#include <bit>

namespace search {

namespace {

using lexicon::codepage::lowerCapitals;

// The bytes of the code page that can stand in a word without splitting an entry: its
// letters. Any other byte sends the entry through wordsOfLine().
const std::array<bool, 256>& letterBytes()
{
    static const std::array<bool, 256> letters = [] {
        std::array<bool, 256> table{};
        for (int b = 1; b < 256; ++b) {
            const QChar c = lexicon::codepage::widen(static_cast<unsigned char>(b));
            table[static_cast<std::size_t>(b)] = c.isLetter() || c.isMark();
        }
        return table;
    }();
    return letters;
}

bool allLetters(std::string_view text)
{
    const auto& letters = letterBytes();
    for (const char c : text) {
        if (!letters[static_cast<unsigned char>(c)])
            return false;
    }
    return !text.empty();
}

bool isCapital(char c)
{
    return lowerCapitals(c) != c;
}

bool isSmall(char c)
{
    return letterBytes()[static_cast<unsigned char>(c)] && !isCapital(c);
}

// FNV-1a over the text in small letters.
std::size_t foldedHash(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(lowerCapitals(c));
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool equalFolded(std::string_view word, std::string_view folded)
{
    if (word.size() != folded.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowerCapitals(word[i]) != folded[i])
            return false;
    }
    return true;
}

} // namespace

KnownWords::KnownWords(const lexicon::Lexicon& lexicon, Languages language)
{
    // Room for every entry as a word of its own, at most half full; entries of more than
    // one word may make it grow.
    std::size_t entries = 0;
    for (const lexicon::Column column : lexicon::kColumns) {
        if (lexicon::isDutch(column) ? language.dutch : language.dialect)
            entries += static_cast<std::size_t>(lexicon.table(column).count());
    }
    slots_.assign(std::bit_ceil(std::max<std::size_t>(1024, 2 * entries)), 0);
    words_.reserve(entries);
    for (const lexicon::Column column : lexicon::kColumns) {
        const bool wanted = lexicon::isDutch(column) ? language.dutch : language.dialect;
        if (!wanted)
            continue;
        const int count = lexicon.table(column).count();
        for (int position = 1; position <= count; ++position) {
            const std::string_view text = lexicon.text(column, position);
            if (allLetters(text)) {
                add(text);
                continue;
            }
            const QString wide = lexicon::codepage::widen(text);
            for (const TextWord& word : wordsOfLine(wide)) {
                std::string narrow = lexicon::codepage::narrow(word.text);
                if (containsExactly(narrow))
                    continue;
                split_.push_back(std::move(narrow));
                add(split_.back());
            }
        }
    }
}

void KnownWords::add(std::string_view word)
{
    const std::size_t hash = foldedHash(word);
    const std::size_t at = find(hash, word, word);
    if (slots_[at] != 0)
        return;
    words_.push_back(word);
    longest_ = std::max(longest_, word.size());
    slots_[at] = slotOf(hash, words_.size() - 1);
    if (2 * words_.size() > slots_.size())
        grow();
}

void KnownWords::grow()
{
    slots_.assign(2 * slots_.size(), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::size_t hash = foldedHash(words_[i]);
        std::size_t at = hash & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = slotOf(hash, i);
    }
}

std::uint64_t KnownWords::slotOf(std::size_t hash, std::size_t index)
{
    return (static_cast<std::uint64_t>(hash) & kTag) | (index + 1);
}

std::size_t KnownWords::find(std::size_t hash, std::string_view folded,
                             std::string_view exact) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = static_cast<std::uint64_t>(hash) & kTag;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        if (slots_[at] == 0)
            return at;
        if ((slots_[at] & kTag) != tag)
            continue;
        const std::string_view word = words_[(slots_[at] & ~kTag) - 1];
        if (exact.empty() ? equalFolded(word, folded) : word == exact)
            return at;
    }
}

void KnownWords::wordsFoldedTo(std::string_view folded, std::vector<std::string_view>& words) const
{
    const std::size_t hash = foldedHash(folded);
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = static_cast<std::uint64_t>(hash) & kTag;
    for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
        if ((slots_[at] & kTag) != tag)
            continue;
        const std::string_view word = words_[(slots_[at] & ~kTag) - 1];
        if (equalFolded(word, folded))
            words.push_back(word);
    }
}

bool KnownWords::containsExactly(std::string_view word) const
{
    return !word.empty() && slots_[find(foldedHash(word), word, word)] != 0;
}

bool KnownWords::knownAsWritten(std::string_view word) const
{
    // In other capitals a word keeps its length.
    if (word.empty() || word.size() > longest_)
        return false;
    if (containsExactly(word))
        return true;
    bool capital = false;
    bool small = false;
    std::size_t first = std::string_view::npos; // the first letter
    for (std::size_t i = 0; i < word.size(); ++i) {
        capital = capital || isCapital(word[i]);
        small = small || isSmall(word[i]);
        if (first == std::string_view::npos && letterBytes()[static_cast<unsigned char>(word[i])])
            first = i;
    }
    if (!capital)
        return false;
    if (!small) { // all in capitals
        const std::string folded = lowerCapitals(word);
        return slots_[find(foldedHash(folded), folded, {})] != 0;
    }
    // A capital first and small letters after it: the word as the list writes it in small
    // letters. Dutch writes the ij of a word's start in capitals together (IJsbeer).
    if (first == std::string_view::npos || !isCapital(word[first]))
        return false;
    const std::size_t capitals = word.substr(first, 2) == "IJ" ? 2 : 1;
    for (std::size_t i = first + capitals; i < word.size(); ++i) {
        if (isCapital(word[i]))
            return false;
    }
    std::string lowered(word);
    for (std::size_t i = first; i < first + capitals; ++i)
        lowered[i] = lowerCapitals(word[i]);
    return containsExactly(lowered);
}

bool KnownWords::isKnown(QStringView word) const
{
    // An accent written as a letter and a combining mark (as some programs write them) is
    // the accented letter of the list.
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isMark(); })) {
        const QString composed = word.toString().normalized(QString::NormalizationForm_C);
        if (composed.size() < word.size())
            return isKnown(composed);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(word.size()));
    for (const QChar c : word) {
        char b = '\'';
        if (c != QChar(u'\u2019') && !lexicon::codepage::tryNarrow(c, b))
            return false;
        bytes.push_back(b);
    }
    if (knownAsWritten(bytes))
        return true;
    return knownInParts(bytes);
}

bool KnownWords::knownInParts(std::string_view word) const
{
    // The parts between the hyphens, where the list may hold words with hyphens
    // (Sint-Jan-kroai: Sint-Jan and kroai). From the last hyphen back: whether the text
    // after each is known, whole or in parts, so that each way of joining the parts is
    // weighed once; a part longer than the longest word is never known.
    std::vector<std::size_t> hyphens;
    for (std::size_t hyphen = word.find('-'); hyphen != std::string_view::npos;
         hyphen = word.find('-', hyphen + 1))
        hyphens.push_back(hyphen);
    std::vector<bool> knownAfter(hyphens.size());
    for (std::size_t j = hyphens.size(); j-- > 0;) {
        const std::size_t from = hyphens[j] + 1;
        bool known = knownAsWritten(word.substr(from));
        for (std::size_t m = j + 1; !known && m < hyphens.size() && hyphens[m] - from <= longest_;
             ++m)
            known = knownAfter[m] && knownAsWritten(word.substr(from, hyphens[m] - from));
        knownAfter[j] = known;
    }
    for (std::size_t m = 0; m < hyphens.size() && hyphens[m] <= longest_; ++m) {
        if (knownAfter[m] && knownAsWritten(word.substr(0, hyphens[m])))
            return true;
    }
    return false;
}

std::size_t KnownWords::memoryUsage() const
{
    std::size_t bytes =
        words_.capacity() * sizeof(std::string_view) + slots_.capacity() * sizeof(std::uint64_t);
    for (const std::string& word : split_)
        bytes += sizeof(std::string) + word.capacity();
    return bytes;
}

} // namespace search
