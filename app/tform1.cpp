#include "tform1.h"

#include "app/arguments.h"
#include "app/usersettings.h"
#include "dialogs/addworddialog.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "lexicon/addition.h"
#include "lexicon/codepage.h"
#include "lexicon/error.h"
#include "lexicon/loading.h"
#include "present/copy.h"
#include "present/info.h"
#include "present/nearwordlines.h"
#include "present/translation.h"
#include "search/keys.h"
#include "search/ordercache.h"
#include "search/rhymeending.h"
#include "search/upkeep.h"
#include "toolkit/accessibility.h"
#include "toolkit/backforward.h"
#include "toolkit/controls.h"
#include "toolkit/growth.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/look.h"
#include "toolkit/menushortcuts.h"
#include "toolkit/messages.h"
#include "toolkit/windowsize.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kDutchCaption = u"Nederlands"_s;
const QString kDialectCaption = u"Brammels Dialect"_s;
// The client area at the design's measure: the window's default and its smallest size.
constexpr QSize kDesignSize(807, 458);

// Empties a selector and gives it these items, the first selected. Selecting from code
// never runs the selector's change handler: the handlers listen to the user's choice only.
void refill(QComboBox* selector, const QString& first, const QString& second)
{
    selector->clear();
    selector->addItem(first);
    selector->addItem(second);
    selector->setCurrentIndex(0);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, toolkit::windowFlags() | Qt::WindowMaximizeButtonHint),
      settings_(userSettings()), history_(search::SearchHistory::load(*settings_))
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

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    announcer_ = new toolkit::Announcer(this);
    Panel2 = toolkit::makePanel(this, u"Panel2"_s, {0, 0, 809, 2});
    toolkit::makeGroup(Panel2);
    Label2 = toolkit::makeLabel(this, u"Label2"_s, u"Brammels Tolvenaar    "_s, {8, 8},
                                toolkit::segoeUi(27));
    Label2->resize(363, 37);

    createSearchPanel();
    createResultPanel();
    createCommands();
    createHistoryCommands();
}

void TForm1::createSearchPanel()
{
    using toolkit::make;
    Panel4 = toolkit::makePanel(this, u"Panel4"_s, {8, 49, 356, 400});
    toolkit::makeGroup(Panel4, u"Zoekscherm"_s);
    Label6 =
        toolkit::makeLabel(Panel4, u"Label6"_s, u"Zoekscherm"_s, {10, 12}, toolkit::segoeUi(12));
    Label1 = toolkit::makeLabel(Panel4, u"Label1"_s, u" U zoekt het woord ..."_s, {8, 270},
                                toolkit::segoeUi(12));
    Edit3 = make<toolkit::KeyPressEdit>(Panel4, u"Edit3"_s, u"Woord om op te zoeken"_s,
                                        {8, 289, 255, 23});
    toolkit::whiteWithGreyText(Edit3);
    Edit3->setMaxLength(std::numeric_limits<int>::max()); // no limit, as a plain edit field
    Button9 = toolkit::makeButton(Panel4, u"Button9"_s, u"Zoek"_s, u"Zoek het woord"_s,
                                  {269, 288, 75, 23});
    Label8 = toolkit::makeLabel(Panel4, u"Label8"_s, u" U zoekt een woord rijmend op ..."_s,
                                {8, 321}, toolkit::segoeUi(12));
    Edit4 = make<toolkit::KeyPressEdit>(Panel4, u"Edit4"_s, u"Rijmklank om op te zoeken"_s,
                                        {8, 340, 255, 23});
    toolkit::whiteWithGreyText(Edit4);
    Edit4->setMaxLength(std::numeric_limits<int>::max());
    Button2 = toolkit::makeButton(Panel4, u"Button2"_s, u"Zoek"_s, u"Zoek rijmwoorden"_s,
                                  {269, 338, 75, 23});
    Label11 =
        toolkit::makeLabel(Panel4, u"Label11"_s, u"Soort rijm"_s, {54, 369}, toolkit::segoeUi(12));
    ComboBox3 = toolkit::makeSelector(Panel4, u"ComboBox3"_s, u"Soort rijm"_s, {120, 367, 143, 23});
    ComboBox3->addItems({u"Exact rijm"_s, u"Klank rijm"_s});
    ComboBox3->setCurrentIndex(0);
    toolkit::alignWithTextOf(Label11, ComboBox3);

    // The counter, the source language and the search list belong to the window, drawn
    // above the panel.
    Edit6 = make<QLineEdit>(this, u"Edit6"_s, u"Aantal gevonden woorden"_s, {312, 60, 42, 21});
    Edit6->setFrame(false);
    Edit6->setReadOnly(true);
    Edit6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit6->setFont(toolkit::segoeUi(12));
    {
        // Wide enough for every count up to seven digits; it grows to the left, where the
        // panel's caption leaves room, and keeps its right edge.
        const int needed = Edit6->fontMetrics().horizontalAdvance(u"[9999999]"_s) + 8;
        if (needed > Edit6->width())
            Edit6->setGeometry(Edit6->geometry().adjusted(Edit6->width() - needed, 0, 0, 0));
    }
    {
        QPalette p = Edit6->palette();
        p.setColor(QPalette::Base, toolkit::panelGrey());
        p.setColor(QPalette::Text, toolkit::grayText());
        Edit6->setPalette(p);
    }

    ComboBox1 = toolkit::makeSelector(this, u"ComboBox1"_s, u"Zoektaal"_s, {18, 84, 336, 23});
    ListBox1 = toolkit::makeList(this, u"ListBox1"_s, u"Gevonden woorden"_s, {18, 111, 336, 197},
                                 &listBox1Items_);
    listBox1Items_.setSorted(true);
}

