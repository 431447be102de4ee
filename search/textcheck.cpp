/*
 * Finds the words of a line that a word list does not know, and offers spellings for such a word.
 * For a suggestion the capitals of the word as written are noted first; its text is then narrowed
 * to the code page, the texts one step away are built and looked up in the list, and the words
 * found are ranked by cost. Each goes out in the noted capitals. The searcher's near words are
 * asked for only when this gives nothing or the word does not fit the code page.
 */
#include "textcheck.h"

#include "keys.h"
#include "lexicon/codepage.h"
#include "nearwordcosts.h"
#include "searcher.h"

#include <algorithm>
#include <string>
#include <utility>

namespace search {

std::vector<TextWord> unknownWordsOfLine(const KnownWords& known, QStringView line)
{
    std::vector<TextWord> unknown;
    for (TextWord& word : wordsOfLine(line)) {
        if (known.isKnown(word.text))
            continue;
        if (word.text.startsWith(u'\'')) {
            // An opening quotation mark rather than the word's own apostrophe.
            TextWord inner = word;
            // Start, length and column change together with the text, so that the place still
            // covers it: 'dak at 10 with length 4 becomes dak at 11 with length 3.
            inner.start += 1;
            inner.length -= 1;
            inner.column += 1;
            inner.text.remove(0, 1);
            if (known.isKnown(inner.text))
                continue;
            // Reported without it: its near words are those of the letters.
            word = std::move(inner);
        }
        unknown.push_back(std::move(word));
    }
    return unknown;
}

namespace {

enum class Capitals
{
    AsListed,
    First,
    All,
};

// Looks at the whole word first, then at its first letter, passing over an apostrophe: DAK gives
// All, Dak gives First, dAK gives AsListed.
Capitals capitalsOf(const QString& word)
{
    bool capital = false;
    bool small = false;
    for (const QChar c : word) {
        capital = capital || c.isUpper();
        small = small || c.isLower();
    }
    // A single capital could mean either; it counts as First, so that a longer suggestion is not
    // put all in capitals.
    if (capital && !small)
        return word.size() > 1 ? Capitals::All : Capitals::First;
    for (const QChar c : word) {
        if (c.isLetter())
            return c.isUpper() ? Capitals::First : Capitals::AsListed;
    }
    return Capitals::AsListed;
}

QString writtenAs(QString suggestion, Capitals capitals)
{
    // A word that the list itself writes with a capital keeps its spelling, whatever the typed
    // word looked like.
    const bool listedSmall = suggestion == suggestion.toLower();
    if (!listedSmall || capitals == Capitals::AsListed)
        return suggestion;
    if (capitals == Capitals::All)
        return suggestion.toUpper();
    for (qsizetype i = 0; i < suggestion.size(); ++i) {
        if (suggestion[i].isLetter()) {
            // Dutch writes the ij of a word's start in capitals together (IJsbeer).
            const bool ij = suggestion.mid(i, 2) == u"ij";
            suggestion[i] = suggestion[i].toUpper();
            if (ij)
                suggestion[i + 1] = u'J';
            break;
        }
    }
    return suggestion;
}

} // namespace

namespace {

// The small letters of the code page, which a step may add or put in place of another.
const std::string& smallLetters()
{
    // Made once, at the first call. A letter stays in when lowering leaves its byte as it is,
    // which drops the capitals.
    static const std::string letters = [] {
        std::string small;
        for (int b = 1; b < 256; ++b) {
            const auto byte = static_cast<char>(b);
            const QChar c = lexicon::codepage::widen(static_cast<unsigned char>(b));
            if (c.isLetter() && lexicon::codepage::lowerCapitals(byte) == byte)
                small.push_back(byte);
        }
        return small;
    }();
    return letters;
}

// The texts one step makes of `typed` (small letters, in the code page).
std::vector<std::string> oneStepFrom(const std::string& typed)
{
    std::vector<std::string> texts;
    const std::string& letters = smallLetters();
    const std::size_t n = typed.size();
    // i runs up to n itself, since a letter can also be added after the last one; the other steps
    // need a letter at i. A text may come up twice: adding an a on either side of the a in dak
    // gives daak both times.
    for (std::size_t i = 0; i <= n; ++i) {
        for (const char letter : letters)
            texts.push_back(typed.substr(0, i) + letter + typed.substr(i)); // added
        if (i == n)
            break;
        texts.push_back(typed.substr(0, i) + typed.substr(i + 1)); // dropped
        for (const char letter : letters) {
            if (letter != typed[i]) {
                std::string changed = typed;
                changed[i] = letter;
                texts.push_back(std::move(changed));
            }
        }
        // Swapping two equal letters would only give the typed text again.
        if (i + 1 < n && typed[i] != typed[i + 1]) {
            std::string swapped = typed;
            std::swap(swapped[i], swapped[i + 1]);
            texts.push_back(std::move(swapped));
        }
    }
    // The variants of more than one letter.
    static constexpr std::pair<std::string_view, std::string_view> kVariants[] = {
        {"ij", "y"}, {"ei", "y"}, {"ij", "ei"}, {"ch", "g"}};
    for (const auto& [a, b] : kVariants) {
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            // Each occurrence is replaced on its own, not all at once: with ei to y, eigei gives
            // ygei and eigy.
            for (std::size_t at = typed.find(from); at != std::string::npos;
                 at = typed.find(from, at + 1))
                texts.push_back(typed.substr(0, at) + std::string(to) +
                                typed.substr(at + from.size()));
        }
    }
    return texts;
}

// The words of `known` one step from `typed`, within the cost near words allow, best first.
std::vector<std::string_view> wordsOneStepFrom(const KnownWords& known, const std::string& typed)
{
    std::vector<std::string_view> found;
    for (const std::string& text : oneStepFrom(typed))
        known.wordsFoldedTo(text, found);
    const int most = mostCost(typed.size());
    std::vector<std::pair<int, std::string_view>> costed;
    for (const std::string_view word : found) {
        const int cost = nearness(typed, word).cost;
        if (cost <= most)
            costed.emplace_back(cost, word);
    }
    // The order is by cost, then by the bytes of the word. It also brings a word reached through
    // several texts next to itself, which unique() needs to drop it.
    std::sort(costed.begin(), costed.end());
    costed.erase(std::unique(costed.begin(), costed.end()), costed.end());
    std::vector<std::string_view> words;
    for (const auto& [cost, word] : costed)
        words.push_back(word);
    return words;
}

} // namespace

