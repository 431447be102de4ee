/*
 * Drives the main window with simulated keys and clicks and reads the outcome from its widgets,
 * list models, clipboard, accessibility interfaces and drawn pixels. Most tests follow one path:
 * text in a field, Enter or a "Zoek" button, matches in the search list and a count in the
 * counter, then a selected match that fills the result list. Tests on MainWindow find the window
 * already started, while the one on InfoButton writes its dictionary first and starts the window
 * itself. The tests on ending the program run a real event loop and check its exit status.
 */
#include "app_fixture.h"
#include "search/listmodel.h"
#include "support/lists.h"
#include "support/pixels.h"
#include "toolkit/accessibility.h"
#include "toolkit/listbox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using testsupport::itemsOf;

using InfoButton = AppFixture;

class MainWindow : public AppFixture
{
protected:
    // Googletest builds a new fixture for each test, so each one begins with a newly started
    // window. A test that needs other dictionary files cannot use this class, because the window
    // is up before its body runs.
    MainWindow() { start(); }

    // Picks item `row` of a selector the way a user does: opens its list and clicks.
    static void pickWithMouse(QComboBox* selector, int row)
    {
        // The popup is opened from code, but the choice is a real click, so the selector emits
        // `activated` even when the row is already the current one. setCurrentIndex would not emit
        // it.
        selector->showPopup();
        QAbstractItemView* view = selector->view();
        // The rows have a usable place only once the popup is on screen. In this helper a failed
        // ASSERT leaves the helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        // The popup closes by way of events. Returning earlier would let the next key or click of
        // the test land in a popup that is still open.
        QTRY_VERIFY(!view->isVisible());
    }
};

TEST_F(MainWindow, HasTheFixedSizeAndTheControlsOfTheDesign)
{
    EXPECT_EQ(form().size(), QSize(807, 458));
    // Equal minimum and maximum are what keep the user from resizing the window.
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowCloseButtonHint);

    struct Place
    {
        const QWidget* control;
        QRect geometry;
    };
    const TForm1& f = form();
    // QWidget::geometry is relative to the parent widget, so these rows do not share one origin.
    // The word field's top of 289 would fall inside the search list, which runs from 111 to 308,
    // if both were measured from the same corner.
    const Place places[] = {
        {f.searchPanel(), {8, 49, 356, 400}},
        {f.resultPanel(), {370, 49, 428, 400}},
        {f.sourceLanguageSelector(), {18, 84, 336, 23}},
        {f.searchList(), {18, 111, 336, 197}},
        {f.wordField(), {8, 289, 255, 23}},
        {f.lookUpButton(), {269, 288, 75, 24}},
        {f.endingField(), {8, 340, 255, 23}},
        {f.rhymeButton(), {269, 339, 75, 24}},
        {f.rhymeKindSelector(), {120, 367, 143, 23}},
        {f.targetLanguageSelector(), {380, 84, 407, 23}},
        {f.resultList(), {380, 111, 407, 267}},
        {f.infoButton(), {697, 415, 42, 25}},
        {f.quitButton(), {745, 415, 42, 25}},
        {f.helpButton(), {782, 22, 16, 23}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.geometry);
        // A control without an accessible name passes only if it is a QFrame. QListView derives
        // from QFrame too, so this line asks nothing of the two lists.
        EXPECT_FALSE(p.control->accessibleName().isEmpty() &&
                     !qobject_cast<const QFrame*>(p.control));
    }
    EXPECT_EQ(f.searchPanelCaption()->text(), u"Zoekscherm"_s);
    EXPECT_EQ(f.resultPanelCaption()->text(), u"Resultaten"_s);
    EXPECT_EQ(f.wordFieldCaption()->text(), u" U zoekt het woord ..."_s);
    EXPECT_EQ(f.endingFieldCaption()->text(), u" U zoekt een woord rijmend op ..."_s);
    EXPECT_EQ(f.rhymeKindCaption()->text(), u"Soort rijm"_s);
    EXPECT_EQ(form().quitButton()->text(), u"Einde"_s);
    EXPECT_EQ(form().infoButton()->text(), u"Info"_s);
    EXPECT_EQ(form().helpButton()->text(), u"?"_s);
    EXPECT_FALSE(form().rhymeOrderButton()->isVisible());
    EXPECT_EQ(itemsOf(*form().rhymeKindSelector()->model()),
              (QStringList{u"Exact rijm"_s, u"Klank rijm"_s}));
    EXPECT_EQ(form().rhymeKindSelector()->currentText(), u"Exact rijm"_s);
    // The counter keeps its right edge, grown to the left for long counts.
    const QRect counter = form().counter()->geometry();
    // QRect::right() is left + width - 1, so a counter at 312 and 42 wide ends at 353. Only this
    // edge is fixed; the width may be more than 42, which moves the left edge.
    EXPECT_EQ(counter.right(), 312 + 42 - 1);
    EXPECT_EQ(counter.top(), 60);
    EXPECT_EQ(counter.height(), 21);
    EXPECT_GE(counter.width(), 42);
    // The mask takes out the vertical flags, which would make a plain comparison with AlignRight
    // fail.
    EXPECT_EQ(form().counter()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(form().copyCommand()->text(), u"CTRLC"_s);
}

