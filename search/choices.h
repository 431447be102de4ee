#pragma once

// What the user chooses for a search, as the core takes it.
namespace search {

// The language(s) a search or translation reads: the Dutch side of the tables, the dialect
// side, or (never from the window, whose source selector shows one language) both.
struct Languages
{
    bool dutch = false;
    bool dialect = false;
};

inline constexpr Languages kDutch{.dutch = true};
inline constexpr Languages kDialect{.dialect = true};

// The kind of rhyme: exact (the words that end on the ending), or by sound (up to two more
// letters after it, or through the dialect's rhyme groups); a full rhyme (Dutch: the same
// sounds from the stressed vowel to the end; Brammels: through the rhyme groups, else the
// exact ending) or a vowel rhyme (Dutch: the same vowel sounds from the stressed vowel;
// Brammels: the same runs of vowels in the spelling).
enum class RhymeKind
{
    Exact, // "Exact rijm"
    Sound, // "Klank rijm"
    Full,  // "Volrijm"
    Vowel, // "Klinkerrijm"
};

// What a rhyme list may be narrowed to.
struct RhymeNarrowing
{
    static constexpr int kAny = 0;
    static constexpr int kSixOrMore = 6;
    int syllables = kAny;       // 1 to 5, kSixOrMore, or kAny
    bool withoutPlaces = false; // place names left out

    bool narrows() const { return syllables != kAny || withoutPlaces; }
    // Whether a word of `count` syllables is kept.
    bool keepsSyllables(int count) const
    {
        return syllables == kAny || (syllables == kSixOrMore ? count >= 6 : count == syllables);
    }
    bool operator==(const RhymeNarrowing&) const = default;
};

} // namespace search
