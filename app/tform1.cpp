#include "tform1.h"

#include "app/keptstate.h"
#include "app/listmenu.h"
#include "app/selectors.h"
#include "app/typingfollower.h"
#include "dialogs/textcheckwindow.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "present/info.h"
#include "present/rhymeinfo.h"
#include "search/keys.h"
#include "search/upkeep.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/growth.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/look.h"
#include "toolkit/menushortcuts.h"
#include "toolkit/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

TForm1::TForm1(const QDir& folder, QWidget* parent)
    : QWidget(parent, toolkit::windowFlags() | Qt::WindowMaximizeButtonHint),
      folderAsked_(folder.absolutePath()), kept_(new KeptState(*this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Brammels Tolvenaar – woordenlijst en rijmzoeker"_s);
    setMinimumSize(kDesignSize);
    resize(kDesignSize);
    setFont(toolkit::tahoma(11));
    toolkit::fillGround(this, toolkit::cream());

    createControls();
    chainTabOrder();
    connectHandlers();
    toolkit::runGuarded([this] { FormCreate(); });
    followTheWindowsSize();
}

TForm1::~TForm1()
{
    // The focus leaving the fields as the window goes is no typing to settle (and this
    // window is no longer whole when its widget closes).
    disconnect(fieldLeft_);
    // The text being checked, also where the window did not close first.
    if (textCheck_)
        toolkit::runGuarded([this] { textCheck_->keepNow(); });
}

void TForm1::setSecondaryWindows(TForm2* info, TForm4* help)
{
    form2_ = info;
    form4_ = help;
    MainMenu1->addWindow(info);
    MainMenu1->addWindow(help);
}

const search::SearchHistory& TForm1::history() const
{
    return kept_->history();
}

void TForm1::FormCreate()
{
    selectors_->fill();

    // Each search button starts a pixel above its entry field and ends level with it.
    Button9->setGeometry(Button9->x(), Edit3->y() - 1, Button9->width(), Edit3->height() + 1);
    Button2->setGeometry(Button2->x(), Edit4->y() - 1, Button2->width(), Edit4->height() + 1);
}

void TForm1::showAsKept()
{
    const QScreen* screen = this->screen();
    const toolkit::WindowSize kept =
        kept_->windowSize(kDesignSize, screen ? screen->availableGeometry().size() : QSize());
    resize(kept.size);
    toolkit::centreOnScreen(this);
    // The user types first: the word field has the focus, whatever the Tab order.
    Edit3->setFocus();
    if (kept.maximised)
        showMaximized();
    else
        show();
    if (!notice_.isEmpty()) {
        QTimer::singleShot(0, this, toolkit::guarded([this] {
                               toolkit::showNotice(this, notice_);
                               notice_.clear();
                           }));
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (growth_)
        growth_->fit(size());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // FormClose leaves the close as it is: it goes ahead, and the program ends with the
    // main window, whatever other window is open.
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        toolkit::runGuarded([this] {
            typing_->keepNow(); // a search typed just before is kept with the others
            kept_->keep();
            if (textCheck_)
                textCheck_->keepNow();
        });
        QCoreApplication::exit(0);
    }
}

void TForm1::ComboBox1Change()
{
    showOtherLanguage(ComboBox1);
    kept_->history().leave(); // stepping back brings the search emptied away again
}

void TForm1::ComboBox2Change()
{
    showOtherLanguage(ComboBox2);
    kept_->history().leave();
}

void TForm1::showOtherLanguage(const QComboBox* picked)
{
    emptyTheLists();
    selectors_->followPick(picked);
}

bool TForm1::switchSourceLanguageTo(search::Languages language)
{
    if (!selectors_->switchSourceTo(language))
        return false;
    emptyTheLists(); // as after the user's own choice
    return true;
}

void TForm1::emptyTheLists()
{
    lists_->clear();
    Edit6->setText(search::counterText(lists_->words()));
    shown_.reset();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button11Click()
{
    if (form4_)
        form4_->showInFront();
}

void TForm1::Edit3KeyPress(QChar& key)
{
    key = search::lowerAnyCapital(key);
    if (key == QChar(13)) {
        key = QChar(0);
        searchAsAsked(search::Search::Kind::LookUp);
        chooseTypedWord();
    }
}

void TForm1::chooseTypedWord()
{
    // The first entry that is the word but for letter case (a place keeps its capital).
    const QString typed = Edit3->text();
    if (!typed.isEmpty() && wordList_.languages().isWordOf(typed, selectors_->source()))
        chooseInSearchList(typed, -1, Qt::CaseInsensitive);
}

void TForm1::Edit4KeyPress(QChar& key)
{
    key = search::kleineletter(key);
    if (key == QChar(13)) {
        key = QChar(0);
        searchAsAsked(search::Search::Kind::Rhyme);
    }
}

void TForm1::Button9Click()
{
    searchAsAsked(search::Search::Kind::LookUp);
}

void TForm1::Button2Click()
{
    searchAsAsked(search::Search::Kind::Rhyme);
}

void TForm1::searchAsAsked(search::Search::Kind kind, const QString& before)
{
    showSearch(searchAsked(kind), before);
    kept_->record(*shown_);
}

void TForm1::showTyped(search::Search::Kind kind)
{
    showSearch(searchAsked(kind), {}, Shown::AsTyped);
}

void TForm1::settleTyped(bool say)
{
    // A field emptied is no search (the user erased it to type another): nothing found is
    // not said, the history keeps no empty step.
    if (!shown_ || shown_->text.isEmpty())
        return;
    kept_->record(*shown_);
    if (say)
        announcer_->announce(typedSaid_);
}

search::Search TForm1::searchAsked(search::Search::Kind kind) const
{
    search::Search asked;
    asked.kind = kind;
    asked.language = selectors_->source();
    asked.rhymeKind = selectors_->rhymeKind();
    if (kind == search::Search::Kind::Rhyme)
        asked.syllables = narrowing_.syllables;
    asked.text = kind == search::Search::Kind::LookUp ? Edit3->text() : Edit4->text();
    return asked;
}

void TForm1::showSearch(const search::Search& search, const QString& before, Shown how)
{
    const bool lookUp = search.kind == search::Search::Kind::LookUp;
    toolkit::KeyPressEdit* field = lookUp ? Edit3 : Edit4;
    toolkit::KeyPressEdit* other = lookUp ? Edit4 : Edit3;
    const bool typed = how == Shown::AsTyped;
    if (!typed)
        typing_->drop(); // this search replaces one typed and not yet settled
    other->clear();
    other->repaint();
    const QString text = lookUp ? search::wordText(search.text) : search::endingText(search.text);
    // While typing, the field keeps its text as typed (a blank at its end, the cursor).
    if (!typed)
        field->setText(text);
    search::Searcher& searcher = wordList_.searcher();
    const SearchLists::Shown shown =
        lookUp ? lists_->showLookUp(searcher, search.language, text)
               : lists_->showRhymes(searcher, search.language, search.rhymeKind, text,
                                    {search.syllables, narrowing_.withoutPlaces});
    Edit6->setText(shown.counter);
    Edit6->setToolTip(shown.note);
    Edit6->setAccessibleDescription(shown.note);
    shown_ = search;
    shown_->text = text;
    shown_->selectedRow = -1;
    shown_->selectedWord.clear();
    if (typed) {
        // Said and kept in the history once the typing pauses; until then the list shows
        // no step of the history.
        typedSaid_ = shown.said;
        kept_->history().leave();
        return;
    }
    // The counter is not where the focus is: the count is said, and read with the list.
    announcer_->announce(before.isEmpty() ? shown.said : before + u". "_s + shown.said);
}

void TForm1::ListBox1Click()
{
    kept_->history().choose(ListBox1->selectedRow(), lists_->chosenText());
    lists_->showTranslations(wordList_.searcher(), selectors_->source());
}

int TForm1::chooseInSearchList(const QString& word, int row, Qt::CaseSensitivity letterCase)
{
    row = lists_->choose(word, row, wordList_.searcher(), selectors_->source(), letterCase);
    if (row >= 0)
        kept_->history().choose(row, lists_->chosenText());
    return row;
}

void TForm1::Button10Click()
{
    search::putInRhymeOrder(lists_->words());
}

void TForm1::enterSearchList()
{
    ListBox1->setFocus(Qt::TabFocusReason);
    if (lists_->chooseFirst(wordList_.searcher(), selectors_->source()) >= 0)
        kept_->history().choose(ListBox1->selectedRow(), lists_->chosenText());
}

std::optional<SearchLists::Chosen> TForm1::chosenIn(const toolkit::ListBox* list)
{
    return lists_->chosenIn(list, wordList_.languages(), selectors_->source());
}

void TForm1::takeNearWord(int row)
{
    if (!lists_->showingNearWords() || row != ListBox1->selectedRow())
        return;
    if (const std::optional<SearchLists::Chosen> chosen = chosenIn(ListBox1))
        goToWord(*chosen);
}

void TForm1::takeTranslation(int row)
{
    if (row != ListBox2->selectedRow())
        return;
    if (const std::optional<SearchLists::Chosen> chosen = chosenIn(ListBox2))
        goToWord(*chosen);
}

void TForm1::goToWord(const SearchLists::Chosen& chosen)
{
    const bool switched = switchSourceLanguageTo(chosen.language);
    search::Search lookUp = searchAsked(search::Search::Kind::LookUp);
    lookUp.text = chosen.word;
    showSearch(lookUp);
    kept_->record(*shown_);
    if (switched)
        tellSourceLanguageWithTheCount();
    chooseInSearchList(chosen.word);
    ListBox1->setFocus();
}

void TForm1::tellSourceLanguageWithTheCount()
{
    // The switch is said with the count, as a new choice in the selector is.
    announcer_->announce(ComboBox1->currentText() + u". "_s +
                         present::foundMessage(lists_->wordCount()));
}

void TForm1::showListMenu(toolkit::ListBox* list, QPoint globalPos, bool onEntry)
{
    const std::optional<SearchLists::Chosen> chosen = onEntry ? chosenIn(list) : std::nullopt;
    const search::SearchHistory& history = kept_->history();
    const ListMenuState state{
        .onEntry = chosen.has_value(),
        .hasWords = lists_->hasWordsToCopy(list),
        .offersLookUp = list == ListBox2 || lists_->showingNearWords(),
        .canLookUp = chosen.has_value() && chosen->takenWithEnter,
        .syllables = narrowing_.syllables,
        .withoutPlaces = narrowing_.withoutPlaces,
        .canGoBack = history.canGoBack(),
        .canGoForward = history.canGoForward(),
    };
    popUpListMenu(this, globalPos, state,
                  {.copy =
                       [this, list] {
                           list->setFocus();
                           copyToClipboard(wordToCopy(list));
                       },
                   .copyAll =
                       [this, list] {
                           list->setFocus();
                           copyWholeList(list);
                       },
                   .rhymes = [this, chosen] { rhymeOn(*chosen); },
                   .lookUp = [this, chosen] { goToWord(*chosen); },
                   .addWord = [this] { addWord(); },
                   .checkText = [this] { checkText(); },
                   .spellingDictionary = [this] { makeSpellingDictionary(); },
                   .syllables = [this](int choice) { chooseSyllables(choice); },
                   .withoutPlaces = [this] { toggleWithoutPlaces(); },
                   .back = [this] { goBack(); },
                   .forward = [this] { goForward(); },
                   .wordField = [this] { focusField(Edit3); },
                   .quit = [this] { close(); }});
}

void TForm1::goBack()
{
    typing_->keepNow(); // the search typed is a step to come forward to
    if (const std::optional<search::Search> search = kept_->history().back())
        restore(*search, u"Vorige zoekopdracht"_s);
    else
        announcer_->announce(u"Geen vorige zoekopdracht"_s);
}

void TForm1::goForward()
{
    typing_->keepNow();
    if (const std::optional<search::Search> search = kept_->history().forward())
        restore(*search, u"Volgende zoekopdracht"_s);
    else
        announcer_->announce(u"Geen volgende zoekopdracht"_s);
}

void TForm1::restore(const search::Search& search, const QString& how)
{
    switchSourceLanguageTo(search.language);
    selectors_->setRhymeKind(search.rhymeKind);
    // A rhyme search comes back with the syllables it was narrowed to, which are the
    // window's choice again.
    if (search.kind == search::Search::Kind::Rhyme)
        narrowing_.syllables = search.syllables;
    showSearch(search);
    // The entry chosen then, at its row when it is still there, or else looked for. Not
    // found (the words not yet ordered for the near words, a changed word list), the
    // history keeps the entry it had.
    const int row = chooseInSearchList(search.selectedWord, search.selectedRow);
    announcer_->announce(present::searchBroughtBackMessage(
        how,
        search.kind == search::Search::Kind::Rhyme ? present::rhymeKindName(search.rhymeKind)
                                                   : QString(),
        search.text, ComboBox1->currentText(), ListBox1->accessibleDescription(),
        row >= 0 ? search.selectedWord : QString()));
}

void TForm1::Rechts1Click()
{
    // The chosen word of the focused list (of a translation line or a near word the bare
    // word); else, in an entry field, the field's selected text, as every text field does.
    QString text;
    for (const toolkit::ListBox* list : {ListBox1, ListBox2}) {
        if (list->hasFocus())
            text = wordToCopy(list);
    }
    if (text.isEmpty())
        text = toolkit::selectedText(QApplication::focusWidget());
    copyToClipboard(text);
}

QString TForm1::wordToCopy(const toolkit::ListBox* list)
{
    const std::optional<SearchLists::Chosen> chosen = chosenIn(list);
    return chosen ? chosen->word : QString();
}

void TForm1::copyToClipboard(const QString& text)
{
    // With nothing to copy, the clipboard keeps what it holds.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
