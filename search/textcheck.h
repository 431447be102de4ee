#pragma once

#include "choices.h"
#include "knownwords.h"
#include "textwords.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace search {

class Searcher;

// The words of a line that the list of a language does not know (knownwords.h), in their
// order. A word between apostrophes used as quotation marks ('dak') is the word within
// them, unless the list writes it with its apostrophe ('t).
std::vector<TextWord> unknownWordsOfLine(const KnownWords& known, QStringView line);

// What an unknown word may have been meant as, at most `most`, best first, written in the
// capitals of the word (a capital first, or all in capitals) where the list writes them in
// small letters. First the words of `known` that one step makes of it (a letter added,
// dropped, changed or two swapped, an accent, a spelling variant: ij, ei and y, ch and g),
// within the cost near words allow and ranked by it (nearwordcosts.h); where there are
// none, the near words of its language (Searcher::nearWords, which also offers words that
// begin so). `known` is of that language.
QStringList spellingSuggestions(const KnownWords& known, Searcher& searcher, Languages language,
                                const QString& word, std::size_t most = 5);

} // namespace search
