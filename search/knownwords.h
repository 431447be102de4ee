#pragma once

#include "choices.h"
#include "lexicon/tables.h"

#include <QStringView>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The words of one language of a lexicon, as a spelling check knows them: in Dutch the
// Dutch dictionary words and the places' Dutch names, in Brammels the dialect words and
// the places' dialect names; an entry of more than one word (textwords.h) gives each of
// its words. Gathered once, into a hash table of their texts; the lexicon must stay
// loaded as long as this lives.
class KnownWords
{
public:
    KnownWords(const lexicon::Lexicon& lexicon, Languages language);

    // Whether `word` (one word, as wordsOfLine() gives it) is known, in the capitals the
    // list allows: as it is written there; with a capital first where the list writes a
    // small letter (the start of a sentence); or all in capitals. A word with hyphens is
    // also known when each of its parts is (a part
    // may hold hyphens itself, where the list has it so). A character the word list cannot hold is
    // never known.
    bool isKnown(QStringView word) const;

    // Whether a text in the code page is one of the words exactly as written.
    bool containsExactly(std::string_view word) const;

    // Every word once, in the code page, in the order of the tables.
    const std::vector<std::string_view>& words() const { return words_; }

    std::size_t memoryUsage() const;

private:
    void add(std::string_view word);
    bool knownAsWritten(std::string_view word) const;
    // Whether the parts of a word between its hyphens are known, a part with hyphens of
    // its own as the list writes it.
    bool knownInParts(std::string_view word) const;
    // The slot of the first word whose text in small letters is `folded`, or of the empty
    // slot where it would go; `exact` (not empty) asks for that text instead (`folded` is
    // then only hashed, and may be the text itself).
    std::size_t find(std::string_view folded, std::string_view exact) const;
    void grow();

    std::vector<std::string_view> words_;
    std::deque<std::string> split_; // the words of entries of more than one word
    // Open addressing by the text in small letters: 0 an empty slot, else 1 + the index in
    // words_. At most half full.
    std::vector<std::uint32_t> slots_;
};

} // namespace search
