// "Tekst nakijken" (Ctrl+T, the lists' menu): a text's unknown words underlined as it is
// typed, their number shown and said, their near words taken from the context menu, a word
// looked up in the main window, the whole text copied, and the text kept between runs.

#include "app/keptchecktext.h"
#include "app_fixture.h"
#include "dialogs/checkedtextedit.h"
#include "dialogs/textcheckwindow.h"
#include "menu_item.h"
#include "present/info.h"
#include "support/eventually.h"
#include "toolkit/qttexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// How a failed check shows a kept text.
void PrintTo(const KeptCheckText& kept, std::ostream* out)
{
    *out << (kept.language.dutch ? "Nederlands: " : "Brammels: ") << kept.text.toStdString();
}

namespace {

class TextCheck : public AppFixture
{
protected:
    TextCheck()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"maan > moa.", "kraai > kroai.", "het > 't.", "dak > dak.", "op > op.",
                      "zit > zit.", "de > de.", "bloem > bloêm."});
        start();
        form().waitUntilPrepared(); // the near words need the order of all words
    }

    // Ctrl+T in the main window: the text window, open and active.
    TextCheckWindow& open()
    {
        form().activateWindow();
        EXPECT_TRUE(active(&form()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        TextCheckWindow* window = form().textCheckWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(active(window));
        return *window;
    }

    // Waits until `window` is the application's active window, its focus widget focused.
    static bool active(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // `text` typed key by key, also its characters beyond ASCII.
    static void keys(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(widget, c.toLatin1());
            } else {
                const auto key =
                    c.unicode() <= 0xFF ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), {});
            }
        }
    }

    // `lines` typed into the text field in place of what it holds, Enter between them.
    static void type(TextCheckWindow& window, const QStringList& lines)
    {
        CheckedTextEdit* field = window.textField();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(field, Qt::Key_Return);
            keys(field, lines[i]);
        }
    }

    // The texts underlined as unknown, line by line.
    static QList<QStringList> marked(const TextCheckWindow& window)
    {
        QList<QStringList> lines;
        for (QTextBlock block = window.textField()->document()->begin(); block.isValid();
             block = block.next()) {
            QStringList words;
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    words << block.text().mid(range.start, range.length);
            }
            lines << words;
        }
        return lines;
    }

    // Puts the cursor inside the first `word` of the text, with the mouse.
    static QPoint placeOf(const TextCheckWindow& window, const QString& word)
    {
        CheckedTextEdit* field = window.textField();
        QTextCursor cursor(field->document());
        cursor.setPosition(static_cast<int>(field->toPlainText().indexOf(word)) + 1);
        return field->cursorRect(cursor).center();
    }

    // What the text window last said to a screen reader.
    static QString said(const TextCheckWindow& window)
    {
        return window.findChild<toolkit::Announcer*>()->message();
    }

    // The word menu, once the test asked for it.
    QMenu* wordMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        if (menu) {
            EXPECT_EQ(menu->objectName(), u"wordMenu"_s);
        }
        return menu;
    }

    static QStringList itemsOf(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? u"|"_s : action->text());
        return texts;
    }

    // The cursor put in `word` with a click, then the menu asked for with the Menu key (or
    // Shift+F10).
    static void menuOnWord(TextCheckWindow& window, const QString& word, bool shiftF10 = false)
    {
        QTest::mouseClick(window.textField()->viewport(), Qt::LeftButton, {},
                          placeOf(window, word));
        if (shiftF10)
            QTest::keyClick(window.textField(), Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(window.textField(), Qt::Key_Menu);
    }
};

