#pragma once

#include "search/choices.h"

#include <QString>

#include <optional>

namespace search {
class ListModel;
class OpenWordList;
} // namespace search

namespace toolkit {
class ListBox;
}

// The syllables of the words in the search list: each word's count in a column of its own
// at the right of its row, small and grey ("2"), and in what a screen reader reads of the
// entry ("vlinder, 2 lettergrepen"). Counted only for the rows painted or read, from what
// the open word list has at that moment (Searcher::listedSyllablesOf: Dutch words by their
// pronunciation once it is there, by their spelling before; Brammels by the spelling), each
// in the language of its row (WordLanguage).
class SyllableColumn
{
public:
    SyllableColumn(toolkit::ListBox& list, search::ListModel& words,
                   search::OpenWordList& wordList);

    // The words now in the list were found by a search in `searched`; with nothing, the
    // column stays empty.
    void follow(std::optional<search::Languages> searched);
    // The count of a word of the list, in its language; 0 when it has none.
    int syllablesOf(const QString& word) const;
    // Painted anew: the counts may have changed (more pronunciations are there).
    void refresh();

private:
    toolkit::ListBox& list_;
    search::ListModel& words_;
    search::OpenWordList& wordList_;
    std::optional<search::Languages> searched_;
};
