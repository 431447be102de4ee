#include "search/listmodel.h"
#include "support/pixels.h"
#include "toolkit/accessibility.h"
#include "toolkit/itemdelegate.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/look.h"
#include "toolkit/messages.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(HandlerGuard, AFailingHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    std::vector<std::pair<QString, QString>> boxes;
    toolkit::setApplicationTitle(u" Tolvenaar"_s);
    toolkit::setBoxHandlerForTesting(
        [&](const QString& caption, const QString& text) { boxes.emplace_back(caption, text); });

    QWidget window;
    auto* failing = new QPushButton(u"faalt"_s, &window);
    auto* working = new QPushButton(u"werkt"_s, &window);
    working->move(0, 40);
    int worked = 0;
    QObject::connect(failing, &QPushButton::clicked,
                     toolkit::guarded([] { throw std::runtime_error("Unable to insert a line"); }));
    QObject::connect(working, &QPushButton::clicked, toolkit::guarded([&] { ++worked; }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(failing, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, u" Tolvenaar"_s);
    EXPECT_EQ(boxes[0].second, u"Unable to insert a line"_s);

    QTest::mouseClick(working, Qt::LeftButton);
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(boxes.size(), 1u);
    toolkit::setBoxHandlerForTesting({});
}

class ListBoxTest : public ::testing::Test
{
protected:
    ListBoxTest()
    {
        model.addAll({u"kroa"_s, u"moa"_s, u"ploat"_s});
        list.setModel(&model);
        list.resize(200, 100);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QPoint rowCentre(int row) const { return list.visualRect(model.index(row)).center(); }

    search::ListModel model;
    toolkit::ListBox list{15};
};

TEST_F(ListBoxTest, SignalsTheSelectionChangesOfTheUserOnly)
{
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(userChanges.count(), 1);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(userChanges.count(), 2);

    // Changes the program makes: none is signalled.
    list.setCurrentIndex(model.index(0));
    model.replace(0, u"bruo"_s);
    model.clear();
    model.add(u"moa"_s);
    EXPECT_EQ(userChanges.count(), 2);
    EXPECT_EQ(list.visualRect(model.index(0)).height(), 15);
}

TEST_F(ListBoxTest, AClickBelowTheLastItemChangesNothing)
{
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    ASSERT_EQ(list.selectedRow(), 1);

    const QPoint below = rowCentre(2) + QPoint(0, 40);
    ASSERT_FALSE(list.indexAt(below).isValid());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
    // Dragging from an item down into the empty area keeps the item selected too.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    QMouseEvent drag(QEvent::MouseMove, below, list.viewport()->mapToGlobal(below), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drag);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, below);

    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(userChanges.count(), 1); // the first click only
}

TEST_F(ListBoxTest, AnItemIsTakenWithEnterOrADoubleClickOnlyAndOnce)
{
    QSignalSpy taken(&list, &toolkit::ListBox::itemTaken);
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(taken.count(), 0) << "a single click chooses";
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    ASSERT_EQ(taken.count(), 1);
    EXPECT_EQ(taken.at(0).at(0).value<QModelIndex>().row(), 1);
    list.setFocus();
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&list, key);
    EXPECT_EQ(taken.count(), 3);
    QTest::mouseDClick(list.viewport(), Qt::RightButton, {}, rowCentre(2));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(2) + QPoint(0, 60));
    EXPECT_EQ(taken.count(), 3) << "nor the right button, nor below the items";
    EXPECT_EQ(userChanges.count(), 1);
}