TEST_F(TextCheck, OpensFromTheShortcutAndTheListsMenuWithOkFocusedAndEscapeCloses)
{
    TextCheckWindow& window = open();
    EXPECT_EQ(window.windowTitle(), u":: Tekst nakijken"_s);
    EXPECT_EQ(QApplication::focusWidget(), window.okButton())
        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(window.languageSelector()->currentText(), u"Brammels"_s);
    // Tab goes from "Ok" to the language, the text, the copy button.
    for (QWidget* next : std::initializer_list<QWidget*>{window.languageSelector(),
                                                         window.textField(), window.copyButton()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{window.languageSelector(),
                                                            window.textField(), window.copyButton(),
                                                            window.okButton(), window.countLine()})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    QTest::keyClick(window.textField(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    // The lists' menu offers it with its shortcut.
    form().activateWindow();
    ASSERT_TRUE(active(&form()));
    QTest::keyClick(form().searchList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* check = menuItem(menu, u"Tekst &nakijken…	Ctrl+T"_s);
    ASSERT_NE(check, nullptr);
    check->trigger();
    menu->close();
    EXPECT_TRUE(active(&window));
    EXPECT_EQ(form().textCheckWindow(), &window);
}

TEST_F(TextCheck, RestoredFromMinimisedTheCursorIsStillInTheText)
{
    TextCheckWindow& window = open();
    type(window, {u"de krooi"_s});
    ASSERT_EQ(window.focusWidget(), window.textField());
    window.showMinimized();
    window.showNormal();
    EXPECT_EQ(window.focusWidget(), window.textField());
    // Opened again after closing, "Ok" takes the focus as at first.
    QTest::keyClick(window.textField(), Qt::Key_Escape);
    open();
    EXPECT_EQ(window.focusWidget(), window.okButton());
}

TEST_F(TextCheck, UnknownWordsAreUnderlinedAsTheyAreTypedAndCounted)
{
    TextCheckWindow& window = open();
    type(window, {u"De kroai zit op 't dak."_s,                     // a capital to start with
                  u"In Zullemoar zit de krooi op de bloem."_s,      // a place, a misspelling
                  u"zullemoar ZIT OP ’T DAK, 'dak' en 'kroai'"_s}); // a place's capital lost
    EXPECT_EQ(
        marked(window),
        (QList<QStringList>{{}, {u"In"_s, u"krooi"_s, u"bloem"_s}, {u"zullemoar"_s, u"en"_s}}));
    EXPECT_EQ(window.countLine()->text(), u"5 onbekende woorden"_s);
    // Said once typing pauses, not at every key; read with the field from then on (a new
    // description at every key would be read out while typing).
    EXPECT_EQ(window.textField()->accessibleDescription(), u"Geen onbekende woorden"_s);
    ASSERT_EVENTUALLY_EQ(said(window), u"5 onbekende woorden"_s);
    EXPECT_EQ(window.textField()->accessibleDescription(), u"5 onbekende woorden"_s);

    // In Dutch, other words are unknown: chosen with the keyboard, said with the count.
    window.languageSelector()->setFocus();
    QTest::keyClick(window.languageSelector(), Qt::Key_Down);
    EXPECT_EQ(window.languageSelector()->currentText(), u"Nederlands"_s);
    EXPECT_EQ(marked(window).at(1), (QStringList{u"In"_s, u"Zullemoar"_s, u"krooi"_s}));
    EXPECT_EQ(said(window), u"Nederlands. "_s + window.countLine()->text());

    // One word right again: one fewer.
    QTest::keyClick(window.languageSelector(), Qt::Key_Up);
    type(window, {u"de kroai"_s, u"krooi"_s});
    EXPECT_EQ(window.countLine()->text(), u"1 onbekend woord"_s);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window.textField(), Qt::Key_Backspace);
    QTest::keyClicks(window.textField(), u"oa"_s); // "kroa": still unknown
    EXPECT_EQ(marked(window), (QList<QStringList>{{}, {u"kroa"_s}}));
    QTest::keyClicks(window.textField(), u"i"_s);
    EXPECT_EQ(marked(window), (QList<QStringList>{{}, {}}));
    EXPECT_EQ(window.countLine()->text(), u"Geen onbekende woorden"_s);
    ASSERT_EVENTUALLY_EQ(said(window), u"Geen onbekende woorden"_s);
}

TEST_F(TextCheck, ClosedBeforeTypingPausesItSaysNothingAfterwards)
{
    TextCheckWindow& window = open();
    type(window, {u"de krooi"_s});
    QTest::keyClick(window.textField(), Qt::Key_Escape);
    ASSERT_FALSE(window.isVisible());
    // Nothing is waited for here: what is checked is that nothing comes, once the pause
    // before the count is said has gone by twice.
    QTest::qWait(2 * TextCheckWindow::kSayAfterMs);
    EXPECT_EQ(said(window), QString());
}

TEST_F(TextCheck, ANearWordTakenReplacesTheWordInOneStepByMouseOrMenuKey)
{
    TextCheckWindow& window = open();
    enum class Way
    {
        MenuKey,
        ShiftF10,
        Mouse
    };
    for (const Way way : {Way::MenuKey, Way::ShiftF10, Way::Mouse}) {
        type(window, {u"op 't dak"_s, u"de Krooi zit"_s});
        QMenu* menu = nullptr;
        if (way == Way::Mouse) {
            // The right button, and the context menu event the system makes of it.
            QWidget* viewport = window.textField()->viewport();
            const QPoint at = placeOf(window, u"Krooi"_s);
            QTest::mouseClick(viewport, Qt::RightButton, {}, at);
            QContextMenuEvent asked(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &asked);
            menu = wordMenu();
            ASSERT_NE(menu, nullptr);
            // The near word in the word's capital, first.
            ASSERT_EQ(menu->actions().first()->text(), u"Kroai"_s);
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions().first()).center());
        } else {
            menuOnWord(window, u"Krooi"_s, way == Way::ShiftF10);
            menu = wordMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(itemsOf(menu).last(), u"&Opzoeken"_s);
            ASSERT_EQ(menu->actions().first()->text(), u"Kroai"_s);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        ASSERT_EVENTUALLY(!QApplication::activePopupWidget());
        EXPECT_EQ(window.textField()->toPlainText(), u"op 't dak\nde Kroai zit"_s);
        EXPECT_EQ(window.countLine()->text(), u"Geen onbekende woorden"_s);
        // One step undoes it.
        QTest::keyClick(window.textField(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window.textField()->toPlainText(), u"op 't dak\nde Krooi zit"_s);
    }

    // A word with no near words says so, in an entry that cannot be taken.
    type(window, {u"xqxqxq"_s});
    menuOnWord(window, u"xqxqxq"_s);
    QMenu* menu = wordMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemsOf(menu), (QStringList{u"Geen suggesties"_s, u"|"_s, u"&Opzoeken"_s}));
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    menu->close();
}

TEST_F(TextCheck, ARightClickWithinASelectionOffersTheClickedWordAndKeepsTheSelection)
{
    TextCheckWindow& window = open();
    type(window, {u"de krooi zit op 't dak"_s});
    QTest::keyClick(window.textField(), Qt::Key_A, Qt::ControlModifier); // the cursor at "dak"
    QWidget* viewport = window.textField()->viewport();
    const QPoint at = placeOf(window, u"krooi"_s);
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent asked(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &asked);
    EXPECT_EQ(window.textField()->textCursor().selectedText(), u"de krooi zit op 't dak"_s);
    QMenu* menu = wordMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().first()->text(), u"kroai"_s);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EVENTUALLY(!QApplication::activePopupWidget());
    EXPECT_EQ(window.textField()->toPlainText(), u"de kroai zit op 't dak"_s);
}

// Beside the text, the field's own menu of editing (to paste a poem with the mouse), in
// Dutch where Qt's translations are loaded, as the program loads them.
TEST_F(TextCheck, ARightClickBesideTheTextOffersNoWordButTheFieldsEditing)
{
    ASSERT_TRUE(toolkit::useDutchQtTexts()); // scripts/setup.sh installs them
    TextCheckWindow& window = open();
    type(window, {u"de krooi"_s, u"zit op 't dak"_s});
    QWidget* viewport = window.textField()->viewport();
    const QPoint endOfFirstLine = placeOf(window, u"krooi"_s) + QPoint(60, 0);
    const QPoint belowTheText = placeOf(window, u"dak"_s) + QPoint(0, 60);
    for (const QPoint at : {endOfFirstLine, belowTheText}) {
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent asked(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &asked);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << at.x() << "," << at.y();
        EXPECT_EQ(menu->objectName(), u"editMenu"_s) << at.x() << "," << at.y();
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text().remove(u'&').section(u'\t', 0, 0);
        EXPECT_TRUE(items.contains(u"Plakken"_s)) << items.join(u", "_s).toStdString();
        menu->close();
    }
}

TEST_F(TextCheck, OpzoekenLooksTheWordUpInTheMainWindowInTheLanguageChecked)
{
    TextCheckWindow& window = open();
    const struct
    {
        int language; // the selector's row
        QString text;
        QString word;
        QString source;
        QString chosen; // the entry chosen in the search list
    } cases[] = {
        {1, u"De bloem"_s, u"bloem"_s, u"Nederlands"_s, u"bloem"_s},    // known, in Dutch
        {0, u"Kroai"_s, u"Kroai"_s, u"Brammels Dialect"_s, u"kroai"_s}, // a sentence's capital
        {0, u"de krooi"_s, u"krooi"_s, u"Brammels Dialect"_s, u""_s},   // unknown: near words
    };
    for (const auto& c : cases) {
        window.activateWindow();
        ASSERT_TRUE(active(&window));
        window.languageSelector()->setFocus();
        QTest::keyClick(window.languageSelector(), c.language == 0 ? Qt::Key_Up : Qt::Key_Down);
        type(window, {c.text});
        menuOnWord(window, c.word);
        QMenu* menu = wordMenu();
        ASSERT_NE(menu, nullptr);
        QAction* lookUp = menu->actions().last();
        ASSERT_EQ(lookUp->text(), u"&Opzoeken"_s);
        QTest::keyClick(menu, Qt::Key_Up); // the last item
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(form().wordField()->text(), c.word.toLower()) << c.text.toStdString();
        EXPECT_EQ(form().sourceLanguageSelector()->currentText(), c.source);
        if (c.chosen.isEmpty()) {
            EXPECT_TRUE(rows(form().searchList()).contains(u"kroai"_s));
        } else {
            EXPECT_EQ(item(form().searchList()), c.chosen);
        }
        EXPECT_TRUE(active(&form()));
    }
}

TEST_F(TextCheck, CopiesTheWholeTextAndSaysSo)
{
    TextCheckWindow& window = open();
    type(window, {u"de kroai"_s, u"zit op 't dak"_s});
    QGuiApplication::clipboard()->setText(u"voor"_s);
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"de kroai\nzit op 't dak"_s);
    EXPECT_EQ(said(window), u"De hele tekst is gekopieerd"_s);

    // Without a text, what the clipboard holds stays there.
    type(window, {});
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"de kroai\nzit op 't dak"_s);
    EXPECT_EQ(said(window), u"Er is geen tekst om te kopiëren"_s);
}