TEST_F(MainWindow, TabGoesThroughTheControlsInTheDesignsOrder)
{
    const TForm1& f = form();
    // Neither the reading order on screen nor left to right: both lists come first and the entry
    // fields last. Other tests count Tab steps by this order, so a change here reaches them as
    // well.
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
        // An ASSERT, so that one control out of place does not bring a failure for each one after
        // it. The focus is checked before Tab is sent, and the last Tab must come back to the
        // search list.
        ASSERT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.searchList());
}

TEST_F(MainWindow, SelectorsStayOppositeAndEmptyBothLists)
{
    // Each pick, in this order, and what both selectors hold afterwards.
    struct Case
    {
        QComboBox* picked;
        int row;
        QStringList sourceItems;
        int sourceRow;
        QStringList targetItems;
        int targetRow;
    };
    const QStringList nlFirst = {u"Nederlands"_s, u"Brammels Dialect"_s};
    const QStringList brFirst = {u"Brammels Dialect"_s, u"Nederlands"_s};
    auto* source = form().sourceLanguageSelector();
    auto* target = form().targetLanguageSelector();
    // The cases run on one window, so a row means what the case before it left there. After the
    // third case the target holds Brammels first, hence row 1 of the target is Nederlands in the
    // fourth. The selector picked keeps its items; the other is refilled with its new language
    // first and selected, which is why its row is 0 in each case.
    const Case cases[] = {
        {source, 1, nlFirst, 1, nlFirst, 0}, // source Brammels: target Nederlands
        {source, 0, nlFirst, 0, brFirst, 0},
        {source, 0, nlFirst, 0, brFirst, 0}, // the same language: refilled all the same
        {target, 1, brFirst, 0, brFirst, 1}, // target Nederlands: source Brammels
        {target, 1, brFirst, 0, brFirst, 1},
        {target, 0, nlFirst, 0, brFirst, 0},
    };
    // `activated` comes from a choice by the user, also when the row does not change. Both spies
    // are added up, so a signal from the selector that was not picked would push the total past
    // the number of picks.
    QSignalSpy sourcePicks(source, &QComboBox::activated);
    QSignalSpy targetPicks(target, &QComboBox::activated);
    int picks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked->accessibleName().toStdString() + " row " + std::to_string(c.row));
        // The fields, the counter and the rhyme kind get values that differ from those of a new
        // window, so that a pick that reset them would show. Only the two lists may change: the
        // counter keeps [7] although the list beside it is emptied.
        form().wordField()->setText(u"zul"_s);
        form().endingField()->setText(u"oa"_s);
        form().counter()->setText(u"[7]"_s);
        form().rhymeKindSelector()->setCurrentIndex(1);
        // Both lists get an entry before each pick; otherwise a row count of 0 would prove
        // nothing.
        for (const QListView* list : {form().searchList(), form().resultList()})
            qobject_cast<search::ListModel*>(list->model())->add(u"kroa"_s);

        pickWithMouse(c.picked, c.row);
        ++picks;

        EXPECT_EQ(itemsOf(*source->model()), c.sourceItems);
        EXPECT_EQ(source->currentIndex(), c.sourceRow);
        EXPECT_EQ(itemsOf(*target->model()), c.targetItems);
        EXPECT_EQ(target->currentIndex(), c.targetRow);
        EXPECT_NE(source->currentText(), target->currentText());
        EXPECT_EQ(form().searchList()->model()->rowCount(), 0);
        EXPECT_EQ(form().resultList()->model()->rowCount(), 0);
        EXPECT_EQ(form().wordField()->text(), u"zul"_s);
        EXPECT_EQ(form().endingField()->text(), u"oa"_s);
        EXPECT_EQ(form().counter()->text(), u"[7]"_s);
        EXPECT_EQ(form().rhymeKindSelector()->currentIndex(), 1);
        // Refilling the other selector from code does not run its handler.
        EXPECT_EQ(sourcePicks.count() + targetPicks.count(), picks);
    }
}