TEST_F(ListBoxTest, TheContextMenuIsAskedForWithTheMouseOrTheKeyboard)
{
    QSignalSpy wanted(&list, &toolkit::ListBox::menuWanted);
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);
    // The right mouse button on an item chooses it first, as a user's choice.
    const QPoint at = list.viewport()->mapToGlobal(rowCentre(2));
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, rowCentre(2), at);
    QApplication::sendEvent(list.viewport(), &byMouse);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(userChanges.count(), 1);
    ASSERT_EQ(wanted.count(), 1);
    EXPECT_EQ(wanted.at(0).at(0).toPoint(), at);
    EXPECT_TRUE(wanted.at(0).at(1).toBool());
    // The Menu key and Shift+F10: at the current item.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Menu);
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(wanted.count(), 3);
    const QRect item = list.visualRect(model.index(2));
    for (int i = 1; i < 3; ++i) {
        const QPoint place = list.viewport()->mapFromGlobal(wanted.at(i).at(0).toPoint());
        EXPECT_EQ(place.y(), item.bottom());
    }
    QTest::keyClick(&list, Qt::Key_F10);
    EXPECT_EQ(wanted.count(), 3) << "F10 alone is not the menu";
}

TEST_F(ListBoxTest, WithNothingSelectedTheCursorKeysSelectAnItem)
{
    // Whichever item is current (the view makes the first current, unselected, when it
    // takes the focus by Tab), the first step with nothing selected is onto the first item,
    // or with End onto the last; the view itself would step on from the current item.
    struct State
    {
        const char* name;
        int current; // -1: none
    };
    const State states[] = {
        {"nothing current", -1},
        {"the first item current", 0},
        {"the last item current", 2},
    };
    struct Key
    {
        Qt::Key key;
        int selected;
    };
    const Key keys[] = {
        {Qt::Key_Down, 0},   {Qt::Key_Up, 0},  {Qt::Key_Home, 0},
        {Qt::Key_PageUp, 0}, {Qt::Key_End, 2},
    };
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list.currentIndex().row(), 0); // the second state, as a user finds it
    ASSERT_EQ(list.selectedRow(), -1);
    // The keypad's cursor keys (Num Lock off) come with the keypad modifier.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (const State& s : states) {
            for (const Key& k : keys) {
                SCOPED_TRACE(std::string(s.name) + ", " + (modifiers ? "keypad " : "") +
                             QKeySequence(k.key).toString().toStdString());
                list.selectionModel()->clear();
                if (s.current >= 0)
                    list.selectionModel()->setCurrentIndex(model.index(s.current),
                                                           QItemSelectionModel::NoUpdate);
                ASSERT_EQ(list.currentIndex().row(), s.current);
                ASSERT_EQ(list.selectedRow(), -1);
                QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);
                QTest::keyClick(&list, k.key, modifiers);
                EXPECT_EQ(list.selectedRow(), k.selected);
                EXPECT_EQ(list.currentIndex().row(), k.selected);
                EXPECT_EQ(userChanges.count(), 1);
            }
        }
    }
    // With an item selected, the keys move on from it.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.selectedRow(), 1);
}

TEST_F(ListBoxTest, ShowsWhetherItHasTheFocus)
{
    QLineEdit elsewhere;
    elsewhere.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    ASSERT_TRUE(list.hasFocus());
    const QColor active = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = list.palette().color(QPalette::Inactive, QPalette::Highlight);
    ASSERT_NE(active, inactive);

    // What the user sees: the frame's left edge, and the selected row's ground beside its
    // text.
    const auto frameAndSelection = [&] {
        const QImage image = testsupport::picture(&list);
        const QPoint selection = list.viewport()->mapTo(
            &list, list.visualRect(model.index(1)).topRight() + QPoint(-3, 2));
        return std::pair{image.pixelColor(0, list.height() / 2), image.pixelColor(selection)};
    };
    auto [frame, selection] = frameAndSelection();
    EXPECT_TRUE(testsupport::looksLike(frame, active));
    EXPECT_TRUE(testsupport::looksLike(selection, active));

    list.clearFocus();
    std::tie(frame, selection) = frameAndSelection();
    EXPECT_FALSE(testsupport::looksLike(frame, active));
    EXPECT_LT(qGray(frame.rgb()), 200); // still a visible border
    EXPECT_TRUE(testsupport::looksLike(selection, inactive));
}

