#pragma once

#include "choices.h"
#include "placenames.h"

#include <QString>

namespace search {

class Searcher;

// Which language a word that a search listed is in, and whether it is a place's name: for
// the window's chosen words (Ctrl+R, Ctrl+N, taking a word across) and the command line's
// answers alike. A word lookup in Dutch lists the Dutch words and place names and also the
// places' dialect names; such a name is Brammels, unless the same text is a Dutch word or a
// place's Dutch name too. Every other word listed is in the language searched.
class WordLanguage
{
public:
    // The lexicon is the searcher's; it must stay loaded as long as this lives.
    explicit WordLanguage(Searcher& searcher);

    // The language of `word` (as stored), listed by a search in `searched`.
    Languages of(const QString& word, Languages searched);

    // Whether `typed` is itself a word of `language` (a word or place name the word lookup
    // in that language lists, the place's dialect name counting as Brammels), spelled as it
    // is but for letter case and the blanks and invisible characters the lookup leaves out.
    bool isWordOf(const QString& typed, Languages language);

    // Whether `word` is a place's name, Dutch or dialect. Many words in a row are each one
    // look in a table of the place names, gathered at the first.
    bool isPlaceName(const QString& word);

private:
    Searcher& searcher_;
    PlaceNames places_;
};

} // namespace search
