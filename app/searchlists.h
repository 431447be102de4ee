#pragma once

#include "app/syllablecolumn.h"
#include "present/copy.h"
#include "present/nearwordlines.h"
#include "search/choices.h"
#include "search/listmodel.h"
#include "toolkit/captionedlist.h"

#include <QString>

#include <optional>
#include <vector>

namespace search {
class OpenWordList;
class Searcher;
class WordLanguage;
} // namespace search

namespace toolkit {
class ListBox;
}

// What the main window's two lists show: in the search list the words a search found, each
// with its syllables (SyllableColumn), or, when a lookup finds none, the near words under
// their caption; in the result list the translations of the word chosen in the search list.
// Each list's description tells a screen reader what it holds.
class SearchLists
{
public:
    // The words are counted in syllables from `wordList`'s searches.
    SearchLists(toolkit::ListBox* searchList, toolkit::ListBox* resultList,
                search::OpenWordList& wordList);

    // What a search put in the search list.
    struct Shown
    {
        QString counter; // the counter's text, "[N]", "[12 van 40]"
        QString said;    // "2 woorden gevonden", "Niets gevonden. Bedoelde u: bloêm?"
        // A line beside the count: that a rhyme list by sound was made before the
        // pronunciations were all there; empty otherwise.
        QString note;
    };
    // The word lookup of `text` (as the lookup takes the word field's text), or its near
    // words when nothing begins with it.
    Shown showLookUp(search::Searcher& searcher, search::Languages language, const QString& text);
    // The rhyme search on `ending` (as the rhyme search takes the field's text), its list
    // narrowed by `narrowing`.
    Shown showRhymes(search::Searcher& searcher, search::Languages language, search::RhymeKind kind,
                     const QString& ending, const search::RhymeNarrowing& narrowing);
    // Both lists emptied, the near words gone: a change of language, another word list.
    void clear();

    // The translations of the word chosen in the search list, a search in `language` found;
    // none for a near word (taken, it is looked up first) or when nothing is chosen.
    void showTranslations(search::Searcher& searcher, search::Languages language);
    // Chooses `word` in the search list (at `row` when that row shows it, else where it
    // first stands; letter case counting or not) with its translations; returns the row, or
    // -1 when the list lacks it.
    int choose(const QString& word, int row, search::Searcher& searcher, search::Languages language,
               Qt::CaseSensitivity letterCase = Qt::CaseSensitive);
    // Chooses the first entry of the search list that can be chosen, with its
    // translations, unless one is chosen; returns the row chosen now, or -1.
    int chooseFirst(search::Searcher& searcher, search::Languages language);

    // A word chosen in a list, in its language: a word found, a near word, or the word of a
    // translation line; nothing for an empty line or no selection.
    struct Chosen
    {
        QString word;
        search::Languages language;
        bool takenWithEnter = false; // a near word or a translation line: Enter looks it up
    };
    // `source` is the language the search list's words were found in.
    std::optional<Chosen> chosenIn(const toolkit::ListBox* list, search::WordLanguage& languages,
                                   search::Languages source) const;

    // What "Alles kopiëren" copies of `list`: the words found (or the near words, without
    // their language) as listed, or the bare words of the translation lines.
    present::WholeList wholeList(const toolkit::ListBox* list) const;
    // Whether it would copy a word (without making the text of a long list).
    bool hasWordsToCopy(const toolkit::ListBox* list) const;

    bool showingNearWords() const;
    // The words found (none while the near words show).
    int wordCount() const { return words_.count(); }
    // The text of the search list's chosen row; empty when none is chosen.
    QString chosenText() const;
    // The words found, for the hidden "sort2", which puts them in rhyme order.
    search::ListModel& words() { return words_; }
    // The syllables beside the words painted anew (more pronunciations are there).
    void refreshSyllables() { syllables_.refresh(); }

private:
    void showWordsFound();
    void showNearWords();
    // The search list shows `line` alone, greyed and not to be chosen, for a search that
    // found nothing.
    void showNothingFound(const QString& line);
    void describe(const QString& said);

    toolkit::ListBox* searchList_;
    toolkit::ListBox* resultList_;
    search::ListModel words_; // the search list's words found
    search::ListModel lines_; // the result list's lines
    SyllableColumn syllables_;
    // What the search list shows instead when a lookup finds nothing.
    std::vector<present::NearWordLine> nearWords_;
    toolkit::CaptionedList nearWordItems_;
    // What the search list shows instead when a search finds nothing, near words none.
    toolkit::CaptionedList nothingFound_;
};