TEST_F(TextCheck, AWordAddedToTheListIsNoLongerMarkedWhetherTheWindowIsOpenOrNot)
{
    TextCheckWindow& window = open();
    type(window, {u"de bôm en kat"_s});
    ASSERT_EQ(window.countLine()->text(), u"3 onbekende woorden"_s);
    ASSERT_EQ(form().addPair(u"boom"_s, u"bôm"_s, QString()), std::nullopt);
    EXPECT_EQ(window.countLine()->text(), u"2 onbekende woorden"_s);
    EXPECT_EQ(marked(window), (QList<QStringList>{{u"en"_s, u"kat"_s}}));
    // Added while the window is closed: checked again when it opens.
    QTest::keyClick(window.textField(), Qt::Key_Escape);
    ASSERT_EQ(form().addPair(u"kat"_s, u"kat"_s, QString()), std::nullopt);
    open();
    EXPECT_EQ(marked(window), (QList<QStringList>{{u"en"_s}}));
    EXPECT_EQ(window.countLine()->text(), u"1 onbekend woord"_s);
}

TEST_F(TextCheck, TheTextAndLanguageAreKeptAfterAPauseAtClosingAndAfterARestart)
{
    TextCheckWindow& window = open();
    type(window, {u"de krooi"_s, u"zit op 't dak"_s});
    // Kept a moment after typing pauses, with the window still open.
    ASSERT_EVENTUALLY_EQ_WITHIN(readKeptCheckText().text, u"de krooi\nzit op 't dak"_s, 10000);
    EXPECT_TRUE(QFileInfo(state.path(u"tolvenaar/nakijken.txt"_s)).isFile());
    // A choice of language at once; the text typed last when the window closes.
    window.languageSelector()->setFocus();
    QTest::keyClick(window.languageSelector(), Qt::Key_Down);
    EXPECT_EQ(readKeptCheckText(), (KeptCheckText{u"de krooi\nzit op 't dak"_s, search::kDutch}));
    QTest::keyClicks(window.textField(), u" nu"_s);
    QTest::keyClick(window.textField(), Qt::Key_Escape);
    EXPECT_EQ(readKeptCheckText().text, u"de krooi\nzit op 't dak nu"_s);
    // And when the program ends with the window open.
    open();
    QTest::keyClicks(window.textField(), u"!"_s);
    windows = {};
    EXPECT_EQ(readKeptCheckText().text, u"de krooi\nzit op 't dak nu!"_s);

    // Started again: the window comes back with the text and the language.
    start();
    TextCheckWindow& again = open();
    EXPECT_EQ(again.textField()->toPlainText(), u"de krooi\nzit op 't dak nu!"_s);
    EXPECT_EQ(again.languageSelector()->currentText(), u"Nederlands"_s);
    EXPECT_EQ(again.countLine()->text(), present::unknownWordsMessage(again.unknownCount()));
    EXPECT_GT(again.unknownCount(), 0);
}

