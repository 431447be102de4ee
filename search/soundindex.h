#pragma once

#include "lexicon/tables.h"
#include "pause.h"
#include "soundcache.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace search {

// The Dutch words of a word list (its Dutch dictionary words and Dutch place names) by the
// keys of their pronunciations (pronunciation.h): which words share the sounds, or the
// vowels, from their stressed vowel on, and the syllables of each. Made once from the
// pronunciations there are (the words without one have no keys, and the syllables of
// their spelling), and only read afterwards, from any thread.
//
// The texts are numbered so that those of a vowel key stand together, and within them
// those of a full key: a key is known by the number of its first text, and its texts are
// the numbers up to the next key's first. Nine bytes a text and a quarter, no more for a
// full key, twelve for a vowel key.
class SoundIndex
{
public:
    // Where work in the background on an index may wait while a search holds `pause`, and
    // end when `stop` is set (the work then throws Stopped).
    struct Breaks
    {
        // Null for none (an empty Breaks{} has neither).
        const Pause* pause;
        const std::atomic<bool>* stop;
        // Every 4096 steps.
        void at(std::size_t step) const;
    };
    struct Stopped : std::exception
    {
        const char* what() const noexcept override { return "stopped"; }
    };

    using Column = lexicon::Column;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The Dutch texts of `lexicon`, each once, in the order of their bytes.
    static std::vector<std::string_view> dutchTexts(const lexicon::Lexicon& lexicon,
                                                    Breaks breaks = {});

    // The index of the Dutch words of `lexicon`, which must stay as it is while this
    // exists, by their pronunciations in `sounds`.
    SoundIndex(const lexicon::Lexicon& lexicon, const soundcache::Sounds& sounds,
               Breaks breaks = {});

    // The number of a Dutch text; nothing for a text that is no Dutch word of the list.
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
    // The syllables of a text: of its pronunciation, or of its spelling where it has none
    // (31 for more).
    int syllablesOf(std::uint32_t number) const { return measures_[number] & kSyllableMask; }
    // The full key of a text; kNone where it has no pronunciation.
    std::uint32_t fullKeyOf(std::uint32_t number) const;
    // The vowel key of a full key.
    std::uint32_t vowelKeyOfFull(std::uint32_t full) const;
    // The vowels of a full key, from the stressed one to the end (7 for more).
    int vowelsFromStressOf(std::uint32_t full) const { return measures_[full] >> kSyllableBits; }

    // The full key most of the words share whose spelled ending from their stressed vowel
    // (pronunciation::endingFromRun) is `ending` (a code-page text); kNone when none is.
    // Of `candidates` (texts that end on `ending`, the others among them passed over; of
    // more than a thousand, a thousand evenly spread) when given; else a pass over every
    // Dutch text.
    std::uint32_t
    fullKeyOfSpelledEnding(std::string_view ending,
                           const std::vector<std::string_view>* candidates = nullptr) const;
    // The hash a key is known by (of Keys::full or Keys::vowels).
    static std::uint64_t hashOfKey(std::string_view key);
    // The vowel key of that hash; kNone when no word has it.
    std::uint32_t vowelKeyOfHash(std::uint64_t hash) const;
    // The full keys of a vowel key, in the order of their hashes: one of them has a
    // pronunciation's full key when a word of it does, which halving finds with the
    // pronunciations of a few of them.
    std::vector<std::uint32_t> fullKeysOf(std::uint32_t vowels) const;

    // Calls onWord(number) for every text with the full key, or the vowel key.
    template <typename OnWord>
    void forEachWithFullKey(std::uint32_t full, OnWord&& onWord) const
    {
        const std::uint32_t end = nextStart(fullStarts_, full);
        for (std::uint32_t n = full; n < end; ++n)
            onWord(n);
    }
    template <typename OnWord>
    void forEachWithVowelKey(std::uint32_t vowels, OnWord&& onWord) const
    {
        const std::uint32_t end = nextStart(vowelStarts_, vowels);
        for (std::uint32_t n = vowels; n < end; ++n)
            onWord(n);
    }

    // Dutch texts, and those with a pronunciation (numbered first).
    std::size_t size() const { return references_.size(); }
    std::size_t pronounced() const { return pronounced_; }
    // Bytes held, for measuring.
    std::size_t memoryUsage() const;

private:
    static constexpr int kSyllableBits = 5;
    static constexpr std::uint8_t kSyllableMask = (1u << kSyllableBits) - 1;

    // The first key after the one that begins at `start`: the next number whose bit is set,
    // or the end of the pronounced texts.
    std::uint32_t nextStart(const std::vector<std::uint64_t>& starts, std::uint32_t start) const;
    // The key that `number` belongs to: the last number up to it whose bit is set.
    static std::uint32_t startOf(const std::vector<std::uint64_t>& starts, std::uint32_t number);

    const lexicon::Lexicon& lexicon_;
    // By number: an entry with the text (position; the column in the top bit: set for the
    // Dutch place names, clear for the dictionary, which is taken where both have it).
    std::vector<std::uint32_t> references_;
    // The numbers in the order of their texts' bytes.
    std::vector<std::uint32_t> byBytes_;
    // By number: the syllables, and above them the vowels from the stress of its full key.
    std::vector<std::uint8_t> measures_;
    // A bit a number: set where a full key begins, or a vowel key.
    std::vector<std::uint64_t> fullStarts_;
    std::vector<std::uint64_t> vowelStarts_;
    // The vowel keys' hashes, in their order, and the keys.
    std::vector<std::uint64_t> vowelHashes_;
    std::vector<std::uint32_t> vowelKeys_;
    std::uint32_t pronounced_ = 0;
};

} // namespace search
