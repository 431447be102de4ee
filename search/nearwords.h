#pragma once

#include "choices.h"
#include "nearwordcosts.h"
#include "nearwordsindex.h"
#include "textorder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Near words: what the user may have meant when a word lookup finds nothing. A word is near
// the typed text when a beginning of it can be made from the typed text in a few steps,
// each with its cost (nearwordcosts.h: an accent or a capital least, then the spelling
// variants, then any other letter; each character after that beginning a little, so that
// whole words come first). A word of the other language counts only when it begins with
// the typed text but for accents, letter case and variants, and then costs a little more. A
// text that begins with a blank is never near (no lookup finds it).
namespace search {

struct NearWord
{
    std::string_view text; // as stored
    bool otherLanguage = false;
    int cost = 0;
};

// The texts of `order` nearest to `typed` (in the code page, in small letters), at most
// `most`, best first: lowest cost, then the shortest, then in the order of the word lists.
// Own language: in Dutch the Dutch words and place names, in Brammels the dialect ones (a
// place's dialect name is Brammels, also where the Dutch lookup lists it). Only as many
// steps as the typed text is long allows are taken: half a step for one character, one up
// to four, two beyond.
std::vector<NearWord> nearWords(const TextOrder& order, const NearWordsIndex& index,
                                Languages language, std::string_view typed, std::size_t most = 10);

} // namespace search
