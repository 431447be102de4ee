/*
 * Fills the search list and the result list and answers what is chosen in them. The search list
 * shows one of three models: the words found, near words under a caption, or a line saying that
 * nothing was found; the result list keeps a single model for the translations. Each new lookup or
 * rhyme search first puts the words' model back, then searches, and switches to another model only
 * if no words came. Which model is shown is itself the state that the other methods go by, so a
 * row number has a meaning only together with it.
 */
#include "searchlists.h"

#include "present/copy.h"
#include "present/info.h"
#include "present/rhymeinfo.h"
#include "present/translation.h"
#include "search/choices.h"
#include "search/searcher.h"
#include "search/upkeep.h"
#include "search/wordlanguage.h"
#include "toolkit/listbox.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SearchLists::SearchLists(toolkit::ListBox* searchList, toolkit::ListBox* resultList,
                         search::OpenWordList& wordList)
    : searchList_(searchList), resultList_(resultList), syllables_(*searchList, words_, wordList)
{
    searchList_->showModel(&words_);
    resultList_->showModel(&lines_);
    words_.setSorted(true);
    lines_.setSpokenText(present::spokenLine);
    lines_.setEmptyTextsSeparate(true); // the empty line before each translation
}

SearchLists::Shown SearchLists::showLookUp(search::Searcher& searcher, search::Languages language,
                                           const QString& text)
{
    lines_.clear();
    // Has to come before the search: showingNearWords() goes by the model shown, so near words
    // left from the last lookup would otherwise still count as this one's.
    showWordsFound();
    syllables_.follow(language);
    searcher.lookUp(language, text, words_);
    // Nothing found: what the user may have meant, set apart from words found.
    if (words_.count() == 0 && !text.isEmpty()) {
        // Stored before showNearWords(), which builds its lines from nearWords_.
        nearWords_ = present::nearWordLines(searcher, language, text);
        if (!nearWords_.empty())
            showNearWords();
        else
            showNothingFound(present::nothingFoundLine());
    }
    const QString said = showingNearWords() ? present::nothingFoundMessage(nearWords_)
                                            : present::foundMessage(words_.count());
    describe(said);
    // The counter goes by the words found, not by the near words shown in their place.
    return {search::counterText(words_), said, {}};
}

SearchLists::Shown SearchLists::showRhymes(search::Searcher& searcher, search::Languages language,
                                           search::RhymeKind kind, const QString& ending,
                                           const search::RhymeNarrowing& narrowing)
{
    lines_.clear();
    showWordsFound();
    syllables_.follow(language);
    const search::Searcher::RhymeCounts counts =
        searcher.findRhymes(language, kind, ending, narrowing, words_);
    // Missing sounds go before partial results: when both hold, only the first note is given.
    const QString note = counts.withoutSounds ? present::withoutSoundsNote()
                         : counts.partial     ? present::partialRhymesNote(searcher.soundProgress())
                                              : QString();
    QString said = present::rhymesFoundMessage(counts, narrowing);
    if (words_.count() == 0 && !ending.isEmpty()) {
        // Words found, but none with the syllables asked for: the count says so.
        if (counts.found <= 0)
            said = present::noRhymesLine(ending, kind, narrowing);
        showNothingFound(said);
    }
    // Added after the line was put in the list, so the note is in the description and the message
    // but not in that line. It is also returned by itself.
    if (!note.isEmpty())
        said += u". "_s + note;
    describe(said);
    return {present::rhymeCounterText(counts, narrowing), said, note};
}

void SearchLists::clear()
{
    showWordsFound();
    syllables_.follow(std::nullopt);
    words_.clear();
    lines_.clear();
    searchList_->setAccessibleDescription({});
    resultList_->setAccessibleDescription({});
}

void SearchLists::describe(const QString& said)
{
    // The lists' descriptions also tell a screen reader that their items changed (Qt's
    // bridge, in 6.4, passes on none of the item views' own model events).
    searchList_->setAccessibleDescription(said);
    // The translations were cleared with the new search, so their old description must not stay.
    resultList_->setAccessibleDescription({});
}

void SearchLists::showTranslations(search::Searcher& searcher, search::Languages language)
{
    // Cleared before the checks below, so that returning early leaves no translations of an
    // earlier word.
    lines_.clear();
    resultList_->setAccessibleDescription({});
    const int selected = searchList_->selectedRow();
    // With near words shown, the selected row counts rows of another model and must not be used as
    // an index into words_.
    if (showingNearWords() || selected < 0)
        return;
    const QString word = words_.item(selected);
    const QStringList items = present::translations(searcher, language, word);
    // A line with a meaning shows, as its tooltip, the word list's line that gave it.
    lines_.setToolTipText([language, word](const QString& line) {
        return present::makersLine(language, word, line);
    });
    // Empty items only separate the translations and are not counted: five items of which two are
    // empty are announced as three.
    const auto lines = std::count_if(items.begin(), items.end(),
                                     [](const QString& item) { return !item.isEmpty(); });
    lines_.addAll(items);
    resultList_->setAccessibleDescription(present::translationsMessage(static_cast<int>(lines)));
}

