#include "support/eventually.h"
#include "toolkit/listbox.h"

#include <QAbstractListModel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Rows named by their number, which note every row a view asks about and every question
// about an index that is not one of theirs (another model's, a row past the end, a row
// removed).
class WatchedRows : public QAbstractListModel
{
public:
    explicit WatchedRows(int rows) : rows_(rows) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : rows_;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        look(index);
        if (role != Qt::DisplayRole)
            return {};
        return index.row() == longRow ? QString(200, u'w') : u"woord %1"_s.arg(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        look(index);
        return QAbstractListModel::flags(index);
    }

    void setRows(int rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    void append(int count)
    {
        beginInsertRows({}, rows_, rows_ + count - 1);
        rows_ += count;
        endInsertRows();
    }
    void removeFirst(int count)
    {
        beginRemoveRows({}, 0, count - 1);
        rows_ -= count;
        endRemoveRows();
    }

    mutable std::set<int> asked;
    mutable int misused = 0;
    int longRow = -1;

private:
    void look(const QModelIndex& index) const
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            ++misused;
        else
            asked.insert(index.row());
    }

    int rows_;
};

class RowViewTest : public ::testing::Test
{
protected:
    RowViewTest()
    {
        list.setModel(&model);
        list.resize(220, 10 * 15 + 2 * list.frameWidth());
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
    }

    // The rows at least partly on screen.
    std::pair<int, int> onScreen() const
    {
        const int top = list.topRow();
        const int bottom = (list.viewport()->height() - 1) / list.rowHeight() + top;
        return {top, std::min(bottom, model.rowCount() - 1)};
    }
    // Whether the view asked about rows on screen only, or `also`.
    ::testing::AssertionResult askedOnScreenOnly(std::set<int> also = {}) const
    {
        const auto [top, bottom] = onScreen();
        for (const int row : model.asked) {
            if ((row < top || row > bottom) && !also.contains(row))
                return ::testing::AssertionFailure()
                       << "asked about row " << row << ", on screen " << top << "-" << bottom;
        }
        return ::testing::AssertionSuccess();
    }
    void key(Qt::Key key)
    {
        model.asked.clear();
        QTest::keyClick(&list, key);
        QCoreApplication::processEvents(); // painted
    }

    WatchedRows model{1'000'000};
    toolkit::ListBox list{15};
};