TEST(ListBoxScrollBar, ItsHandleAndGrooveShowOnTheWhiteList)
{
    search::ListModel model;
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << u"woord %1"_s.arg(i);
    model.addAll(words);
    toolkit::ListBox list(15);
    toolkit::whiteWithGreyText(&list); // as the windows' lists are
    list.setModel(&model);
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QScrollBar* bar = list.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());

    // Where the style puts the handle and the groove below it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarAddPage, bar);
    ASSERT_FALSE(handle.isEmpty());
    ASSERT_FALSE(groove.isEmpty());

    const QImage image = testsupport::picture(bar);
    const QColor ground = list.palette().color(QPalette::Base);
    const QColor handleColour = image.pixelColor(handle.center());
    const QColor grooveColour = image.pixelColor(groove.center());
    SCOPED_TRACE(handleColour.name().toStdString() + " on " + grooveColour.name().toStdString());
    // The handle stands out clearly from the white list, and from its groove; the groove
    // itself is not white either.
    EXPECT_GE(qGray(ground.rgb()) - qGray(handleColour.rgb()), 50);
    EXPECT_GE(qGray(grooveColour.rgb()) - qGray(handleColour.rgb()), 30);
    EXPECT_FALSE(testsupport::looksLike(grooveColour, ground, 8));
}

// A list with a blank line before each item, as the result list has them: more lines
// than it shows, so that Page Down moves.
class ListBoxWithBlankLines : public ::testing::Test
{
protected:
    ListBoxWithBlankLines()
    {
        toolkit::installAccessibility();
        for (int i = 0; i < 10; ++i)
            lines << QString() << u"woord %1"_s.arg(i);
        model.addAll(lines);
        model.setEmptyTextsSeparate(true);
        list.showModel(&model);
        list.leaveBlankLinesUnread();
        list.resize(200, 100);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
    }

    QPoint rowCentre(int row) const { return list.visualRect(model.index(row)).center(); }

    QStringList lines;
    search::ListModel model;
    toolkit::ListBox list{15};
};

TEST_F(ListBoxWithBlankLines, TheKeysAndTheMousePassOverThem)
{
    // Taking the focus by Tab: the first item current, not the blank line above it.
    list.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list.currentIndex().row(), 1);
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(list.firstChoosableRow(), 1);
    struct Step
    {
        Qt::Key key;
        int row;
    };
    const Step steps[] = {
        {Qt::Key_Down, 1}, // nothing chosen: the first item
        {Qt::Key_Down, 3},    {Qt::Key_Up, 1},     {Qt::Key_Up, 1},        {Qt::Key_End, 19},
        {Qt::Key_Down, 19},   {Qt::Key_Home, 1},   {Qt::Key_PageDown, -1}, {Qt::Key_PageDown, -1},
        {Qt::Key_PageUp, -1}, {Qt::Key_PageUp, 1},
    };
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);
    int changes = 0;
    int before = -1;
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        QTest::keyClick(&list, s.key);
        const int row = list.selectedRow();
        if (s.row >= 0) {
            EXPECT_EQ(row, s.row);
        }
        // Page Down and Page Up: wherever the page ends, on an item.
        EXPECT_EQ(row % 2, 1) << row;
        EXPECT_EQ(list.currentIndex().row(), row);
        if (row != before)
            ++changes;
        before = row;
    }
    EXPECT_EQ(userChanges.count(), changes);

    // A click, double-click, right click or drag onto a blank line keeps what was chosen;
    // nothing is taken.
    QSignalSpy taken(&list, &toolkit::ListBox::itemTaken);
    QSignalSpy wanted(&list, &toolkit::ListBox::menuWanted);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(3));
    ASSERT_EQ(list.selectedRow(), 3);
    const int userChangesBefore = userChanges.count();
    for (const int blank : {0, 2, 4}) {
        SCOPED_TRACE(blank);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(blank));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(blank));
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(3));
        QMouseEvent drag(QEvent::MouseMove, rowCentre(blank),
                         list.viewport()->mapToGlobal(rowCentre(blank)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drag);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, rowCentre(blank));
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, rowCentre(blank),
                                  list.viewport()->mapToGlobal(rowCentre(blank)));
        QApplication::sendEvent(list.viewport(), &byMouse);
        EXPECT_EQ(list.selectedRow(), 3);
        EXPECT_EQ(list.currentIndex().row(), 3);
    }
    EXPECT_EQ(userChanges.count(), userChangesBefore);
    EXPECT_EQ(taken.count(), 0);
    ASSERT_EQ(wanted.count(), 3);
    EXPECT_FALSE(wanted.at(0).at(1).toBool()) << "not on an item";
}

