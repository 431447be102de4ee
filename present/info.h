#pragma once

#include <QString>

namespace present {

// The info window's two count lines: "- N Brammelse woorden" and
// "- N Brammelse namen van steden, dorpen en wijken".
QString wordCountLine(int aantalwoorden);
QString placeCountLine(int index4);

// What a search found, in words, for a screen reader to say: "Niets gevonden",
// "1 woord gevonden", "N woorden gevonden".
QString foundMessage(int count);
// The line the search list shows when a word lookup finds nothing and nothing near either:
// "Niets gevonden", as it is said.
QString nothingFoundLine();

// How many translation lines the result list holds, in words: "Geen vertalingen",
// "1 vertaling", "N vertalingen".
QString translationsMessage(int lines);

// How many words of a text being checked the word list does not know: "Geen onbekende
// woorden", "1 onbekend woord", "N onbekende woorden".
QString unknownWordsMessage(int count);

// What a screen reader hears when a search of the history comes back: how it came
// ("Vorige zoekopdracht"), the search (its text, "leeg" for none; a rhyme search with its
// kind), its language, what it found, and the word chosen in it if any: "Vorige
// zoekopdracht: rijmwoorden op oa, Klank rijm, Brammels Dialect. 3 woorden gevonden.
// Gekozen: kroan". `rhymeKind` is empty for a word lookup.
QString searchBroughtBackMessage(const QString& how, const QString& rhymeKind, const QString& text,
                                 const QString& language, const QString& found,
                                 const QString& chosen);

} // namespace present