TEST_F(MainWindow, TheWordFieldsLowerCaseAToZAndDropEnter)
{
    for (QLineEdit* field : {form().wordField(), form().endingField()}) {
        SCOPED_TRACE(field->accessibleName().toStdString());
        // Enter is taken before the line edit handles it, so returnPressed never fires for these
        // fields. Code that waits for that signal here would not run.
        QSignalSpy enters(field, &QLineEdit::returnPressed);
        field->setFocus();
        QTest::keyClicks(field, u"ZulMaar"_s);
        // Sent as one key event with its text. É stays a capital because only A to Z are lowered.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, u"É"_s, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), u"zulmaarÉ"_s);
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
    // The search runs on the field that has the focus when Enter comes, and it empties the other
    // one. "oa" was put in the rhyme field to make that visible.
    words->setFocus();
    QTest::keyClick(words, Qt::Key_K, Qt::ShiftModifier);
    QTest::keyClicks(words, u"raai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_EQ(words->text(), u"kraai"_s);
    EXPECT_EQ(rhymes->text(), QString());
    // Both forms of the entry "kraai, kraaien" begin with the text typed, so each is a match of
    // its own and the count is 2.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0), u"kraai"_s);
    EXPECT_EQ(list->item(1), u"kraaien"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // The rhyme search on the dialect side; the word field is emptied.
    pickWithMouse(form().sourceLanguageSelector(), 1);
    // The source language is now the dialect, so the ending is compared with dialect words. The
    // capitals typed are lowered as in the word field.
    rhymes->setFocus();
    QTest::keyClicks(rhymes, u"OA"_s);
    QTest::keyClick(rhymes, Qt::Key_Enter);
    EXPECT_EQ(rhymes->text(), u"oa"_s);
    EXPECT_EQ(words->text(), QString());
    ASSERT_EQ(list->count(), 2);
    // Alphabetical order would put "kroa" first; a rhyme search leaves the list unsorted.
    EXPECT_EQ(list->item(0), u"moa"_s);
    EXPECT_EQ(list->item(1), u"kroa"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);
    EXPECT_FALSE(list->isSorted()); // until the next word lookup

    // "Zoek" with nothing to find: the counter shows [0]; the list is sorted again.
    words->setText(u"XYZ"_s);
    // The text was set from code and passed no key handling, so the lower case seen next is the
    // work of the search itself.
    QTest::mouseClick(form().lookUpButton(), Qt::LeftButton);
    EXPECT_EQ(words->text(), u"xyz"_s);
    EXPECT_EQ(counter->text(), u"[0]"_s);
    EXPECT_TRUE(list->isSorted());
}

TEST_F(MainWindow, SelectingAWordShowsItsTranslationsAndCtrlCCopiesTheBareWord)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    auto* clipboard = QGuiApplication::clipboard();
    // Gives a point in viewport coordinates, which is why the clicks go to the viewport and not to
    // the list.
    const auto rowCentre = [](QListView* list, int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    const auto ctrlC = [](QWidget* target) {
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    };

    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    ASSERT_EQ(found->model()->rowCount(), 2);

    // Selecting "kraai" with the mouse lists its dialect form after an empty item.
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, rowCentre(found, 0));
    // One translation makes two rows: the empty item at row 0 and the line at row 1.
    ASSERT_EQ(results->model()->rowCount(), 2);
    EXPECT_EQ(results->model()->index(0, 0).data().toString(), QString());
    // A line is four spaces, the word, a tab and the kind in brackets. Copying has to take all but
    // the word off again, so this line gives "kroa".
    EXPECT_EQ(results->model()->index(1, 0).data().toString(), u"    kroa\t(Brammels)"_s);

    // The search list focused: its entry exactly.
    clipboard->setText(u"voor"_s);
    // The clipboard was filled with "voor" first, so a copy that did nothing cannot pass for one
    // that worked. The checks below use the same word to show that nothing was copied.
    ctrlC(found);
    EXPECT_EQ(clipboard->text(), u"kraai"_s);

    // The keyboard moves the selection too: "kraaien", the same translation.
    QTest::keyClick(found, Qt::Key_Down);
    EXPECT_EQ(results->model()->index(1, 0).data().toString(), u"    kroa\t(Brammels)"_s);

    // The result list focused: the bare word of the selected line; the empty item has
    // nothing to copy, and the clipboard keeps what it holds.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 1));
    ctrlC(results);
    EXPECT_EQ(clipboard->text(), u"kroa"_s);
    // "kroa" is still on the clipboard from the copy above. An empty string here would mean the
    // empty item had been copied.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 0));
    ctrlC(results);
    EXPECT_EQ(clipboard->text(), u"kroa"_s);

    // An entry field copies its selected text, as text fields do; without a selection,
    // and in a selector, nothing is copied.
    clipboard->setText(u"voor"_s);
    words->setText(u"geheim"_s);
    words->setFocus();
    ctrlC(words);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
    // Three characters from position 2 of "geheim": h, e and i.
    words->setSelection(2, 3);
    ctrlC(words);
    EXPECT_EQ(clipboard->text(), u"hei"_s);
    clipboard->setText(u"voor"_s);
    form().sourceLanguageSelector()->setFocus();
    ctrlC(form().sourceLanguageSelector());
    EXPECT_EQ(clipboard->text(), u"voor"_s);

    // Not with Shift or Alt held.
    clipboard->setText(u"voor"_s);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(clipboard->text(), u"voor"_s);

    // The help window active: nothing to copy.
    found->setFocus();
    // The search list had the focus and is the kind of control that does copy, so a Ctrl+C that
    // found its way back to the main window could change the clipboard.
    QTest::mouseClick(form().helpButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    ctrlC(windows.form4);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
}

TEST_F(MainWindow, TheKindLabelsStandWholeInOneColumn)
{
    // Translation lines of words of up to 30 characters, more than the list shows.
    auto* results = form().resultList();
    auto* items = qobject_cast<search::ListModel*>(results->model());
    const QStringList labels = {u"(Brammels)"_s, u"(Nederlands)"_s, u"(Plaatsnaam)"_s};
    QStringList lines;
    // Each round adds an empty item and a line, so the lines are at the odd rows. The words shrink
    // from 30 characters at i = 0 to 1 at i = 29 and start again at 30, so neighbouring lines
    // differ in width and the widest one comes first, where it is in view.
    for (int i = 0; i < 40; ++i) {
        lines.append(QString());
        lines.append(u"    "_s + QString(30 - i % 30, u'm') + u'\t' + labels[i % 3]);
    }
    items->addAll(lines);
    QCoreApplication::processEvents(); // the view lays its items out
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());

    const QImage image = testsupport::picture(results->viewport());
    const QFontMetrics metrics(results->font());
    // Takes the left edge of the first label measured; the later ones are compared with it.
    std::optional<int> column;
    for (int row = 1; row < items->count(); row += 2) {
        const QRect item = results->visualRect(items->index(row));
        // The picture holds only the visible part of the list, so the first line not wholly inside
        // it ends the loop.
        if (!results->viewport()->rect().contains(item))
            break;
        // The width of the text before the tab, indent included, plus one average character.
        // Starting the search there keeps the ink of the word out of the label's bounds.
        const int pastWord =
            metrics.horizontalAdvance(lines[row].section(u'\t', 0, 0)) + metrics.averageCharWidth();
        // Searches the rest of the line, from just past the word to the end of the item.
        const auto label = testsupport::inkBounds(
            image, QRect(QPoint(pastWord, item.top()), item.bottomRight()), 160);
        ASSERT_TRUE(label) << row;
        column = column.value_or(label->left());
        EXPECT_NEAR(label->left(), *column, 1) << row;
        // row / 2 gives back the i that made the line: row 5 is i = 2, so labels[2]. Ink is a
        // little narrower than the advance width of a text, hence the 6 pixels of slack.
        EXPECT_GE(label->width(), metrics.horizontalAdvance(labels[row / 2 % 3]) - 6) << row;
        // The last pixel column must stay free of ink; a label cut off at the edge would reach
        // into it.
        EXPECT_LT(label->right(), image.width() - 1) << row;
    }
}

TEST_F(MainWindow, TheCounterShowsSevenDigitsWhole)
{
    auto* counter = form().counter();
    // Seven digits and two brackets, nine characters in all.
    const QString count = u"[9999999]"_s;
    counter->setText(count);
    const auto ink = testsupport::inkBounds(testsupport::picture(counter), counter->rect());
    ASSERT_TRUE(ink);
    // The text is aligned right, so one that is too long loses its beginning. Ink in column 0
    // would be the sign of that.
    EXPECT_GT(ink->left(), 0);
    // The slack of 3 pixels is for the blank space at the outer sides of the brackets, which the
    // advance width counts and the ink does not.
    EXPECT_GE(ink->width(), counter->fontMetrics().horizontalAdvance(count) - 3);
}

TEST_F(MainWindow, SelectorsAreWhiteAndTheRhymeKindCaptionStandsOnTheirLine)
{
    for (QComboBox* selector : {form().sourceLanguageSelector(), form().targetLanguageSelector(),
                                form().rhymeKindSelector()}) {
        SCOPED_TRACE(selector->accessibleName().toStdString());
        const QImage image = testsupport::picture(selector);
        // The face between the text and the arrow.
        EXPECT_TRUE(testsupport::looksLike(
            image.pixelColor(selector->width() * 2 / 3, selector->height() / 2), Qt::white, 4));
    }
    // The ink of "Soort rijm" and of "Exact rijm" beside it reach from the same top (the
    // capitals) to the same bottom (the j).
    const QImage image = testsupport::picture(form().searchPanel());
    // The caption's geometry is relative to the search panel, so it can be used on a picture of
    // that panel as it stands.
    const auto caption = testsupport::inkBounds(image, form().rhymeKindCaption()->geometry(), 160);
    // Trimmed by 3 pixels at the left, top and bottom and by 24 at the right, so that the border
    // and the arrow are not taken for ink of the text.
    const auto value = testsupport::inkBounds(
        image, form().rhymeKindSelector()->geometry().adjusted(3, 3, -24, -3), 160);
    // Both must hold a value before they are dereferenced below.
    ASSERT_TRUE(caption && value);
    EXPECT_NEAR(caption->top(), value->top(), 1);
    EXPECT_NEAR(caption->bottom(), value->bottom(), 1);
}

TEST_F(MainWindow, IsUsableWithTheKeyboardAlone)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    auto* counter = form().counter();
    const auto focused = [] { return QApplication::focusWidget(); };
    // Sends the key to whatever has the focus at that moment, as a real keyboard does. A step that
    // leaves the focus in the wrong place therefore shows in the checks after it.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    };

    // Type a word, then go back to its "Zoek" (three steps back) and press Enter on it.
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    // Back from the word field through the rhyme kind and the rhyme search's button to the button
    // of the word lookup, the tab order in reverse.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form().lookUpButton());
    press(Qt::Key_Return);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // On to the search list, which then has entries and no selection: Down selects the
    // first entry and shows its translations; Ctrl+C copies it.
    while (focused() != found)
        press(Qt::Key_Tab);
    // -1 means no row is selected: a search fills the list without choosing an entry.
    ASSERT_EQ(found->selectedRow(), -1);
    press(Qt::Key_Down);
    EXPECT_EQ(found->selectedRow(), 0);
    // The empty item and one translation; the selection alone filled the list, without Enter.
    EXPECT_EQ(results->model()->rowCount(), 2);
    QGuiApplication::clipboard()->setText(u"voor"_s);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kraai"_s);

    // The rhyme search's "Zoek" with keypad Enter: the rhyme field is searched.
    form().endingField()->setText(u"raai"_s);
    // "kraai" ends in "raai" and "kraaien" does not, so the count is 1. The word field still holds
    // "kraai" and is emptied by this search, which shows that the rhyme search ran and not the
    // word lookup.
    form().rhymeButton()->setFocus();
    // The keypad's key is Key_Enter, a different code from the Key_Return of the main block; both
    // have to work.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(words->text(), QString());
    EXPECT_EQ(counter->text(), u"[1]"_s);

    // "Info" with Enter, closed with Escape; F1 opens the help, Escape closes it.
    form().infoButton()->setFocus();
    press(Qt::Key_Return);
    // Keys go to the focus widget of the new window, so it has to be active before one is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form2));
    QTest::keyClick(windows.form2->focusWidget(), Qt::Key_Escape); // on its "Ok"
    EXPECT_FALSE(windows.form2->isVisible());
    // The main window must be active again before `press` is used, since that asks the application
    // for its focus widget.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    found->setFocus();
    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    QTest::keyClick(windows.form4->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(windows.form4->isVisible());
}

TEST_F(MainWindow, AClickBelowTheLastEntryKeepsTheWordAndItsTranslations)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    // "kraai" gives two matches, so row 1 is the last entry.
    const QRect last = found->visualRect(found->model()->index(1, 0));
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, last.center());
    ASSERT_EQ(results->model()->rowCount(), 2);

    // 60 pixels below the middle of the last entry there is no item, only the empty part of the
    // list. Such a click must neither drop the selection nor empty the result list.
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 60));
    EXPECT_EQ(found->selectedRow(), 1);
    EXPECT_EQ(results->model()->rowCount(), 2);
    EXPECT_TRUE(found->hasFocus());
}