void TForm1::createResultPanel()
{
    Panel1 = toolkit::makePanel(this, u"Panel1"_s, {370, 49, 428, 400});
    toolkit::makeGroup(Panel1, u"Resultaten"_s);
    Label10 =
        toolkit::makeLabel(Panel1, u"Label10"_s, u"Resultaten"_s, {9, 12}, toolkit::segoeUi(12));

    // The target language and the result list belong to the window, drawn above the panel.
    ComboBox2 = toolkit::makeSelector(this, u"ComboBox2"_s, u"Doeltaal"_s, {380, 84, 407, 23});
    ListBox2 = toolkit::makeList(this, u"ListBox2"_s, u"Vertalingen"_s, {380, 111, 407, 267},
                                 &listBox2Items_);
    listBox2Items_.setSpokenText(present::spokenLine);
    ListBox2->setFont(toolkit::fixedPitch(12));
    // The kind labels in one column at the right: a word of up to 30 characters after the
    // indent leaves its label there, whole and without scrolling.
    ListBox2->setTabColumn(present::kindLabels(), 4 + 30 + 1);
}

void TForm1::createCommands()
{
    Button11 =
        toolkit::makeButton(this, u"Button11"_s, u"?"_s, u"Toelichting"_s, {782, 22, 16, 23});
    Button11->setFocusPolicy(Qt::ClickFocus);
    Button4 = toolkit::makeButton(this, u"Button4"_s, u"Info"_s, u"Info"_s, {697, 415, 42, 25});
    Button3 = toolkit::makeButton(this, u"Button3"_s, u"Einde"_s, u"Einde"_s, {745, 415, 42, 25});
    Button10 = toolkit::makeButton(this, u"Button10"_s, u"sort2"_s, u"sort2"_s, {480, 384, 75, 25});
    Button10->hide();

    // The menu has one item and shows none: it binds Ctrl+C to the copy command for the
    // whole program. The item stands in no menu bar, so nothing shows it; it stays enabled
    // (a hidden QAction would be disabled, and its shortcut with it).
    Rechts1 = new QAction(u"CTRLC"_s, this);
    Rechts1->setObjectName(u"Rechts1"_s);
    Rechts1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    MainMenu1 = new toolkit::MenuShortcuts(this);
    MainMenu1->setObjectName(u"MainMenu1"_s);
    MainMenu1->addAction(Rechts1);
    // Ctrl+R belongs to this window only (no field here takes it for itself).
    rhymeCommand_ = new QAction(u"Rijmwoorden"_s, this);
    rhymeCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    rhymeCommand_->setShortcutContext(Qt::WindowShortcut);
    addAction(rhymeCommand_);
    MainMenu1->addWindow(this);

    // F1 opens the help, as "?" does (which stays out of the tab order).
    auto* help = new QAction(u"Toelichting"_s, this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, toolkit::guarded([this] { Button11Click(); }));
}