TEST_F(ListBoxWithBlankLines, TabChoosesTheFirstItemWhereTheListSaysSo)
{
    QLineEdit before;
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* choosing = new toolkit::ListBox(15, &window);
    choosing->showModel(&model);
    choosing->setChoosesOnFocus(true);
    QWidget::setTabOrder(field, choosing);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QSignalSpy userChanges(choosing, &toolkit::ListBox::userChangedSelection);
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(choosing->hasFocus());
    EXPECT_EQ(choosing->selectedRow(), 1);
    EXPECT_EQ(userChanges.count(), 1);
    // Back and forth: what was chosen stays.
    QTest::keyClick(choosing, Qt::Key_Down);
    QTest::keyClick(choosing, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(choosing->selectedRow(), 3);
    // The mouse gives the focus without choosing.
    choosing->selectionModel()->clear();
    field->setFocus();
    QTest::mouseClick(choosing->viewport(), Qt::LeftButton, {},
                      choosing->visualRect(model.index(0)).center());
    EXPECT_TRUE(choosing->hasFocus());
    EXPECT_EQ(choosing->selectedRow(), -1);
}

TEST_F(ListBoxWithBlankLines, AScreenReaderReadsTheItemsWithoutThem)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    ASSERT_EQ(view->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* item = view->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), u"woord %1"_s.arg(i));
        EXPECT_EQ(view->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), view);
        EXPECT_EQ(view->child(i), item) << "one interface for each item";
        EXPECT_EQ(list.rowOfReadItem(i), 2 * i + 1);
        EXPECT_EQ(list.readIndexOf(2 * i + 1), i);
        EXPECT_EQ(list.readIndexOf(2 * i), -1);
    }
    EXPECT_EQ(view->child(10), nullptr);
    // The item chosen is selected and has the focus; one off the list's view is invisible.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.selectedRow(), 3);
    EXPECT_TRUE(view->child(1)->state().selected);
    EXPECT_TRUE(view->child(1)->state().focused);
    EXPECT_FALSE(view->child(0)->state().selected);
    EXPECT_TRUE(view->child(0)->state().selectable);
    EXPECT_TRUE(view->child(9)->state().invisible);
    const QPoint centre = view->child(1)->rect().center();
    EXPECT_EQ(view->childAt(centre.x(), centre.y()), view->child(1));
    const QPoint blank = list.viewport()->mapToGlobal(rowCentre(2));
    EXPECT_EQ(view->childAt(blank.x(), blank.y()), nullptr);
    // A new list: its own items.
    model.clear();
    model.addAll({QString(), u"kroai"_s});
    ASSERT_EQ(view->childCount(), 1);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), u"kroai"_s);
}

TEST_F(ListBoxWithBlankLines, LookAsBlankLinesThatCanBeChosenDo)
{
    // The same lines where every line is an item: the same pixels.
    search::ListModel items;
    items.addAll(lines);
    toolkit::ListBox plain{15};
    plain.showModel(&items);
    plain.resize(list.size());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    list.clearFocus();
    EXPECT_EQ(testsupport::picture(&list), testsupport::picture(&plain));
}

