/*
 * Supplies syllable counts through two callbacks, one for the list's side text and one for the
 * model's spoken text. Both ask syllablesOf() each time they are called, so no count is kept here,
 * only the language of the last search.
 */
#include "syllablecolumn.h"

#include "present/syllables.h"
#include "search/listmodel.h"
#include "search/openwordlist.h"
#include "toolkit/listbox.h"

SyllableColumn::SyllableColumn(toolkit::ListBox& list, search::ListModel& words,
                               search::OpenWordList& wordList)
    : list_(list), words_(words), wordList_(wordList)
{
    // Both callbacks hold `this`, so this object must stay in place for as long as they can be
    // called.
    list_.setSideText([this](const QModelIndex& item) -> QString {
        // Not for the near words, which the list shows instead of the words found.
        if (item.model() != &words_)
            return {};
        const int count = syllablesOf(item.data().toString());
        return count > 0 ? QString::number(count) : QString();
    });
    words_.setSpokenText([this](const QString& word) {
        return present::wordWithSyllables(word, syllablesOf(word));
    });
}

void SyllableColumn::follow(std::optional<search::Languages> searched)
{
    searched_ = searched;
}

int SyllableColumn::syllablesOf(const QString& word) const
{
    if (!searched_ || word.isEmpty())
        return 0;
    const search::Languages language = wordList_.languages().of(word, *searched_);
    return wordList_.searcher().listedSyllablesOf(language, word);
}

void SyllableColumn::refresh()
{
    // update() only queues a repaint, during which the counts are asked for again.
    list_.viewport()->update();
}