void TForm1::createHistoryCommands()
{
    // Alt+Left and Alt+Right, and the keyboards' own back and forward keys.
    backCommand_ = new QAction(u"Vorige zoekopdracht"_s, this);
    backCommand_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    forwardCommand_ = new QAction(u"Volgende zoekopdracht"_s, this);
    forwardCommand_->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    for (QAction* command : {backCommand_, forwardCommand_}) {
        command->setShortcutContext(Qt::WindowShortcut);
        addAction(command);
    }
    // Not from the info or help window, which may pass this window's shortcuts on.
    connect(backCommand_, &QAction::triggered, this, toolkit::guarded([this] {
                if (QApplication::activeWindow() == this)
                    goBack();
            }));
    connect(forwardCommand_, &QAction::triggered, this, toolkit::guarded([this] {
                if (QApplication::activeWindow() == this)
                    goForward();
            }));
    // Ctrl+N: a word added to the word list.
    addWordCommand_ = new QAction(u"Woord toevoegen"_s, this);
    addWordCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addWordCommand_->setShortcutContext(Qt::WindowShortcut);
    addAction(addWordCommand_);
    connect(addWordCommand_, &QAction::triggered, this, toolkit::guarded([this] {
                if (QApplication::activeWindow() == this)
                    addWord();
            }));

    keepTimer_ = new QTimer(this);
    keepTimer_->setSingleShot(true);
    keepTimer_->setInterval(2000);
    connect(keepTimer_, &QTimer::timeout, this, toolkit::guarded([this] { keepState(); }));
    auto* buttons = new toolkit::BackForwardButtons(this);
    connect(buttons, &toolkit::BackForwardButtons::back, this,
            toolkit::guarded([this] { goBack(); }));
    connect(buttons, &toolkit::BackForwardButtons::forward, this,
            toolkit::guarded([this] { goForward(); }));
}

void TForm1::followTheWindowsSize()
{
    // Two columns, the panels, share the extra width; the lists take the extra height, and
    // what stands below them in the search panel moves down.
    using Rule = toolkit::Growth::Rule;
    constexpr unsigned left = 1;
    constexpr unsigned right = 2;
    growth_ = std::make_unique<toolkit::Growth>(kDesignSize, 2);
    const std::pair<QWidget*, Rule> rules[] = {
        {Panel2, {.widen = left | right}},
        {Button11, {.moveRight = left | right}},
        {Panel4, {.widen = left, .heighten = true}},
        {Edit6, {.moveRight = left}},
        {ComboBox1, {.widen = left}},
        {ListBox1, {.widen = left, .heighten = true}},
        {Label1, {.moveDown = true}},
        {Edit3, {.widen = left, .moveDown = true}},
        {Button9, {.moveRight = left, .moveDown = true}},
        {Label8, {.moveDown = true}},
        {Edit4, {.widen = left, .moveDown = true}},
        {Button2, {.moveRight = left, .moveDown = true}},
        {Label11, {.moveDown = true}},
        {ComboBox3, {.widen = left, .moveDown = true}},
        {Panel1, {.moveRight = left, .widen = right, .heighten = true}},
        {ComboBox2, {.moveRight = left, .widen = right}},
        {ListBox2, {.moveRight = left, .widen = right, .heighten = true}},
        {Button10, {.moveRight = left, .moveDown = true}},
        {Button4, {.moveRight = left | right, .moveDown = true}},
        {Button3, {.moveRight = left | right, .moveDown = true}},
    };
    for (const auto& [control, rule] : rules)
        growth_->add(control, rule);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (growth_)
        growth_->fit(size());
}

void TForm1::showAsKept()
{
    const QScreen* screen = this->screen();
    const toolkit::WindowSize kept = toolkit::readWindowSize(
        *settings_, kDesignSize, screen ? screen->availableGeometry().size() : QSize());
    resize(kept.size);
    toolkit::centreOnScreen(this);
    // The user types first: the word field has the focus, whatever the Tab order.
    Edit3->setFocus();
    if (kept.maximised)
        showMaximized();
    else
        show();
    if (!notice_.isEmpty()) {
        noticedFolder_ = QDir::current().absolutePath();
        QTimer::singleShot(0, this, toolkit::guarded([this] {
                               toolkit::showNotice(this, notice_);
                               notice_.clear();
                           }));
    }
}

void TForm1::keepState() const
{
    toolkit::writeWindowSize(*settings_, *this);
    history_.save(*settings_);
    settings_->sync();
}

