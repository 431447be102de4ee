// The main window's rhymes: the kind chosen, Ctrl+R on a chosen word, and what narrows a
// rhyme list (the syllables, the place names left out), each choice said and the rhyme
// search on screen made again with it.

#include "app/keptstate.h"
#include "app/listmenu.h"
#include "app/selectors.h"
#include "present/syllables.h"
#include "search/keys.h"
#include "tform1.h"
#include "toolkit/accessibility.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/messages.h"

#include <QAction>
#include <QApplication>

using namespace Qt::StringLiterals;

void TForm1::ComboBox3Change()
{
    // Only the rhyme search on screen, and only while its field still asks it.
    if (shown_ && shown_->kind == search::Search::Kind::Rhyme &&
        search::endingText(Edit4->text()) == shown_->text &&
        shown_->rhymeKind != selectors_->rhymeKind())
        searchAsAsked(search::Search::Kind::Rhyme);
}

void TForm1::rhymeOnChosenWord()
{
    // Not from the info or help window, which may pass this window's shortcuts on.
    if (QApplication::activeWindow() != this)
        return;
    // The focused list's word; else the search list's, else the result list's.
    std::optional<SearchLists::Chosen> chosen;
    if (ListBox2->hasFocus())
        chosen = chosenIn(ListBox2);
    if (!chosen && !ListBox2->hasFocus())
        chosen = chosenIn(ListBox1);
    if (!chosen && !ListBox1->hasFocus())
        chosen = chosenIn(ListBox2);
    if (chosen)
        rhymeOn(*chosen);
    else
        announcer_->announce(u"Kies eerst een woord in een van de lijsten"_s);
}

void TForm1::rhymeOn(const SearchLists::Chosen& chosen)
{
    const bool switched = switchSourceLanguageTo(chosen.language);
    // The rhyme field keeps the ending, from the word's stressed vowel, to be shortened or
    // changed and searched again.
    search::Search rhymes = searchAsked(search::Search::Kind::Rhyme);
    rhymes.text = wordList_.searcher().rhymeEndingOf(chosen.language, chosen.word);
    showSearch(rhymes);
    kept_->record(*shown_);
    if (switched)
        tellSourceLanguageWithTheCount();
    ListBox1->setFocus();
}

void TForm1::createNarrowingCommands()
{
    // Commands of this window, as Ctrl+R is; the lists' menu shows them with their keys.
    const auto command = [this](const QString& name, const QKeySequence& shortcut,
                                std::function<void()> run) {
        return windowCommand(name, {shortcut}, std::move(run));
    };
    for (int choice = search::RhymeNarrowing::kAny; choice <= search::RhymeNarrowing::kSixOrMore;
         ++choice) {
        syllablesCommands_.at(static_cast<std::size_t>(choice)) =
            command(u"Lettergrepen: "_s + present::syllablesChoiceItem(choice),
                    syllablesShortcut(choice), [this, choice] { chooseSyllables(choice); });
    }
    withoutPlacesCommand_ = command(u"Zonder plaatsnamen"_s, withoutPlacesShortcut(),
                                    [this] { toggleWithoutPlaces(); });
    narrowing_.withoutPlaces = kept_->withoutPlaces();
}

void TForm1::chooseSyllables(int choice)
{
    narrowing_.syllables = choice;
    rhymeAgain(present::syllablesChosenMessage(choice));
}

void TForm1::toggleWithoutPlaces()
{
    narrowing_.withoutPlaces = !narrowing_.withoutPlaces;
    kept_->setWithoutPlaces(narrowing_.withoutPlaces);
    rhymeAgain(present::withoutPlacesMessage(narrowing_.withoutPlaces));
}

void TForm1::rhymeAgain(const QString& said)
{
    // Only while the field still asks the rhyme search on screen.
    if (shown_ && shown_->kind == search::Search::Kind::Rhyme &&
        search::endingText(Edit4->text()) == shown_->text) {
        const int row = ListBox1->selectedRow();
        const QString chosen = lists_->chosenText();
        searchAsAsked(search::Search::Kind::Rhyme, said);
        // The word chosen stays chosen where the list still holds it.
        if (row >= 0)
            chooseInSearchList(chosen, row);
        return;
    }
    announcer_->announce(said);
}
