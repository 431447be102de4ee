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
    // small letter (the start of a sentence; IJ for a Dutch ij); or all in capitals. A word
    // with hyphens is also known when each of its parts is (a part may hold hyphens itself,
    // where the list has it so). A character the word list cannot hold is never known; the
    // typographic apostrophe (’) is the plain one, and a letter with a combining accent the
    // accented letter.
    bool isKnown(QStringView word) const;

    // Whether a text in the code page is one of the words exactly as written.
    bool containsExactly(std::string_view word) const;

    // The words whose text in small letters is `folded` (in the code page), added to `words`.
    void wordsFoldedTo(std::string_view folded, std::vector<std::string_view>& words) const;

    // Every word once, in the code page, in the order of the tables.
    const std::vector<std::string_view>& words() const { return words_; }

    std::size_t memoryUsage() const;

private:
    void add(std::string_view word);
    bool knownAsWritten(std::string_view word) const;
    // Whether the parts of a word between its hyphens are known, a part with hyphens of
    // its own as the list writes it; each way of joining the parts weighed once.
    bool knownInParts(std::string_view word) const;
    // The slot of the first word whose text in small letters is `folded`, or of the empty
    // slot where it would go; `exact` (not empty) asks for that text instead. `hash` is
    // foldedHash() of either.
    std::size_t find(std::size_t hash, std::string_view folded, std::string_view exact) const;
    static std::uint64_t slotOf(std::size_t hash, std::size_t index);
    void grow();

    std::vector<std::string_view> words_;
    std::deque<std::string> split_; // the words of entries of more than one word
    // Open addressing by the hash of the text in small letters: 0 an empty slot, else the
    // hash's upper half (kTag), so that most texts are told apart without reading them, and
    // 1 + the index in words_. At most half full.
    static constexpr std::uint64_t kTag = 0xFFFF'FFFF'0000'0000ULL;
    std::vector<std::uint64_t> slots_;
    std::size_t longest_ = 0; // the length of the longest word
};

} // namespace search
