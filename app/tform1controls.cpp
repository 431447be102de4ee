// The main window's controls: made at the places of the design's client area of 807 × 458,
// the window's default and smallest size, named as the window names them, in Tab's order,
// wired to their handlers, and following the window as it grows.

#include "app/listmenu.h"
#include "app/selectors.h"
#include "app/soundprogress.h"
#include "app/typingfollower.h"
#include "present/translation.h"
#include "tform1.h"
#include "toolkit/accessibility.h"
#include "toolkit/backforward.h"
#include "toolkit/controls.h"
#include "toolkit/growth.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/look.h"
#include "toolkit/menushortcuts.h"
#include "toolkit/messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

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
    selectors_ = std::make_unique<Selectors>(ComboBox1, ComboBox2, ComboBox3);
    lists_ = std::make_unique<SearchLists>(ListBox1, ListBox2, wordList_);
    soundWatch_ = new SoundProgressWatch(this, wordList_.searcher(), *selectors_, *announcer_,
                                         [this] { lists_->refreshSyllables(); });
    createCommands();
    createHistoryCommands();
    createNarrowingCommands();
    createTextCheckCommand();
    createKeyCommands();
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
    // Its items, the kinds of rhyme, are the selectors' (Selectors).
    ComboBox3 = toolkit::makeSelector(Panel4, u"ComboBox3"_s, u"Soort rijm"_s, {120, 367, 143, 23});
    toolkit::alignWithTextOf(Label11, ComboBox3);

    // The counter, the source language and the search list belong to the window, drawn
    // above the panel.
    Edit6 = make<QLineEdit>(this, u"Edit6"_s, u"Aantal gevonden woorden"_s, {312, 60, 42, 21});
    // Its tooltip and description tell of a rhyme list made before the pronunciations were
    // all there.
    Edit6->setFrame(false);
    Edit6->setReadOnly(true);
    Edit6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit6->setFont(toolkit::segoeUi(12));
    {
        // Wide enough for every count up to seven digits, also of a narrowed rhyme list; it
        // grows to the left, where the panel's caption leaves room, and keeps its right edge.
        const int needed = Edit6->fontMetrics().horizontalAdvance(u"[9999999 van 9999999]"_s) + 8;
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
    ListBox1 =
        toolkit::makeList(this, u"ListBox1"_s, u"Gevonden woorden"_s, {18, 111, 336, 197}, nullptr);
}

void TForm1::createResultPanel()
{
    Panel1 = toolkit::makePanel(this, u"Panel1"_s, {370, 49, 428, 400});
    toolkit::makeGroup(Panel1, u"Resultaten"_s);
    Label10 =
        toolkit::makeLabel(Panel1, u"Label10"_s, u"Resultaten"_s, {9, 12}, toolkit::segoeUi(12));

    // The target language and the result list belong to the window, drawn above the panel.
    ComboBox2 = toolkit::makeSelector(this, u"ComboBox2"_s, u"Doeltaal"_s, {380, 84, 407, 23});
    ListBox2 =
        toolkit::makeList(this, u"ListBox2"_s, u"Vertalingen"_s, {380, 111, 407, 267}, nullptr);
    ListBox2->setFont(toolkit::fixedPitch(12));
    // The empty line before each translation is space, not an item; Tab lands on the first.
    ListBox2->leaveBlankLinesUnread();
    ListBox2->setChoosesOnFocus(true);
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

QAction* TForm1::windowCommand(const QString& name, const QList<QKeySequence>& shortcuts,
                               std::function<void()> run)
{
    auto* action = new QAction(name, this);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    // Not from the info or help window, which may pass this window's shortcuts on.
    connect(action, &QAction::triggered, this, toolkit::guarded([this, run = std::move(run)] {
                if (QApplication::activeWindow() == this)
                    run();
            }));
    return action;
}

void TForm1::createHistoryCommands()
{
    // Alt+Left and Alt+Right, and the keyboards' own back and forward keys.
    backCommand_ = windowCommand(u"Vorige zoekopdracht"_s,
                                 {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)},
                                 [this] { goBack(); });
    forwardCommand_ =
        windowCommand(u"Volgende zoekopdracht"_s,
                      {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)},
                      [this] { goForward(); });
    // Ctrl+N: a word added to the word list.
    addWordCommand_ = windowCommand(u"Woord toevoegen"_s, {QKeySequence(Qt::CTRL | Qt::Key_N)},
                                    [this] { addWord(); });
    // Ctrl+Shift+W: the spelling dictionary of the Brammels words.
    dictionaryCommand_ =
        windowCommand(u"Spellingwoordenboek maken"_s, {spellingDictionaryShortcut()},
                      [this] { makeSpellingDictionary(); });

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
        toolkit::runGuarded([&] { takeNearWord(item.row()); });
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
    // The lists follow the typing in both fields; the search typed is settled when the
    // typing pauses or the field is left.
    typing_ =
        new TypingFollower(this, {.show = [this](search::Search::Kind kind) { showTyped(kind); },
                                  .settle = [this](bool say) { settleTyped(say); }});
    connect(Edit3, &QLineEdit::textEdited, this,
            guarded([this] { typing_->edited(search::Search::Kind::LookUp); }));
    connect(Edit4, &QLineEdit::textEdited, this,
            guarded([this] { typing_->edited(search::Search::Kind::Rhyme); }));
    fieldLeft_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old == Edit3 || old == Edit4)
            toolkit::runGuarded([this] { typing_->settleNow(); });
    });
}
