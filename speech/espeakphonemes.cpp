#include "espeakphonemes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace speech::espeak {
namespace {

// The vowels of espeak-ng's phoneme tables, each list in the order of its bytes. Names
// with "/" are written only up to it, and then name consonants too ("j/" as "j"): left out.

// The Dutch table and the base table it builds on: the long vowels (a: e: o:), the
// diphthongs (EI ei/ij, Wy ui, VU ou/au, eU eeuw, yU uw), the vowels of loanwords (A~
// O~ nasal, e o short), the schwa (@, short @-) and the syllabic consonants.
constexpr auto kDutchVowels = std::to_array<std::string_view>({
    "8", "@",  "@-", "A",  "A~", "E",  "E2", "EI", "I",  "N-", "O", "O:", "O~", "VU", "Wy", "Y:",
    "a", "a:", "e",  "e#", "e:", "eU", "i",  "l-", "m-", "n-", "o", "o:", "u",  "y",  "yU",
});

// English, which the Dutch voice switches to for English loanwords ("software").
constexpr auto kEnglishVowels = std::to_array<std::string_view>({
    "0",   "0#",  "02", "3",   "3:", "@#", "@2", "@5", "@L", "A#",  "A:", "A@",  "E#",  "I#",
    "I2",  "I2#", "IR", "O2",  "O@", "OI", "U",  "U@", "V",  "VR",  "a#", "a#2", "a2",  "aI",
    "aI3", "aI@", "aU", "aU@", "aa", "e@", "eI", "i:", "i@", "i@3", "o@", "oU",  "oU#", "u:",
});

// French, for French names ("Saint-Pierre").
constexpr auto kFrenchVowels =
    std::to_array<std::string_view>({"E-", "E~", "W", "W2", "W~", "Y", "a-", "e-", "y-"});

static_assert(std::ranges::is_sorted(kDutchVowels));
static_assert(std::ranges::is_sorted(kEnglishVowels));
static_assert(std::ranges::is_sorted(kFrenchVowels));

bool isListedVowel(std::string_view name)
{
    return std::ranges::binary_search(kDutchVowels, name) ||
           std::ranges::binary_search(kEnglishVowels, name) ||
           std::ranges::binary_search(kFrenchVowels, name);
}

bool isPrintableAscii(std::string_view name)
{
    return std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~'; });
}

constexpr char kPrimary = '\'';
constexpr char kSecondary = ',';
constexpr char kUnstressed = '.';

struct Phoneme
{
    std::string_view name;
    char mark = 0; // a vowel's stress mark; 0 for a consonant
};

} // namespace

bool isVowel(std::string_view name)
{
    // espeak-ng writes the length it adds to a phoneme as ":" after its name, which may end
    // in ":" itself ("a:" lengthened is "a::").
    for (;;) {
        if (isListedVowel(name))
            return true;
        if (name.size() < 2 || name.back() != ':')
            return false;
        name.remove_suffix(1);
    }
}

bool isBoundary(std::string_view name)
{
    if (name.empty())
        return true;
    // The pauses ("_", "_:", "_!", "_|", ...) and switches of language ("(en)").
    if (name.front() == '_' || (name.front() == '(' && name.back() == ')'))
        return true;
    // The ends of a syllable and a word, and the Dutch voice's pause between words.
    return name == "-" || name == "|" || name == "||" || name == "!";
}

std::string keptForm(std::string_view clause)
{
    std::vector<Phoneme> phonemes;
    bool primary = false;
    while (!clause.empty()) {
        const std::size_t space = clause.find(' ');
        std::string_view name = clause.substr(0, space);
        clause.remove_prefix(space == std::string_view::npos ? clause.size() : space + 1);

        // espeak-ng marks only a syllable's vowel: whatever carries a mark is one.
        char mark = 0;
        while (!name.empty() && (name.front() == kPrimary || name.front() == kSecondary)) {
            mark = mark == kPrimary ? kPrimary : name.front();
            name.remove_prefix(1);
        }
        if (isBoundary(name) || !isPrintableAscii(name))
            continue;
        if (mark == 0 && isVowel(name))
            mark = kUnstressed;
        primary = primary || mark == kPrimary;
        phonemes.push_back({name, mark});
    }

    // A clause of words that espeak-ng's rules leave without a primary stress ("onwillig")
    // gets its tone, when spoken, on the last syllable of the highest stress there is.
    if (!primary) {
        const auto last =
            std::ranges::find(phonemes.rbegin(), phonemes.rend(), kSecondary, &Phoneme::mark);
        if (last != phonemes.rend())
            last->mark = kPrimary;
    }

    std::string kept;
    for (const Phoneme& p : phonemes) {
        if (!kept.empty())
            kept += ' ';
        if (p.mark != 0)
            kept += p.mark;
        kept += p.name;
    }
    return kept;
}

} // namespace speech::espeak
