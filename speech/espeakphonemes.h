#pragma once

#include <string>
#include <string_view>

// espeak-ng's phonemes as the program keeps them (search/pronunciation.h).
//
// Asked for the phonemes of a clause with a space between phoneme names, espeak-ng writes
// its ASCII names ("v l 'I n d @ r"), a stressed vowel's name after its mark ("'" primary,
// "," secondary; none for an unstressed one), a length mark it adds straight after the name
// ("I:" for a lengthened I), pauses and boundaries as names of their own ("_!", "_|", "_:"),
// and a word it reads in another language between that language's name and the way back
// ("(en) s '0 f t w e@ (nl)"); words are apart by two spaces.
namespace speech::espeak {

// Whether `name`, a phoneme's name without its stress mark, is a vowel of the Dutch voice
// or of the languages it takes loanwords from (English, French): a diphthong is one vowel,
// and a length mark after a vowel's name keeps it a vowel ("a::").
bool isVowel(std::string_view name);

// Whether `name` is no sound: a pause, a boundary of a syllable or a word, or a switch of
// language.
bool isBoundary(std::string_view name);

// The kept form of the phonemes espeak-ng gives for one clause: the names in their order,
// separated by single spaces, each vowel after its mark ("." when it is unstressed), the
// pauses, boundaries and switches of language left out, as is a name with a character
// other than printable ASCII. When no vowel carries a primary stress, the last of those
// with a secondary one takes it, as espeak-ng does when it speaks the clause.
std::string keptForm(std::string_view clause);

} // namespace speech::espeak