void TForm1::chainTabOrder()
{
    const QWidget* order[] = {ListBox1,  ListBox2, Button3, Button4,   Edit6, ComboBox1,
                              ComboBox2, Button9,  Button2, ComboBox3, Edit3, Edit4};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void TForm1::connectHandlers()
{
    using toolkit::guarded;
    for (QComboBox* selector : {ComboBox1, ComboBox2, ComboBox3})
        toolkit::tellValueChanges(selector, announcer_);
    connect(ComboBox1, &QComboBox::activated, this, guarded([this] { ComboBox1Change(); }));
    connect(ComboBox2, &QComboBox::activated, this, guarded([this] { ComboBox2Change(); }));
    connect(ComboBox3, &QComboBox::activated, this, guarded([this] { ComboBox3Change(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(Button11, &QPushButton::clicked, this, guarded([this] { Button11Click(); }));
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));
    connect(Button9, &QPushButton::clicked, this, guarded([this] { Button9Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button10, &QPushButton::clicked, this, guarded([this] { Button10Click(); }));
    connect(ListBox1, &toolkit::ListBox::userChangedSelection, this,
            guarded([this] { ListBox1Click(); }));
    // Enter or a double-click on a near word, or on a translation line.
    connect(ListBox1, &toolkit::ListBox::itemTaken, this, [this](const QModelIndex& item) {
        toolkit::runGuarded([&] { takeSuggestion(item.row()); });
    });
    connect(ListBox2, &toolkit::ListBox::itemTaken, this, [this](const QModelIndex& item) {
        toolkit::runGuarded([&] { takeTranslation(item.row()); });
    });
    for (toolkit::ListBox* list : {ListBox1, ListBox2}) {
        connect(list, &toolkit::ListBox::menuWanted, this, [this, list](QPoint at, bool onEntry) {
            toolkit::runGuarded([&] { showListMenu(list, at, onEntry); });
        });
    }
    connect(Rechts1, &QAction::triggered, this, guarded([this] { Rechts1Click(); }));
    connect(rhymeCommand_, &QAction::triggered, this, guarded([this] { rhymeOnChosenWord(); }));
    Edit3->setKeyPressHandler(
        [this](QChar& key) { toolkit::runGuarded([&] { Edit3KeyPress(key); }); });
    Edit4->setKeyPressHandler(
        [this](QChar& key) { toolkit::runGuarded([&] { Edit4KeyPress(key); }); });
    for (toolkit::KeyPressEdit* field : {Edit3, Edit4}) {
        connect(field, &toolkit::KeyPressEdit::downPressed, this,
                guarded([this] { enterSearchList(); }));
    }
}

void TForm1::setSecondaryWindows(TForm2* info, TForm4* help)
{
    form2_ = info;
    form4_ = help;
    MainMenu1->addWindow(info);
    MainMenu1->addWindow(help);
}

void TForm1::FormCreate()
{
    refill(ComboBox1, kDutchCaption, kDialectCaption);
    refill(ComboBox2, kDialectCaption, kDutchCaption);

    // Each search button starts a pixel above its entry field and ends level with it.
    Button9->setGeometry(Button9->x(), Edit3->y() - 1, Button9->width(), Edit3->height() + 1);
    Button2->setGeometry(Button2->x(), Edit4->y() - 1, Button2->width(), Edit4->height() + 1);
}

bool TForm1::FormShow()
{
    // The lists may hold words of the tables about to be filled anew.
    showFoundWords();
    listBox1Items_.clear();
    listBox2Items_.clear();
    shown_.reset();
    history_.leave();
    searcher_.reset();
    const lexicon::Opened opened = lexicon::openLexicon(lexicon_, QDir::current());
    if (!opened.missing.isEmpty()) {
        toolkit::showMessage(lexicon::missingFilesText(opened.missing, QDir::current()));
        return false;
    }
    // Said once the window shows, without keeping the user from working.
    notice_ = opened.notice;
    // The indexes, and the order of all words as kept from an earlier start with this
    // word list, or else worked out in the background and kept for the next.
    searcher_.prepare(search::ordercache::fileFor(QDir::current()));
    return true;
}

void TForm1::ComboBox1Change()
{
    showOtherLanguage(ComboBox1, ComboBox2);
    history_.leave(); // stepping back brings the search emptied away again
}

void TForm1::ComboBox2Change()
{
    showOtherLanguage(ComboBox2, ComboBox1);
    history_.leave();
}

void TForm1::ComboBox3Change()
{
    // Only the rhyme search on screen, and only while its field still asks it.
    if (shown_ && shown_->kind == search::Search::Kind::Rhyme &&
        search::endingText(Edit4->text()) == shown_->text && shown_->rhymeKind != rhymeKind())
        Button2Click();
}

void TForm1::showOtherLanguage(const QComboBox* picked, QComboBox* other)
{
    showFoundWords();
    listBox1Items_.clear();
    listBox2Items_.clear();
    Edit6->setText(search::counterText(listBox1Items_));
    ListBox1->setAccessibleDescription({});
    ListBox2->setAccessibleDescription({});
    shown_.reset();
    // Two separate tests, as each language name is looked for on its own.
    if (picked->currentText().contains(kDutchCaption))
        refill(other, kDialectCaption, kDutchCaption);
    if (picked->currentText().contains(kDialectCaption))
        refill(other, kDutchCaption, kDialectCaption);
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

void TForm1::Button4Click()
{
    aantalwoorden_ = lexicon_.aantalwoorden();
    if (form2_) {
        form2_->setCounts(aantalwoorden_, lexicon_.index4());
        form2_->showInFront();
    }
}

void TForm1::Edit3KeyPress(QChar& key)
{
    key = search::lowerAnyCapital(key);
    if (key == QChar(13)) {
        key = QChar(0);
        Button9Click();
    }
}

void TForm1::Edit4KeyPress(QChar& key)
{
    key = search::kleineletter(key);
    if (key == QChar(13)) {
        key = QChar(0);
        Button2Click();
    }
}

void TForm1::Button9Click()
{
    lookUpWord();
    recordShownSearch();
}

void TForm1::Button2Click()
{
    findRhymes();
    recordShownSearch();
}

void TForm1::recordShownSearch()
{
    history_.record(*shown_);
    keepTimer_->start();
}

search::Search TForm1::searchAsked(search::Search::Kind kind) const
{
    search::Search asked;
    asked.kind = kind;
    asked.language = sourceLanguage();
    asked.rhymeKind = rhymeKind();
    asked.text = kind == search::Search::Kind::LookUp ? Edit3->text() : Edit4->text();
    return asked;
}

void TForm1::lookUpWord()
{
    Edit4->clear();
    Edit4->repaint();
    Edit3->setText(search::wordText(Edit3->text()));
    listBox2Items_.clear();
    showFoundWords();
    searcher_.lookUp(sourceLanguage(), Edit3->text(), listBox1Items_);
    Edit6->setText(search::counterText(listBox1Items_));
    // Nothing found: what the user may have meant, set apart from words found.
    if (listBox1Items_.count() == 0 && !Edit3->text().isEmpty()) {
        suggestions_ = present::nearWordLines(searcher_, sourceLanguage(), Edit3->text());
        if (!suggestions_.empty())
            showSuggestions();
    }
    shown_ = searchAsked(search::Search::Kind::LookUp);
    tellWhatWasFound();
}

void TForm1::findRhymes()
{
    Edit3->clear();
    Edit3->repaint();
    Edit4->setText(search::endingText(Edit4->text()));
    listBox2Items_.clear();
    showFoundWords();
    searcher_.findRhymes(sourceLanguage(), rhymeKind(), Edit4->text(), listBox1Items_);
    Edit6->setText(search::counterText(listBox1Items_));
    shown_ = searchAsked(search::Search::Kind::Rhyme);
    tellWhatWasFound();
}

search::Languages TForm1::sourceLanguage() const
{
    // Each language name is looked for on its own in the selector's text.
    const QString text = ComboBox1->currentText();
    return {.dutch = text.contains(u"Nederlands"_s), .dialect = text.contains(u"Brammels"_s)};
}

search::RhymeKind TForm1::rhymeKind() const
{
    return ComboBox3->currentText().contains(u"Exact"_s) ? search::RhymeKind::Exact
                                                         : search::RhymeKind::Sound;
}

void TForm1::tellWhatWasFound()
{
    // The counter is not where the focus is: the count is said, and read with the list.
    // The lists' descriptions also tell a screen reader that their items changed (Qt's
    // bridge, in 6.4, passes on none of the item views' own model events).
    const QString found = showingSuggestions() ? present::nothingFoundMessage(suggestions_)
                                               : present::foundMessage(listBox1Items_.count());
    ListBox1->setAccessibleDescription(found);
    ListBox2->setAccessibleDescription({});
    announcer_->announce(found);
}

void TForm1::showFoundWords()
{
    suggestions_.clear();
    suggestionItems_.clear();
    ListBox1->showModel(&listBox1Items_);
}

void TForm1::showSuggestions()
{
    QStringList lines;
    QStringList spoken;
    for (const present::NearWordLine& s : suggestions_) {
        lines << s.line();
        spoken << s.spoken();
    }
    suggestionItems_.setFont(ListBox1->font()); // drawn in its italic
    suggestionItems_.setItems(present::nearWordsCaption(), lines, spoken);
    ListBox1->showModel(&suggestionItems_);
}

bool TForm1::showingSuggestions() const
{
    return ListBox1->model() == &suggestionItems_;
}

void TForm1::takeSuggestion(int row)
{
    if (!showingSuggestions() || row != ListBox1->selectedRow())
        return;
    if (const std::optional<Chosen> chosen = chosenIn(ListBox1))
        lookUp(*chosen);
}

void TForm1::takeTranslation(int row)
{
    if (row != ListBox2->selectedRow())
        return;
    if (const std::optional<Chosen> chosen = chosenIn(ListBox2))
        lookUp(*chosen);
}

void TForm1::rhymeOnChosenWord()
{
    // Not from the info or help window, which may pass this window's shortcuts on.
    if (QApplication::activeWindow() != this)
        return;
    // The focused list's word; else the search list's, else the result list's.
    std::optional<Chosen> chosen;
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

std::optional<TForm1::Chosen> TForm1::chosenIn(const toolkit::ListBox* list)
{
    const int row = list->selectedRow();
    if (row < 0)
        return std::nullopt;
    if (list == ListBox2) {
        const QString word = present::bareWord(listBox2Items_.item(row));
        const search::Languages source = sourceLanguage();
        if (word.isEmpty())
            return std::nullopt;
        return Chosen{word, {.dutch = !source.dutch, .dialect = !source.dialect}, true};
    }
    if (showingSuggestions()) {
        const int at = toolkit::CaptionedList::itemAt(row);
        if (at < 0 || at >= static_cast<int>(suggestions_.size()))
            return std::nullopt;
        const present::NearWordLine& s = suggestions_[static_cast<std::size_t>(at)];
        return Chosen{s.word, s.language, true};
    }
    // The Dutch lookup lists the dialect names of places too: such a name is Brammels.
    const QString word = listBox1Items_.item(row);
    const search::Languages source = sourceLanguage();
    if (source.dutch && !source.dialect) {
        const std::string text = lexicon::codepage::narrow(word);
        bool dutch = false;
        bool place = false;
        using lexicon::Column;
        for (const Column c : {Column::DictionaryDutch, Column::PlacesDutch})
            searcher_.forEachEntryEqualTo(c, text, [&](int) { dutch = true; });
        searcher_.forEachEntryEqualTo(Column::PlacesDialect, text, [&](int) { place = true; });
        if (place && !dutch)
            return Chosen{word, search::kDialect, false};
    }
    return Chosen{word, source, false};
}

bool TForm1::switchSourceLanguageTo(search::Languages language)
{
    const search::Languages source = sourceLanguage();
    if (source.dutch == language.dutch && source.dialect == language.dialect)
        return false;
    ComboBox1->setCurrentIndex(
        ComboBox1->findText(language.dutch ? kDutchCaption : kDialectCaption));
    showOtherLanguage(ComboBox1, ComboBox2);
    return true;
}

void TForm1::lookUp(const Chosen& chosen)
{
    const bool switched = switchSourceLanguageTo(chosen.language);
    Edit3->setText(chosen.word);
    Button9Click();
    if (switched)
        tellSourceLanguageWithTheCount();
    // The word, chosen in the list, with its translations.
    for (int i = 0; i < listBox1Items_.count(); ++i) {
        if (listBox1Items_.item(i) == chosen.word) {
            ListBox1->setCurrentIndex(listBox1Items_.index(i));
            ListBox1Click();
            break;
        }
    }
    ListBox1->setFocus();
}

void TForm1::rhymeOn(const Chosen& chosen)
{
    const bool switched = switchSourceLanguageTo(chosen.language);
    // The rhyme field keeps the ending, to be shortened or changed and searched again.
    Edit4->setText(search::rhymeEnding(lexicon_.rijmgroepen, chosen.language, chosen.word));
    Button2Click();
    if (switched)
        tellSourceLanguageWithTheCount();
    ListBox1->setFocus();
}

void TForm1::tellSourceLanguageWithTheCount()
{
    // The switch is said with the count, as a new choice in the selector is.
    announcer_->announce(ComboBox1->currentText() + u". "_s +
                         present::foundMessage(listBox1Items_.count()));
}

void TForm1::showListMenu(toolkit::ListBox* list, QPoint globalPos, bool onEntry)
{
    const std::optional<Chosen> chosen = onEntry ? chosenIn(list) : std::nullopt;
    // Each item shows its shortcut after a tab, as menus do.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(font()); // a popup takes no font from its parent
    menu->setObjectName(u"listMenu"_s);
    QAction* copy = menu->addAction(u"&Kopiëren\tCtrl+C"_s);
    QAction* rhymes = menu->addAction(u"&Rijmwoorden\tCtrl+R"_s);
    copy->setEnabled(chosen.has_value());
    rhymes->setEnabled(chosen.has_value());
    using toolkit::guarded;
    connect(copy, &QAction::triggered, this, guarded([this, list] {
                list->setFocus();
                Rechts1Click();
            }));
    connect(rhymes, &QAction::triggered, this, guarded([this, chosen] { rhymeOn(*chosen); }));
    if (list == ListBox2 || showingSuggestions()) {
        QAction* lookUpWord = menu->addAction(u"&Opzoeken\tEnter"_s);
        lookUpWord->setEnabled(chosen.has_value() && chosen->takenWithEnter);
        connect(lookUpWord, &QAction::triggered, this,
                guarded([this, chosen] { lookUp(*chosen); }));
    }
    QAction* add = menu->addAction(u"Woord &toevoegen…\tCtrl+N"_s);
    connect(add, &QAction::triggered, this, guarded([this] { addWord(); }));
    addHistoryItems(menu);
    menu->popup(globalPos);
}

void TForm1::addHistoryItems(QMenu* menu)
{
    menu->addSeparator();
    QAction* back = menu->addAction(u"&Vorige zoekopdracht\tAlt+Links"_s);
    QAction* forward = menu->addAction(u"Vo&lgende zoekopdracht\tAlt+Rechts"_s);
    back->setEnabled(history_.canGoBack());
    forward->setEnabled(history_.canGoForward());
    connect(back, &QAction::triggered, this, toolkit::guarded([this] { goBack(); }));
    connect(forward, &QAction::triggered, this, toolkit::guarded([this] { goForward(); }));
}

void TForm1::goBack()
{
    if (const std::optional<search::Search> search = history_.back())
        restore(*search, u"Vorige zoekopdracht"_s);
    else
        announcer_->announce(u"Geen vorige zoekopdracht"_s);
}

void TForm1::goForward()
{
    if (const std::optional<search::Search> search = history_.forward())
        restore(*search, u"Volgende zoekopdracht"_s);
    else
        announcer_->announce(u"Geen volgende zoekopdracht"_s);
}

void TForm1::restore(const search::Search& search, const QString& how)
{
    switchSourceLanguageTo(search.language);
    ComboBox3->setCurrentIndex(search.rhymeKind == search::RhymeKind::Exact ? 0 : 1);
    if (search.kind == search::Search::Kind::LookUp) {
        Edit3->setText(search.text);
        lookUpWord();
    } else {
        Edit4->setText(search.text);
        findRhymes();
    }
    // The entry chosen then, at its row when it is still there, or else looked for.
    const QAbstractItemModel* items = ListBox1->model();
    const auto textAt = [items](int row) { return items->index(row, 0).data().toString(); };
    int row = -1;
    if (search.selectedRow >= 0 && search.selectedRow < items->rowCount() &&
        textAt(search.selectedRow) == search.selectedWord)
        row = search.selectedRow;
    for (int i = 0; row < 0 && !search.selectedWord.isEmpty() && i < items->rowCount(); ++i) {
        if (textAt(i) == search.selectedWord)
            row = i;
    }
    // Not found (the words not yet ordered for the near words, a changed word list), the
    // history keeps the entry it had.
    if (row >= 0) {
        ListBox1->setCurrentIndex(items->index(row, 0));
        ListBox1Click();
    }
    // Said: which search came back, in what language (and kind of rhyme), what it found, and
    // the word chosen in it.
    const QString text = search.text.isEmpty() ? u"leeg"_s : search.text;
    QString said = how + u": "_s;
    if (search.kind == search::Search::Kind::Rhyme)
        said += u"rijmwoorden op "_s + text + u", "_s + ComboBox3->currentText();
    else
        said += text;
    said += u", "_s + ComboBox1->currentText() + u". "_s + ListBox1->accessibleDescription();
    if (row >= 0)
        said += u". Gekozen: "_s + search.selectedWord;
    announcer_->announce(said);
}

void TForm1::addWord()
{
    // The word typed (which a lookup may not have found), or else the entries chosen, each
    // in the field of its language.
    QString fields[2]; // Dutch, Brammels
    const auto put = [&](const QString& word, search::Languages language) {
        QString& field = fields[language.dutch ? 0 : 1];
        if (field.isEmpty())
            field = word;
    };
    const QString typed = Edit3->text().trimmed();
    if (!typed.isEmpty() && (showingSuggestions() || listBox1Items_.count() == 0)) {
        put(typed, sourceLanguage());
    } else {
        for (const toolkit::ListBox* list : {ListBox1, ListBox2}) {
            if (const std::optional<Chosen> chosen = chosenIn(list))
                put(chosen->word, chosen->language);
        }
        if (fields[0].isEmpty() && fields[1].isEmpty() && !typed.isEmpty())
            put(typed, sourceLanguage());
    }
    AddWordDialog dialog(
        fields[0], fields[1],
        [this](const QString& dutch, const QString& brammels) { return addPair(dutch, brammels); },
        this);
    dialog.exec();
}

std::optional<QString> TForm1::addPair(const QString& dutch, const QString& brammels)
{
    const lexicon::NewPair pair{dutch.trimmed(), brammels.trimmed()};
    if (std::optional<QString> why = lexicon::refusal(pair, lexicon_))
        return why;
    try {
        lexicon::addPair(QDir::current(), pair);
    } catch (const lexicon::Error& e) {
        return startOwnWordList(pair.dutch, pair.brammels, e.text());
    }
    showAddedPair(pair.dutch, u"Toegevoegd: "_s + pair.dutch + u" > "_s + pair.brammels + u"."_s);
    return std::nullopt;
}

std::optional<QString> TForm1::startOwnWordList(const QString& dutch, const QString& brammels,
                                                const QString& whyNotHere)
{
    const QString own = ownWordListFolder(QProcessEnvironment::systemEnvironment());
    const QString here = QDir::current().absolutePath();
    const QString notHere = u"De woordenlijst kan hier niet worden gewijzigd:\n"_s + whyNotHere;
    if (QDir(own).absolutePath() == here)
        return notHere;
    if (holdsAWordList(own)) {
        return notHere + u"\n\nU hebt al een eigen woordenlijst in "_s +
               QDir::toNativeSeparators(own) +
               u". Start Tolvenaar daarmee (vanuit het menu, of tolvenaar --eigen) om er "
               "woorden aan toe te voegen."_s;
    }
    if (!toolkit::ask(notHere + u"\n\nWilt u uw eigen woordenlijst beginnen in "_s +
                      QDir::toNativeSeparators(own) +
                      u", als kopie van deze met het nieuwe woord? Vanuit het menu opent "
                      "Tolvenaar voortaan die lijst."_s))
        return u"Niet toegevoegd."_s;
    try {
        lexicon::copyWordListWith(QDir::current(), QDir(own), {dutch, brammels});
    } catch (const lexicon::Error& e) {
        return e.text();
    }
    QDir::setCurrent(own);
    showAddedPair(dutch, u"Toegevoegd aan uw eigen woordenlijst: "_s + dutch + u" > "_s + brammels +
                             u"."_s);
    return std::nullopt;
}

void TForm1::showAddedPair(const QString& dutch, const QString& said)
{
    // The pair is written: whatever opening the list again meets, the dialog is done.
    try {
        reopenWordList();
    } catch (const std::exception& e) {
        toolkit::showError(u"Het woordpaar is toegevoegd, maar de woordenlijst kon niet "
                           "opnieuw worden geopend:\n"_s +
                           QString::fromUtf8(e.what()));
        return;
    }
    lookUp({dutch, search::kDutch});
    announcer_->announce(said);
}

void TForm1::reopenWordList()
{
    if (!FormShow())
        return;
    // The notice of a list kept in memory once for each folder; the counts of an open info
    // window anew.
    const QString folder = QDir::current().absolutePath();
    if (!notice_.isEmpty() && noticedFolder_ != folder) {
        toolkit::showNotice(this, notice_);
        noticedFolder_ = folder;
    }
    notice_.clear();
    if (form2_ && form2_->isVisible()) {
        form2_->setCounts(lexicon_.aantalwoorden(), lexicon_.index4());
        form2_->FormShow();
    }
}

void TForm1::enterSearchList()
{
    ListBox1->setFocus(Qt::TabFocusReason);
    if (ListBox1->selectedRow() >= 0)
        return;
    if (const int row = ListBox1->firstChoosableRow(); row >= 0) {
        ListBox1->setCurrentIndex(ListBox1->model()->index(row, 0));
        ListBox1Click();
    }
}

void TForm1::Button10Click()
{
    search::putInRhymeOrder(listBox1Items_);
}

void TForm1::ListBox1Click()
{
    listBox2Items_.clear();
    ListBox2->setAccessibleDescription({});
    const int selected = ListBox1->selectedRow();
    history_.choose(selected, selected >= 0
                                  ? ListBox1->model()->index(selected, 0).data().toString()
                                  : QString());
    if (showingSuggestions() || selected < 0)
        return; // a near word has no translations until it is taken
    const QStringList items =
        present::translations(searcher_, sourceLanguage(), listBox1Items_.item(selected));
    const auto lines = std::count_if(items.begin(), items.end(),
                                     [](const QString& item) { return !item.isEmpty(); });
    listBox2Items_.addAll(items);
    ListBox2->setAccessibleDescription(present::translationsMessage(static_cast<int>(lines)));
}

void TForm1::Rechts1Click()
{
    // Copies the selected word of the focused list; with nothing to copy, the clipboard
    // keeps what it holds. In an entry field, the field's selected text is copied, as
    // every text field does.
    // Of a list, the chosen word: of a translation line or a near word the bare word.
    QString text;
    for (const toolkit::ListBox* list : {ListBox1, ListBox2}) {
        if (list->hasFocus()) {
            if (const std::optional<Chosen> chosen = chosenIn(list))
                text = chosen->word;
        }
    }
    if (text.isEmpty()) {
        const QWidget* focused = QApplication::focusWidget();
        if (const auto* field = qobject_cast<const QLineEdit*>(focused);
            field && field->echoMode() == QLineEdit::Normal)
            text = field->selectedText();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(focused))
            text = memo->textCursor().selection().toPlainText();
    }
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // FormClose leaves the close as it is: it goes ahead, and the program ends with the
    // main window, whatever other window is open.
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        keepTimer_->stop();
        toolkit::runGuarded([this] { keepState(); });
        QCoreApplication::exit(0);
    }
}
