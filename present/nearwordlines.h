#pragma once

#include "search/choices.h"

#include <QString>

#include <vector>

namespace search {
class Searcher;
}

// What the search list shows when a word lookup finds nothing: the near words, under a
// caption, each with its language when it is a word of the other one.
namespace present {

// The caption above the near words.
QString nearWordsCaption();

struct NearWordLine
{
    QString word;               // as stored
    bool otherLanguage = false; // a word of the language not searched
    search::Languages language; // the language it is a word of

    // As the search list shows it: "bloêm", or "kroan – Brammels".
    QString line() const;
    // As a screen reader reads that line: "bloêm", or "kroan, Brammels".
    QString spoken() const;
};

// The near words of `typed` in the language searched, best first, at most ten.
std::vector<NearWordLine> nearWordLines(search::Searcher& searcher, search::Languages searched,
                                        const QString& typed);

// "Nederlands" or "Brammels".
QString languageName(search::Languages language);

// What a screen reader hears when a lookup finds nothing: "Niets gevonden", and with near
// words "Niets gevonden. Bedoelde u: bloêm?", naming the first three at most ("a of b?",
// "a, b of c?").
QString nothingFoundMessage(const std::vector<NearWordLine>& nearWords);

} // namespace present