QStringList spellingSuggestions(const KnownWords& known, Searcher& searcher, Languages language,
                                const QString& word, std::size_t most)
{
    const Capitals capitals = capitalsOf(word);
    QStringList suggestions;
    // Returns true once the list is full. Repeats are looked for after the capitals are applied,
    // as two listed words can become one: dak and Dak both turn into Dak for a word typed with a
    // first capital.
    const auto offer = [&](std::string_view text) {
        const QString written = writtenAs(lexicon::codepage::widen(text), capitals);
        if (!suggestions.contains(written))
            suggestions.push_back(written);
        return static_cast<std::size_t>(suggestions.size()) == most;
    };
    // Composed before narrowing, which goes character by character: an e with a combining accent
    // must first become the single character é.
    const QString typed = wordText(word).normalized(QString::NormalizationForm_C);
    char missing = 0;
    bool fits = true;
    std::string bytes;
    for (const QChar c : typed) {
        fits = fits && lexicon::codepage::tryNarrow(c, missing);
        bytes.push_back(missing);
    }
    if (fits) {
        for (const std::string_view near : wordsOneStepFrom(known, bytes)) {
            if (offer(near))
                return suggestions;
        }
        if (!suggestions.isEmpty())
            return suggestions;
    }
    // A few more than wanted: the other language's are left out.
    for (const NearWord& near : searcher.nearWords(language, typed, most + 1)) {
        if (!near.otherLanguage && offer(near.text))
            break;
    }
    return suggestions;
}

} // namespace search