TEST(ListBoxTabColumn, LabelsStandInOneColumnWithinTheWidth)
{
    // A list as wide as the result list, with more lines than it shows (so the vertical
    // scroll bar is there), in its fixed-pitch font.
    search::ListModel model;
    toolkit::ListBox list(15);
    list.setFont(toolkit::fixedPitch(12));
    list.resize(407, 267);
    list.setModel(&model);
    const QStringList labels = {u"(Brammels)"_s, u"(Nederlands)"_s, u"(Plaatsnaam)"_s};
    list.setTabColumn(labels, 4 + 30 + 1);
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(u"    "_s + QString(i + 1, u'w') + u'\t' + labels[i % 3]);
    model.addAll(lines);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QCoreApplication::processEvents(); // the view lays its items out
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

    // The label's ink on each row that shows: past the word, starting at the same place
    // on every row, ending inside the list.
    const QImage image = testsupport::picture(list.viewport());
    const QFontMetrics metrics(list.font());
    std::optional<int> column;
    for (int row = 0; row < 30; ++row) {
        const QRect item = list.visualRect(model.index(row));
        if (!list.viewport()->rect().contains(item))
            break;
        // One character past the word (the text starts a few pixels into the item); the
        // text's ink, not the pale frame of the current item.
        const int pastWord = item.left() +
                             metrics.horizontalAdvance(lines[row].section(u'\t', 0, 0)) +
                             metrics.averageCharWidth();
        const auto label = testsupport::inkBounds(
            image, QRect(QPoint(pastWord, item.top()), item.bottomRight()), 128);
        ASSERT_TRUE(label) << row;
        if (!column)
            column = label->left();
        EXPECT_NEAR(label->left(), *column, 1) << row;
        EXPECT_LT(label->right(), image.width() - 1) << row;
        EXPECT_GE(label->width(), metrics.horizontalAdvance(labels[row % 3]) - 6) << row;
    }

    // A longer word pushes its label to the next stop, out of sight.
    model.add(u"    "_s + QString(70, u'w') + u"\t(Brammels)"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
}

TEST(ListBoxTabColumn, ANoteAfterASecondTabStandsSmallAfterTheWordBeforeTheLabels)
{
    search::ListModel model;
    toolkit::ListBox list(15);
    list.setFont(toolkit::fixedPitch(12));
    list.resize(407, 267);
    list.setModel(&model);
    list.setTabColumn({u"(Brammels)"_s}, 4 + 30 + 1);
    // Row 0 without a note, row 1 with one, row 2 with one too long for the room.
    model.addAll({u"    baank\t(Brammels)"_s, u"    baank\t(Brammels)\tzitbank"_s,
                  u"    baank\t(Brammels)\t"_s + QString(200, u'w')});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QCoreApplication::processEvents();
    const QImage image = testsupport::picture(list.viewport());
    const QFontMetrics metrics(list.font());
    const QFontMetrics small(toolkit::ItemDelegate::sideFont(list.font()));
    const auto inkIn = [&](int row, int from, int to) {
        const QRect item = list.visualRect(model.index(row));
        return testsupport::inkBounds(image, QRect(from, item.top(), to - from, item.height()),
                                      128);
    };
    const int left = list.visualRect(model.index(0)).left();
    const int pastWord = left + metrics.horizontalAdvance(u"    baank"_s) + 2;
    const int stop = left + list.tabStop();
    // The label stands where it stood without the note.
    const auto label = inkIn(0, stop, image.width());
    ASSERT_TRUE(label);
    for (int row = 1; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto other = inkIn(row, stop, image.width());
        ASSERT_TRUE(other);
        EXPECT_NEAR(other->left(), label->left(), 1);
    }
    EXPECT_FALSE(inkIn(0, pastWord, stop - 1));
    // The note: after the word, narrower than in the items' font, ended before the stop.
    const auto note = inkIn(1, pastWord, stop - 1);
    ASSERT_TRUE(note);
    EXPECT_LT(note->width(), metrics.horizontalAdvance(u"zitbank"_s));
    EXPECT_GE(note->width(), small.horizontalAdvance(u"zitbank"_s) - 6);
    const auto cut = inkIn(2, pastWord, stop);
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->right(), stop - metrics.horizontalAdvance(u' ') + 1);
}