TEST_F(RowViewTest, AsksTheModelAboutTheRowsOnScreenOnlyHoweverLongTheList)
{
    EXPECT_FALSE(model.asked.empty());
    EXPECT_TRUE(askedOnScreenOnly());
    EXPECT_EQ(list.rowsPerPage(), 10);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 1'000'000 - 10);

    list.setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(list.selectedRow(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(list.selectedRow(), 999'999);
    EXPECT_EQ(list.topRow(), 1'000'000 - 10);
    EXPECT_TRUE(askedOnScreenOnly({0}));
    key(Qt::Key_PageUp);
    EXPECT_EQ(list.selectedRow(), 999'989);
    EXPECT_TRUE(askedOnScreenOnly({999'999}));
    key(Qt::Key_Home);
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(list.topRow(), 0);

    model.asked.clear();
    list.verticalScrollBar()->setValue(500'000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(askedOnScreenOnly());
    EXPECT_EQ(model.misused, 0);
}

TEST_F(RowViewTest, ARowIsWhereItsNumberPutsItAndAClickChoosesTheRowUnderThePointer)
{
    list.verticalScrollBar()->setValue(700'000);
    QCoreApplication::processEvents();
    for (const int row : {700'000, 700'004, 700'009}) {
        SCOPED_TRACE(row);
        const QRect place = list.visualRect(model.index(row));
        EXPECT_EQ(place, QRect(0, (row - 700'000) * 15, list.viewport()->width(), 15));
        EXPECT_EQ(list.indexAt(place.center()).row(), row);
        EXPECT_EQ(list.indexAt(place.topLeft()).row(), row);
        EXPECT_EQ(list.indexAt(place.bottomRight()).row(), row);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        EXPECT_EQ(list.selectedRow(), row);
    }
    // A row off screen stands above or below the viewport.
    EXPECT_LT(list.visualRect(model.index(699'999)).bottom(), 0);
    EXPECT_GE(list.visualRect(model.index(700'010)).top(), list.viewport()->height());
    EXPECT_EQ(model.misused, 0);
}

TEST_F(RowViewTest, FollowsTheRowsAsTheyAreReplacedAddedAndRemoved)
{
    list.setFocus();
    key(Qt::Key_End);

    // Half a million rows gone at once: nothing past the new end is asked about.
    model.asked.clear();
    model.setRows(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_TRUE(askedOnScreenOnly());
    EXPECT_FALSE(list.indexAt(QPoint(5, 3 * 15 + 5)).isValid()); // below the last row

    model.append(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 1003 - 10);
    key(Qt::Key_End);
    EXPECT_EQ(list.selectedRow(), 1002);

    // Rows removed above the end: the list still ends at its last row.
    model.asked.clear();
    model.removeFirst(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 503 - 10);
    EXPECT_EQ(list.topRow(), 503 - 10);
    EXPECT_EQ(list.selectedRow(), 502);
    EXPECT_TRUE(askedOnScreenOnly());
    EXPECT_EQ(model.misused, 0);
}

TEST_F(RowViewTest, ScrollsSidewaysOverTheWidestRowOfAShortListAndTheWidestShownOfALongOne)
{
    // A long list: a wide row off screen is not measured until it is shown.
    model.longRow = 600'000;
    model.setRows(1'000'000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    list.verticalScrollBar()->setValue(599'995);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    QCoreApplication::processEvents(); // the scroll area shows its bar
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());

    // A short list is measured whole, wherever the wide row stands.
    model.longRow = 150;
    model.setRows(toolkit::RowView::kRowsMeasuredWhole);
    EXPECT_EQ(list.topRow(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
    model.longRow = -1;
    model.setRows(20);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST_F(RowViewTest, KeepsItsPlaceSidewaysWhenItsRowsAreLaidOutAgain)
{
    // A long row on screen, read sideways; the list laid out anew (a bigger font) keeps the
    // place, in a list measured whole and in a long one.
    for (const int rows : {toolkit::RowView::kRowsMeasuredWhole, 1000}) {
        SCOPED_TRACE(rows);
        model.longRow = 5;
        model.setRows(rows);
        // Before the rows are painted, the width to scroll over is known.
        EXPECT_GT(list.horizontalScrollBar()->maximum(), 50);
        QCoreApplication::processEvents();
        list.horizontalScrollBar()->setValue(50);
        QFont bigger = list.font();
        bigger.setPointSize(bigger.pointSize() + 2);
        list.setFont(bigger);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(list.horizontalScrollBar()->value(), 50);
        list.setFont({});
    }
}

TEST_F(RowViewTest, TheRowChosenAtTheBottomStaysInViewWhenFewerRowsAreShown)
{
    // The last page of a long list holds a row wider than the list: its sideways scroll bar
    // comes as the row is first painted, and the last row, chosen with End, stays above it.
    model.longRow = 995;
    model.setRows(1000);
    QCoreApplication::processEvents();
    list.setFocus();
    key(Qt::Key_End);
    ASSERT_EVENTUALLY(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.selectedRow(), 999);
    EXPECT_LE(list.visualRect(model.index(999)).bottom(), list.viewport()->height() - 1);

    // Made lower, the list keeps its chosen row in view too.
    key(Qt::Key_Up);
    list.resize(list.width(), list.height() - 3 * list.rowHeight());
    QCoreApplication::processEvents();
    EXPECT_EQ(list.selectedRow(), 998);
    EXPECT_LE(list.visualRect(model.index(998)).bottom(), list.viewport()->height() - 1);
    EXPECT_GE(list.visualRect(model.index(998)).top(), 0);
}

} // namespace