TEST_F(TextCheck, AStateFolderThatCannotBeWrittenIsSaidOnceAndTheWindowGoesOn)
{
    // A file where the folder should be.
    state.write(u"tolvenaar"_s, "geen map");
    TextCheckWindow& window = open();
    for (const QString& line : {u"de krooi"_s, u"zit op 't dak"_s}) {
        type(window, {line});
        QTest::keyClick(window.textField(), Qt::Key_Escape); // kept on closing
        open();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(u"De tekst kon niet worden bewaard in "_s));
    EXPECT_EQ(window.textField()->toPlainText(), u"zit op 't dak"_s);
}

TEST(KeptCheckText, TheFileIsTheLanguageLineThenTheTextAsItWas)
{
    const struct
    {
        KeptCheckText kept;
        QByteArray bytes;
    } cases[] = {
        {{u"de kroai\nzit"_s, search::kDialect}, "Taal: Brammels\nde kroai\nzit"},
        {{u"bloem\n\n"_s, search::kDutch}, "Taal: Nederlands\nbloem\n\n"},
        {{u"bloêm"_s, search::kDialect}, "Taal: Brammels\nblo\xc3\xaam"},
        {{QString(), search::kDialect}, "Taal: Brammels\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keptCheckTextBytes(c.kept), c.bytes);
        EXPECT_EQ(keptCheckTextFrom(c.bytes), c.kept);
    }
    // Another file there is all text.
    EXPECT_EQ(keptCheckTextFrom("een gedicht\n"), (KeptCheckText{u"een gedicht\n"_s}));
    EXPECT_EQ(keptCheckTextFrom("Taal: Nederlands"), (KeptCheckText{{}, search::kDutch}));
}

TEST(KeptCheckText, LivesInTheStateFolderOrElseUnderTheHomeFolder)
{
    testsupport::TempFolder state;
    {
        testsupport::ScopedEnvironment apart{"XDG_STATE_HOME", state.dir().path()};
        EXPECT_EQ(keptCheckTextFile(), state.dir().path() + u"/tolvenaar/nakijken.txt"_s);
        ASSERT_TRUE(writeKeptCheckText({u"vers"_s, search::kDutch}));
        EXPECT_EQ(readKeptCheckText(), (KeptCheckText{u"vers"_s, search::kDutch}));
        EXPECT_EQ(state.entries(), QStringList{u"tolvenaar"_s});
    }
    for (const char* unusable : {"", "relatief/pad"}) {
        testsupport::ScopedEnvironment apart{"XDG_STATE_HOME", QString::fromLatin1(unusable)};
        EXPECT_EQ(keptCheckTextFile(),
                  QDir::homePath() + u"/.local/state/tolvenaar/nakijken.txt"_s);
    }
}

} // namespace
