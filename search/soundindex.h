#pragma once

#include "lexicon/tables.h"
#include "pause.h"
#include "soundcache.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The Dutch words of a word list (its Dutch dictionary words and Dutch place names) by the
// keys of their pronunciations (pronunciation.h): which words share the sounds, or the
// vowels, from their stressed vowel on, and the syllables of each. Made once from the
// pronunciations there are (the words without one have no keys, and the syllables of
// their spelling), and only read afterwards, from any thread.
class SoundIndex
{
public:
    using Column = lexicon::Column;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The Dutch texts of `lexicon`, each once, in the order of their bytes.
    static std::vector<std::string_view> dutchTexts(const lexicon::Lexicon& lexicon,
                                                    const Pause* pause = nullptr);

    // The index of the Dutch words of `lexicon`, which must stay as it is while this
    // exists, by their pronunciations in `sounds`.
    SoundIndex(const lexicon::Lexicon& lexicon, const soundcache::Sounds& sounds,
               const Pause* pause = nullptr);

    // The number of a Dutch text (the words with the same text share it); nothing for a
    // text that is no Dutch word of the list.
    std::optional<std::uint32_t> numberOf(std::string_view word) const;
    std::string_view textOf(std::uint32_t number) const;
    // An entry with the text: of the dictionary where it has one.
    struct Entry
    {
        Column column;
        int position;
    };
    Entry entryOf(std::uint32_t number) const;
    // Whether a Dutch dictionary word has the text (rather than Dutch place names alone).
    bool inDictionary(std::uint32_t number) const;
    // The syllables of a text: of its pronunciation, or of its spelling where it has none.
    int syllablesOf(std::uint32_t number) const { return syllables_[number]; }
    // The full key of a text; kNone where it has no pronunciation.
    std::uint32_t fullKeyOf(std::uint32_t number) const { return fullOf_[number]; }

    // The number of a key's text (Keys::full or Keys::vowels); kNone for one no word has.
    std::uint32_t fullKey(const std::string& text) const;
    std::uint32_t vowelKey(const std::string& text) const;
    std::uint32_t vowelKeyOfFull(std::uint32_t full) const { return fullKeys_[full].vowels; }
    // The vowels of a full key, from the stressed one to the end.
    int vowelsFromStressOf(std::uint32_t full) const { return fullKeys_[full].vowelsFromStress; }

    // The full key most of the words share whose spelled ending from their stressed vowel
    // (pronunciation::endingFromRun) is `ending` (a code-page text); kNone when none is.
    std::uint32_t fullKeyOfSpelledEnding(std::string_view ending) const;

    // Calls onWord(number) for every text with the full key, or the vowel key.
    template <typename OnWord>
    void forEachWithFullKey(std::uint32_t full, OnWord&& onWord) const
    {
        forEachIn(fullKeys_[full].first, fullKeys_[full].count, onWord);
    }
    template <typename OnWord>
    void forEachWithVowelKey(std::uint32_t vowels, OnWord&& onWord) const
    {
        forEachIn(vowelKeys_[vowels].first, vowelKeys_[vowels].count, onWord);
    }

    // Dutch texts, and those with a pronunciation.
    std::size_t size() const { return references_.size(); }
    std::size_t pronounced() const { return pronounced_; }
    // Bytes held, for measuring.
    std::size_t memoryUsage() const;

private:
    // A key is known by a 64-bit hash of its text (a pair of keys that share one among a
    // million is not to be expected in the life of the universe), its number by the order
    // of the hashes.
    struct FullKey
    {
        std::uint32_t vowels : 27 = 0;
        std::uint32_t vowelsFromStress : 5 = 0;
        std::uint32_t first = 0; // in byKeys_
        std::uint32_t count = 0;
    };
    struct VowelKey
    {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    template <typename OnWord>
    void forEachIn(std::uint32_t first, std::uint32_t count, OnWord& onWord) const
    {
        for (std::uint32_t i = first; i < first + count; ++i)
            onWord(byKeys_[i]);
    }
    static std::uint32_t numberOfHash(const std::vector<std::uint64_t>& hashes, std::uint64_t hash);

    const lexicon::Lexicon& lexicon_;
    // By number: an entry with the text (position; the column in the top bit: set for the
    // Dutch place names, clear for the dictionary, which is taken where both have it).
    std::vector<std::uint32_t> references_;
    std::vector<std::uint32_t> fullOf_;
    std::vector<std::uint8_t> syllables_;
    std::size_t pronounced_ = 0;
    std::vector<FullKey> fullKeys_;
    std::vector<VowelKey> vowelKeys_;
    std::vector<std::uint64_t> fullHashes_;  // by key number, in their order
    std::vector<std::uint64_t> vowelHashes_; // the same
    // The numbers of the pronounced texts, by vowel key and within it by full key: the
    // texts of a key stand together.
    std::vector<std::uint32_t> byKeys_;
};

} // namespace search
