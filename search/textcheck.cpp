#include "textcheck.h"

#include "keys.h"
#include "lexicon/codepage.h"
#include "searcher.h"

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

Capitals capitalsOf(const QString& word)
{
    bool capital = false;
    bool small = false;
    for (const QChar c : word) {
        capital = capital || c.isUpper();
        small = small || c.isLower();
    }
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
    const bool listedSmall = suggestion == suggestion.toLower();
    if (!listedSmall || capitals == Capitals::AsListed)
        return suggestion;
    if (capitals == Capitals::All)
        return suggestion.toUpper();
    for (QChar& c : suggestion) {
        if (c.isLetter()) {
            c = c.toUpper();
            break;
        }
    }
    return suggestion;
}

} // namespace

QStringList spellingSuggestions(Searcher& searcher, Languages language, const QString& word,
                                std::size_t most)
{
    const Capitals capitals = capitalsOf(word);
    QStringList suggestions;
    // A few more than wanted: the other language's are left out.
    for (const NearWord& near : searcher.nearWords(language, wordText(word), 2 * most)) {
        if (near.otherLanguage)
            continue;
        const QString text = writtenAs(lexicon::codepage::widen(near.text), capitals);
        if (!suggestions.contains(text))
            suggestions.push_back(text);
        if (static_cast<std::size_t>(suggestions.size()) == most)
            break;
    }
    return suggestions;
}

} // namespace search
