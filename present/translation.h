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
// side, a tab and "(Brammels)", "(Nederlands)" or "(Plaatsnaam)" — comes after an empty
// item and is listed once; a place that matches again still adds its empty item. An
// empty word gives no items.
// The searcher's indexes find the entries in its lexicon.
QStringList translations(search::Searcher& searcher, search::Languages language,
                         const QString& word);

// A result-list item as a screen reader should read it: a translation line as its word and
// its kind, "kroai, Brammels" (no indent, tab or parentheses); any other item unchanged.
QString spokenLine(const QString& line);

// The kind labels that end translation lines: "(Brammels)", "(Nederlands)", "(Plaatsnaam)".
QStringList kindLabels();

} // namespace present