TEST_F(MainWindow, TellsAScreenReaderWhatEachControlIsAndWhatASearchFound)
{
    const auto iface = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    };
    // Panels are named groups (the top strip a plain pane), not frames.
    EXPECT_EQ(iface(form().searchPanel())->role(), QAccessible::Grouping);
    EXPECT_EQ(iface(form().searchPanel())->text(QAccessible::Name), u"Zoekscherm"_s);
    EXPECT_EQ(iface(form().resultPanel())->role(), QAccessible::Grouping);
    EXPECT_EQ(iface(form().resultPanel())->text(QAccessible::Name), u"Resultaten"_s);
    EXPECT_EQ(iface(form().topLine())->role(), QAccessible::Pane);

    // Selectors: named by their role, whatever they show; what they show is their value
    // and their text.
    struct Selector
    {
        // The role is the fixed name of the selector and the value is the item it shows; the two
        // are checked apart because the name must not follow the value.
        QComboBox* control;
        QString role;
        QString value;
    };
    const Selector selectors[] = {
        {form().sourceLanguageSelector(), u"Zoektaal"_s, u"Nederlands"_s},
        {form().targetLanguageSelector(), u"Doeltaal"_s, u"Brammels Dialect"_s},
        {form().rhymeKindSelector(), u"Soort rijm"_s, u"Exact rijm"_s}};
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.role.toStdString());
        QAccessibleInterface* selector = iface(s.control);
        EXPECT_EQ(selector->role(), QAccessible::ComboBox);
        EXPECT_EQ(selector->text(QAccessible::Name), s.role);
        EXPECT_EQ(selector->text(QAccessible::Value), s.value);
        ASSERT_NE(selector->textInterface(), nullptr);
        // Reads the whole text, from 0 to the character count, as a screen reader can do through
        // the text interface.
        EXPECT_EQ(selector->textInterface()->text(0, selector->textInterface()->characterCount()),
                  s.value);
    }
    pickWithMouse(form().sourceLanguageSelector(), 1);
    // After the pick the name is the same and only the value has changed.
    EXPECT_EQ(iface(form().sourceLanguageSelector())->text(QAccessible::Name), u"Zoektaal"_s);
    EXPECT_EQ(iface(form().sourceLanguageSelector())->text(QAccessible::Value),
              u"Brammels Dialect"_s);
    // Back to Nederlands, because the lookup below types a Dutch word.
    pickWithMouse(form().sourceLanguageSelector(), 0);

    // A lookup: the count is announced and describes the search list; the translation lines
    // are read as word and kind.
    auto* words = form().wordField();
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    auto* announcer = form().findChild<toolkit::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    // The announcer carries the last message as its accessible name, and the same sentence becomes
    // the description of the search list. Someone who misses the announcement can still hear it at
    // the list.
    EXPECT_EQ(notification->text(QAccessible::Name), u"2 woorden gevonden"_s);
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->size(), QSize(0, 0)); // nothing to see
    EXPECT_EQ(iface(form().searchList())->text(QAccessible::Description), u"2 woorden gevonden"_s);

    auto* found = form().searchList();
    found->setFocus();
    QTest::keyClick(found, Qt::Key_Down);
    QAccessibleInterface* results = iface(form().resultList());
    ASSERT_EQ(results->childCount(), 2);
    EXPECT_EQ(results->child(0)->text(QAccessible::Name), QString());
    // The line "    kroa\t(Brammels)" is read without its indent, tab and brackets.
    EXPECT_EQ(results->child(1)->text(QAccessible::Name), u"kroa, Brammels"_s);
    // The empty item is a child of the list but not a translation, so two children give "1
    // vertaling", in the singular.
    EXPECT_EQ(results->text(QAccessible::Description), u"1 vertaling"_s);
}

