// "Tekst nakijken" (Ctrl+T, the lists' menu): the window that checks a text against the open
// word list, the words each language knows (made when first asked for after each opening of
// the word list), the near words and the lookup it asks for, and its text kept between runs.

#include "app/keptchecktext.h"
#include "dialogs/textcheckwindow.h"
#include "search/textcheck.h"
#include "tform1.h"
#include "toolkit/listbox.h"
#include "toolkit/messages.h"

#include <QAction>
#include <QApplication>

using namespace Qt::StringLiterals;

void TForm1::createTextCheckCommand()
{
    checkTextCommand_ = windowCommand(u"Tekst nakijken"_s, {QKeySequence(Qt::CTRL | Qt::Key_T)},
                                      [this] { checkText(); });
}

void TForm1::checkText()
{
    if (!textCheck_) {
        const KeptCheckText kept = readKeptCheckText();
        TextCheckWindow::Services services{
            .unknownWords =
                [this](search::Languages language, QStringView line) {
                    return search::unknownWordsOfLine(knownWords(language), line);
                },
            .suggestions =
                [this](search::Languages language, const QString& word) {
                    return search::spellingSuggestions(knownWords(language), wordList_.searcher(),
                                                       language, word);
                },
            .lookUp = [this](search::Languages language,
                             const QString& word) { lookUpFromText(language, word); },
            .keep = [this](const QString& text,
                           search::Languages language) { keepCheckText(text, language); },
        };
        textCheck_ = new TextCheckWindow(std::move(services), kept.text, kept.language, this);
    }
    textCheck_->showInFront();
}

const search::KnownWords& TForm1::knownWords(search::Languages language)
{
    std::unique_ptr<search::KnownWords>& known = knownWords_[language.dutch ? 1 : 0];
    if (!known)
        known = std::make_unique<search::KnownWords>(wordList_.lexicon(), language);
    return *known;
}

void TForm1::forgetKnownWords()
{
    for (std::unique_ptr<search::KnownWords>& known : knownWords_)
        known.reset();
}

void TForm1::lookUpFromText(search::Languages language, const QString& word)
{
    // As a word taken from a list; a capital of the start of a sentence is not the list's.
    goToWord({word, language});
    if (ListBox1->selectedRow() < 0)
        chooseInSearchList(word, -1, Qt::CaseInsensitive);
    setWindowState(windowState() & ~Qt::WindowMinimized); // maximised stays maximised
    raise();
    activateWindow();
}

void TForm1::keepCheckText(const QString& text, search::Languages language)
{
    if (writeKeptCheckText({text, language}) || checkTextNotKeptSaid_)
        return;
    // Said once a run: the window goes on, the text is still there to copy.
    checkTextNotKeptSaid_ = true;
    toolkit::showError(u"De tekst kon niet worden bewaard in "_s + keptCheckTextFile() +
                       u". Kopieer hem, zodat hij niet verloren gaat."_s);
}