// Chooses `word` again, with `row` as a hint, and returns the row chosen or -1. The hint is used
// only if that row still shows the word; otherwise the first match from the top is taken. So a
// word last seen at row 7 that is now at row 9 is found at 9, and among equal entries a good hint
// keeps the one meant.
int SearchLists::choose(const QString& word, int row, search::Searcher& searcher,
                        search::Languages language, Qt::CaseSensitivity letterCase)
{
    const QAbstractItemModel* items = searchList_->model();
    const auto shows = [&](int r) {
        return items->index(r, 0).data().toString().compare(word, letterCase) == 0;
    };
    if (row < 0 || row >= items->rowCount() || !shows(row)) {
        // Also the loop's condition: the search stops at the first row that matches. An empty word
        // is not searched for.
        row = -1;
        for (int r = 0; row < 0 && !word.isEmpty() && r < items->rowCount(); ++r) {
            if (shows(r))
                row = r;
        }
    }
    if (row >= 0) {
        // The row must be current first, since showTranslations() takes the word from the
        // selection.
        searchList_->setCurrentIndex(items->index(row, 0));
        showTranslations(searcher, language);
    }
    return row;
}

// Leaves an existing choice alone. The result is the row newly chosen, so -1 means either that a
// row was already selected or that none can be chosen.
int SearchLists::chooseFirst(search::Searcher& searcher, search::Languages language)
{
    if (searchList_->selectedRow() >= 0)
        return -1;
    const int row = searchList_->firstChoosableRow();
    if (row >= 0) {
        searchList_->setCurrentIndex(searchList_->model()->index(row, 0));
        showTranslations(searcher, language);
    }
    return row;
}

std::optional<SearchLists::Chosen> SearchLists::chosenIn(const toolkit::ListBox* list,
                                                         search::WordLanguage& languages,
                                                         search::Languages source) const
{
    const int row = list->selectedRow();
    if (row < 0)
        return std::nullopt;
    if (list == resultList_) {
        const QString line = lines_.item(row);
        const QString word = present::bareWord(line);
        // A line without a word of its own, such as the empty one before a translation, cannot be
        // chosen.
        if (word.isEmpty())
            return std::nullopt;
        // A word to see as well is a Dutch word, whichever side was looked up.
        if (!present::partsOf(line).seeAlso.isEmpty())
            return Chosen{word, search::kDutch, true};
        // A translation is in the other language than the word looked up: a source of dutch true
        // and dialect false gives dutch false and dialect true.
        return Chosen{word, {.dutch = !source.dutch, .dialect = !source.dialect}, true};
    }
    if (showingNearWords()) {
        // The near words are shown with a caption, so a row is not directly an index into
        // nearWords_; a row that belongs to no near word gives nothing.
        const int at = toolkit::CaptionedList::itemAt(row);
        if (at < 0 || at >= static_cast<int>(nearWords_.size()))
            return std::nullopt;
        const present::NearWordLine& near = nearWords_[static_cast<std::size_t>(at)];
        return Chosen{near.word, near.language, true};
    }
    const QString word = words_.item(row);
    // The word itself can settle its language here, with the side searched passed along as
    // `source`.
    return Chosen{word, languages.of(word, source), false};
}

// Collects the texts from the stored data and not from the model shown, so the caption of the near
// words and the line for nothing found are not copied as words.
present::WholeList SearchLists::wholeList(const toolkit::ListBox* list) const
{
    QStringList texts;
    if (list == resultList_) {
        texts.reserve(lines_.count());
        for (int row = 0; row < lines_.count(); ++row)
            texts.append(lines_.item(row));
        return present::wholeListOfTranslations(texts);
    }
    if (showingNearWords()) {
        for (const present::NearWordLine& near : nearWords_)
            texts.append(near.word);
    } else {
        texts.reserve(words_.count());
        for (int row = 0; row < words_.count(); ++row)
            texts.append(words_.item(row));
    }
    return present::wholeListOfWords(texts);
}

bool SearchLists::hasWordsToCopy(const toolkit::ListBox* list) const
{
    // The translations have to be gathered to know whether any counts as a word, as lines_ also
    // holds empty lines. The words found can be many, so for them the count is enough.
    if (list == resultList_)
        return wholeList(list).count > 0; // a few lines
    return showingNearWords() ? !nearWords_.empty() : words_.count() > 0;
}

bool SearchLists::showingNearWords() const
{
    // Read from the model shown and not from a flag, so the two cannot disagree.
    return searchList_->model() == &nearWordItems_;
}

QString SearchLists::chosenText() const
{
    const int selected = searchList_->selectedRow();
    // Asks whichever model is shown, so this may also be the text of a near word's line and not a
    // bare word.
    return selected >= 0 ? searchList_->model()->index(selected, 0).data().toString() : QString();
}

// Ends both other states: nearWords_ holds entries only while they are on show.
void SearchLists::showWordsFound()
{
    nearWords_.clear();
    nearWordItems_.clear();
    nothingFound_.clear();
    searchList_->showModel(&words_);
}

void SearchLists::showNothingFound(const QString& line)
{
    // A caption without items below it.
    nothingFound_.setItems(line, {});
    searchList_->showModel(&nothingFound_);
}

void SearchLists::showNearWords()
{
    QStringList lines;
    QStringList spoken;
    // The lines, their spoken texts and nearWords_ keep one order, since chosenIn() uses an item's
    // position as the index into nearWords_.
    for (const present::NearWordLine& near : nearWords_) {
        lines << near.line();
        spoken << near.spoken();
    }
    nearWordItems_.setFont(searchList_->font()); // drawn in its italic
    nearWordItems_.setItems(present::nearWordsCaption(), lines, spoken);
    searchList_->showModel(&nearWordItems_);
}
