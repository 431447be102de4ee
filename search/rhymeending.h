#pragma once

#include "choices.h"
#include "lexicon/tables.h"

#include <QString>

namespace search {

// The ending a word rhymes on, for a rhyme search on the word itself: of `word` with its
// capitals A to Z made small letters, as the ending field makes them,
// - in Brammels: the longest ending of the rhyme groups that the word ends with and that
//   does not make the word fail the vowel rule of the sound rhyme (a vowel before an
//   ending that begins with one); without one, the rule below;
// - otherwise, and always in Dutch: the last run of vowels of the word (those of the vowel
//   rule, and y) and everything after it. A word without a vowel is its own ending.
// Characters the code page lacks are no vowels, and no group ending holds them.
QString rhymeEnding(const lexicon::RhymeGroups& groups, Languages language, const QString& word);

// The first rule alone: the longest ending of the rhyme groups that `word` (with A to Z made
// small) ends with and keeps the vowel rule with; empty when there is none.
QString groupEndingOf(const lexicon::RhymeGroups& groups, const QString& word);

} // namespace search
