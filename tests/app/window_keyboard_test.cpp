// The main window from the keyboard: the order of Tab, what the entry fields make of the
// keys typed, Enter running the searches, and the whole program used without a mouse.

#include "main_window_fixture.h"
#include "search/listmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

TEST_F(MainWindow, TabGoesThroughTheControlsInTheDesignsOrder)
{
    const TForm1& f = form();
    const QWidget* const order[] = {f.searchList(),
                                    f.resultList(),
                                    f.quitButton(),
                                    f.infoButton(),
                                    f.counter(),
                                    f.sourceLanguageSelector(),
                                    f.targetLanguageSelector(),
                                    f.lookUpButton(),
                                    f.rhymeButton(),
                                    f.rhymeKindSelector(),
                                    f.wordField(),
                                    f.endingField()};
    form().searchList()->setFocus();
    for (const QWidget* control : order) {
        SCOPED_TRACE(control->accessibleName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.searchList());
}

TEST_F(MainWindow, TheFieldsTakeSmallLettersAndDropEnter)
{
    // The word field takes every capital as its small letter, the ending field A to Z.
    const std::pair<QLineEdit*, QString> fields[] = {{form().wordField(), u"zulmaaré"_s},
                                                     {form().endingField(), u"zulmaarÉ"_s}};
    for (const auto& [field, expected] : fields) {
        SCOPED_TRACE(field->accessibleName().toStdString());
        QSignalSpy enters(field, &QLineEdit::returnPressed);
        field->setFocus();
        QTest::keyClicks(field, u"ZulMaar"_s);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, u"É"_s, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), expected);
        EXPECT_EQ(enters.count(), 0);
    }
}

TEST_F(MainWindow, EnterInAFieldRunsItsSearchAndTheCounterShowsTheCount)
{
    auto* words = form().wordField();
    auto* rhymes = form().endingField();
    auto* list = qobject_cast<search::ListModel*>(form().searchList()->model());
    auto* counter = form().counter();

    // The word lookup: Shift+K is entered as k, Enter inserts nothing and searches; the
    // rhyme field is emptied.
    rhymes->setText(u"oa"_s);
    words->setFocus();
    QTest::keyClick(words, Qt::Key_K, Qt::ShiftModifier);
    QTest::keyClicks(words, u"raai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_EQ(words->text(), u"kraai"_s);
    EXPECT_EQ(rhymes->text(), QString());
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0), u"kraai"_s);
    EXPECT_EQ(list->item(1), u"kraaien"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // The rhyme search on the dialect side; the word field is emptied.
    pickWithMouse(form().sourceLanguageSelector(), 1);
    rhymes->setFocus();
    QTest::keyClicks(rhymes, u"OA"_s);
    QTest::keyClick(rhymes, Qt::Key_Enter);
    EXPECT_EQ(rhymes->text(), u"oa"_s);
    EXPECT_EQ(words->text(), QString());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0), u"moa"_s);
    EXPECT_EQ(list->item(1), u"kroa"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);
    EXPECT_FALSE(list->isSorted()); // until the next word lookup

    // "Zoek" with nothing to find: the counter shows [0]; the list is sorted again.
    words->setText(u"XYZ"_s);
    QTest::mouseClick(form().lookUpButton(), Qt::LeftButton);
    EXPECT_EQ(words->text(), u"xyz"_s);
    EXPECT_EQ(counter->text(), u"[0]"_s);
    EXPECT_TRUE(list->isSorted());
}

TEST_F(MainWindow, IsUsableWithTheKeyboardAlone)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    auto* counter = form().counter();
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    };

    // Type a word, then go back to its "Zoek" (three steps back) and press Enter on it.
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form().lookUpButton());
    press(Qt::Key_Return);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // On to the search list, which then has entries and no selection: Down selects the
    // first entry and shows its translations; Ctrl+C copies it.
    while (focused() != found)
        press(Qt::Key_Tab);
    ASSERT_EQ(found->selectedRow(), -1);
    press(Qt::Key_Down);
    EXPECT_EQ(found->selectedRow(), 0);
    EXPECT_EQ(results->model()->rowCount(), 2);
    QGuiApplication::clipboard()->setText(u"voor"_s);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kraai"_s);

    // The rhyme search's "Zoek" with keypad Enter: the rhyme field is searched.
    form().endingField()->setText(u"raai"_s);
    form().rhymeButton()->setFocus();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(words->text(), QString());
    EXPECT_EQ(counter->text(), u"[1]"_s);

    // "Info" with Enter, closed with Escape; F1 opens the help, Escape closes it.
    form().infoButton()->setFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form2));
    QTest::keyClick(windows.form2->focusWidget(), Qt::Key_Escape); // on its "Ok"
    EXPECT_FALSE(windows.form2->isVisible());
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    found->setFocus();
    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    QTest::keyClick(windows.form4->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(windows.form4->isVisible());
}

} // namespace
