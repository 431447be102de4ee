#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The spelling variants the near words' costs know (nearwordcosts.h), written out as pairs
// of spellings, each one way: what a writer may put for what the word list writes. A
// spelling checker's table of likely misspellings is made from them; a test holds every
// pair to the costs (each a variant there), so that the two say the same.
namespace search {

struct SpellingVariant
{
    std::string_view written; // what the writer put
    std::string_view meant;   // what the word list writes
};

// The letter pairs and letters of the variants, both ways: oa, ao, oo and aa for one
// another; ij, ei and y; ou and au; ch and g; c and k; i and j after a vowel (each vowel
// written out). A letter doubled or not is a variant too, of every letter
// (doubledLetterVariants()).
inline constexpr std::array<SpellingVariant, 36> kSpellingVariants{{
    {"oa", "ao"}, {"oa", "oo"}, {"oa", "aa"}, {"ao", "oa"}, {"ao", "oo"}, {"ao", "aa"},
    {"oo", "oa"}, {"oo", "ao"}, {"oo", "aa"}, {"aa", "oa"}, {"aa", "ao"}, {"aa", "oo"},
    {"ij", "ei"}, {"ij", "y"},  {"ei", "ij"}, {"ei", "y"},  {"y", "ij"},  {"y", "ei"},
    {"ou", "au"}, {"au", "ou"}, {"ch", "g"},  {"g", "ch"},  {"c", "k"},   {"k", "c"},
    {"ai", "aj"}, {"aj", "ai"}, {"ei", "ej"}, {"ej", "ei"}, {"ii", "ij"}, {"ij", "ii"},
    {"oi", "oj"}, {"oj", "oi"}, {"ui", "uj"}, {"uj", "ui"}, {"yi", "yj"}, {"yj", "yi"},
}};

// A letter doubled or not, for each small letter a to z, both ways ("bb" for "b" and "b"
// for "bb").
inline constexpr std::array<SpellingVariant, 52> doubledLetterVariants()
{
    constexpr std::string_view kDoubled = "aabbccddeeffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz";
    std::array<SpellingVariant, 52> pairs{};
    for (std::size_t i = 0; i < 26; ++i) {
        pairs[2 * i] = {kDoubled.substr(2 * i, 2), kDoubled.substr(2 * i, 1)};
        pairs[2 * i + 1] = {kDoubled.substr(2 * i, 1), kDoubled.substr(2 * i, 2)};
    }
    return pairs;
}

} // namespace search