TEST_F(InfoButton, CountsTheDialectWordsAndThePlaceNames)
{
    struct Case
    {
        QByteArray dictionary;
        const char* words;
    };
    // The first file holds maan, leeg, kraai and kraaien. "leeg" has nothing after the >, which
    // leaves 3; kraai and kraaien share "kroa" and still count as two.
    const Case cases[] = {
        {testsupport::encodedFile({"maan > moa.", "leeg >", "kraai, kraaien > kroa."}),
         "- 3 Brammelse woorden"},               // four entries, one without a dialect side
        {QByteArray(), "- 0 Brammelse woorden"}, // an empty file: one empty entry
    };
    for (const Case& c : cases) {
        // Written before start(), so that the window starts with this dictionary.
        folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile), c.dictionary);
        TForm1& form = start();
        QTest::mouseClick(form.infoButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form2));
        EXPECT_EQ(windows.form2->wordCountLine()->text().toStdString(), c.words);
        // The same in both rounds, because only the dictionary file is replaced.
        EXPECT_EQ(windows.form2->placeCountLine()->text(),
                  u"- 1 Brammelse namen van steden, dorpen en wijken"_s);
        EXPECT_TRUE(form.isVisible() && form.isEnabled()); // the main window stays usable
        // Lets go of this round's windows, so that the next start() begins with a new set.
        windows = Windows();
    }
}