TEST(ListBoxSideText, StandsSmallAndRightAlignedBesideTheTextWhichItLeavesWhereItWas)
{
    // Two lists as wide as the search list: one with a side text on every row but the
    // first, one without. The words are digits, so that their ink compares with the side
    // text's.
    const QStringList words = {u"22"_s, u"22"_s, u"2"_s, QString(80, u'w')};
    search::ListModel model;
    model.addAll(words);
    toolkit::ListBox plain(15);
    toolkit::ListBox sided(15);
    for (toolkit::ListBox* list : {&plain, &sided}) {
        toolkit::whiteWithGreyText(list);
        list->resize(336, 197);
        list->setModel(&model);
    }
    sided.setSideText([](const QModelIndex& item) {
        return item.row() == 0 ? QString() : QString::number(item.row() + 1);
    });
    for (toolkit::ListBox* list : {&plain, &sided}) {
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    }
    QCoreApplication::processEvents();
    const QImage withSide = testsupport::picture(sided.viewport());
    const QImage without = testsupport::picture(plain.viewport());
    const int half = withSide.width() / 2;

    std::optional<int> right;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect item = sided.visualRect(model.index(row));
        // The word is drawn exactly as without a side text.
        const QRect wordArea(item.left(), item.top(), half, item.height());
        EXPECT_EQ(withSide.copy(wordArea), without.copy(wordArea));
        const auto word = testsupport::inkBounds(withSide, wordArea, 160);
        ASSERT_TRUE(word);
        const auto side = testsupport::inkBounds(
            withSide, QRect(half, item.top(), withSide.width() - half, item.height()), 160);
        if (row == 0) {
            EXPECT_FALSE(side) << "an empty side text shows nothing";
            continue;
        }
        ASSERT_TRUE(side);
        // Small: a digit beside the digits of the word, lower than theirs, on their line.
        EXPECT_LT(side->height(), word->height());
        EXPECT_NEAR(side->bottom(), word->bottom(), 1);
        // Right-aligned near the edge, in one column.
        right = right.value_or(side->right());
        EXPECT_NEAR(side->right(), *right, 1);
        EXPECT_GT(side->right(), withSide.width() - 8);
        EXPECT_LT(side->right(), withSide.width());
    }
    // A long text ends, elided, before the side text's column.
    const QRect item = sided.visualRect(model.index(3));
    const auto side = testsupport::inkBounds(
        withSide, QRect(withSide.width() - 12, item.top(), 12, item.height()), 160);
    ASSERT_TRUE(side);
    const auto word =
        testsupport::inkBounds(withSide, QRect(0, item.top(), side->left(), item.height()), 160);
    ASSERT_TRUE(word);
    EXPECT_LT(word->right(), side->left() - 2);
}

TEST(ListBoxSideText, AWordWiderThanTheListIsReadWholeScrolledToItsEnd)
{
    // Capitals, whose last stroke stands as high as the word: an ellipsis has dots only.
    search::ListModel model;
    model.addAll({QString(60, u'H')});
    toolkit::ListBox list(15);
    toolkit::whiteWithGreyText(&list);
    list.resize(200, 80);
    list.setModel(&model);
    list.setSideText([](const QModelIndex&) { return u"22"_s; });
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QCoreApplication::processEvents();
    ASSERT_GT(list.horizontalScrollBar()->maximum(), 0);
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();

    const QImage shown = testsupport::picture(list.viewport());
    const QRect item = list.visualRect(model.index(0));
    const auto side = testsupport::inkBounds(
        shown, QRect(shown.width() - 14, item.top(), 14, item.height()), 160);
    ASSERT_TRUE(side);
    const auto word =
        testsupport::inkBounds(shown, QRect(0, item.top(), side->left() - 1, item.height()), 160);
    ASSERT_TRUE(word);
    const auto end =
        testsupport::inkBounds(shown, QRect(word->right(), item.top(), 1, item.height()), 160);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->height(), word->height()) << "the word ends in an ellipsis";
}

TEST(KeyPressEdit, TheHandlerReplacesOrDropsEachTypedCharacter)
{
    toolkit::KeyPressEdit field;
    std::vector<QChar> seen;
    field.setKeyPressHandler([&](QChar& key) {
        seen.push_back(key);
        if (key == u'x')
            key = QChar(0);
        else if (key == u'a')
            key = u'b';
    });
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QTest::keyClicks(&field, u"axc"_s);
    EXPECT_EQ(field.text(), u"bc"_s);
    EXPECT_EQ(seen, (std::vector<QChar>{u'a', u'x', u'c'}));
}

} // namespace
