#pragma once

#include "search/searcher.h"

#include <QString>
#include <QStringList>

// What the result list shows for a word selected in the search list.
namespace present {

// The items of the result list for `word` in `language`: from Dutch the dialect forms of
// the Dutch dictionary entries and places that are `word` exactly, from Brammels the Dutch
// forms of the dialect ones; dictionary first,
// then places, each in table order. Every translation line — four spaces, the other
// side, a tab and "(Brammels)", "(Nederlands)" or "(Plaatsnaam)", and for an entry with a
// meaning a tab and the meaning — comes after an empty item and is listed once (two
// lines that differ only in meaning are two); after a dictionary line, a line
// "    zie ook: woning" for each word its entry refers to that is not listed yet. A place
// that matches again still adds its empty item. An empty word gives no items.
// The searcher's indexes find the entries in its lexicon.
QStringList translations(search::Searcher& searcher, search::Languages language,
                         const QString& word);

// The parts of a result-list item: of a translation line its word, its kind without the
// parentheses and its meaning (empty for none); of a "zie ook" line the word referred to;
// any other item is all word.
struct LineParts
{
    QString word;
    QString kind;
    QString meaning;
    QString seeAlso;
};
LineParts partsOf(const QString& line);

// A result-list item as a screen reader should read it: a translation line as its word, its
// kind and its meaning, "baank, Brammels, zitbank" (no indent, tab or parentheses); a
// "zie ook" line without its indent; any other item unchanged.
QString spokenLine(const QString& line);

// The line of the word list that gave a translation line with a meaning, as its makers
// write it, for `word` looked up in `language`: "bank: zitbank > baank." for "baank" from
// "bank", the same from Brammels "baank"; empty for any other item.
QString makersLine(search::Languages language, const QString& word, const QString& line);

// The kind labels that end translation lines: "(Brammels)", "(Nederlands)", "(Plaatsnaam)".
QStringList kindLabels();

} // namespace present