TEST_F(MainWindow, HelpButtonShowsOneHelpWindowInFront)
{
    auto* help = form().helpButton();
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    // The main window is brought to the front first, so the second click has to raise a help
    // window that is already open.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    // A second click that made another window would leave two TForm4 children here.
    EXPECT_EQ(form().findChildren<TForm4*>().size(), 1);
    EXPECT_TRUE(windows.form4->isVisible());
    EXPECT_EQ(windows.form4->windowTitle(), u":: Toelichting"_s);
    EXPECT_TRUE(form().isVisible()); // the main window stays usable
    EXPECT_TRUE(form().isEnabled());
}

// Runs the message loop with `act` as its first event; the exit status, or -1 when the loop
// was still running after five seconds.
int runLoopWith(const std::function<void()>& act)
{
    // A zero timer fires only once the loop is running. Called directly, `act` would end a loop
    // that had not begun, and exec() would then wait for the timer below.
    QTimer::singleShot(0, act);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
    // Returns the status passed to exit: 0 after a normal end, -1 from the timer.
    return QCoreApplication::exec();
}

TEST_F(MainWindow, EindeEndsTheProgramAlsoWithTheHelpWindowOpen)
{
    // The help window stays open on purpose: "Einde" has to end the loop itself and cannot count
    // on the last window being closed.
    QTest::mouseClick(form().helpButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form4));
    EXPECT_EQ(runLoopWith([&] { QTest::mouseClick(form().quitButton(), Qt::LeftButton); }), 0);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindow, EnterOnAFocusedEindeEndsTheProgram)
{
    form().quitButton()->setFocus();
    // Outside a dialog a QPushButton does not by default take Return for a click, so this checks
    // handling that the window adds.
    EXPECT_EQ(runLoopWith([&] { QTest::keyClick(form().quitButton(), Qt::Key_Return); }), 0);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgram)
{
    EXPECT_EQ(runLoopWith([&] {
                  // What the window system sends when the close box is clicked.
                  QCloseEvent closeBox;
                  // Sent to the QWindow and not to the form, so the close takes the way of a real
                  // one, through the window handle to the widget.
                  QApplication::sendEvent(form().windowHandle(), &closeBox);
              }),
              0);
    EXPECT_FALSE(form().isVisible());
}

} // namespace
