/*
 * Shows the rows of a model at one fixed height, so every position follows from a row number by
 * multiplication or division. The vertical scroll bar counts rows, the horizontal one pixels.
 * Changes to the model lead to rowsChanged, which measures widths and then has updateGeometries
 * set the scroll ranges from them. Up to kRowsMeasuredWhole rows all are measured; in a longer
 * list only those that come on screen are, and painting a wider one queues another rowsChanged.
 */
#include "rowview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace toolkit {

// The height is a divisor throughout, hence at least 1.
RowView::RowView(int rowHeight, QWidget* parent)
    : QAbstractItemView(parent), rowHeight_(std::max(1, rowHeight))
{
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

int RowView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex RowView::rowIndex(int row) const
{
    return model() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

int RowView::topRow() const
{
    return verticalScrollBar()->value();
}

// Counts whole rows only: 105 pixels at 20 a row give 5. It is 1 even in a viewport lower than a
// row, so paging still moves.
int RowView::rowsPerPage() const
{
    return std::max(1, viewport()->height() / rowHeight_);
}

// First and last row touching `area`, both included; first > last means none. With rows of 20
// pixels and row 3 on top, pixels 0 to 104 become 60 to 164, rows 3 to 8.
std::pair<int, int> RowView::rowsIn(const QRect& area) const
{
    const int top = area.top() + verticalOffset();
    const int bottom = area.bottom() + verticalOffset();
    // Tested apart because division rounds towards zero: -5 / 20 would give row 0.
    if (bottom < 0)
        return {0, -1};
    return {std::max(0, top / rowHeight_), std::min(rowCount() - 1, bottom / rowHeight_)};
}

int RowView::rowWidth() const
{
    return std::max(contentWidth_, viewport()->width());
}

void RowView::setModel(QAbstractItemModel* items)
{
    // Cut first, or changes in the former model would go on measuring this view.
    disconnect(removed_);
    disconnect(moved_);
    contentWidth_ = 0;
    QAbstractItemView::setModel(items);
    // The view's own slots cover a reset and new rows; these the rest.
    if (items) {
        removed_ = connect(items, &QAbstractItemModel::rowsRemoved, this, &RowView::rowsChanged);
        moved_ = connect(items, &QAbstractItemModel::layoutChanged, this, &RowView::rowsChanged);
    }
    rowsChanged();
}

// The scroll bars go back to 0 before rowsChanged, since for a long list that measures the rows
// then on screen.
void RowView::reset()
{
    QAbstractItemView::reset();
    contentWidth_ = 0;
    // Other rows: shown from the top.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    rowsChanged();
}

void RowView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    // Rows inserted under another parent are not shown here.
    if (parent == rootIndex())
        rowsChanged();
}

// The width only grows here: a text made shorter leaves it as it is until all rows are measured
// again. A long list measures changed rows as it paints them.
void RowView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft.isValid() && bottomRight.isValid() && rowCount() <= kRowsMeasuredWhole &&
        measure(topLeft.row(), bottomRight.row()))
        updateGeometries();
}

void RowView::rowsChanged()
{
    const int rows = rowCount();
    // An empty model comes this way too: measure(0, -1) does nothing and the width stays 0.
    if (rows <= kRowsMeasuredWhole) {
        contentWidth_ = 0;
        measure(0, rows - 1);
    } else if (isVisible()) {
        // Of a long one the rows on screen, before they are painted: the scroll bar that
        // follows from them is there at once, and a place sideways in them is kept.
        const auto [first, last] = rowsIn(viewport()->rect());
        measure(first, last);
    }
    updateGeometries();
    viewport()->update();
}

void RowView::doItemsLayout()
{
    // Nothing to lay out, every row's place follows from its number; the rows are measured
    // anew (a font, a style or the delegate's columns may have changed).
    contentWidth_ = 0;
    rowsChanged();
}

// Widens contentWidth_ to the widest of the rows and tells whether it grew. The bounds may lie
// outside the model, they are cut to it. A call made while another is measuring returns false at
// once.
bool RowView::measure(int first, int last)
{
    if (!model() || measuring_)
        return false;
    measuring_ = true;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int before = contentWidth_;
    const int end = std::min(last + 1, rowCount());
    for (int row = std::max(0, first); row < end; ++row) {
        const QModelIndex index = rowIndex(row);
        contentWidth_ =
            std::max(contentWidth_, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    measuring_ = false;
    return contentWidth_ > before;
}

void RowView::updateGeometries()
{
    const int rows = rowCount();
    const int page = rowsPerPage();
    // The current row, wholly on screen, stays so when fewer rows are shown (the sideways
    // scroll bar come under a long row, the list made lower): a row just chosen at the
    // bottom is not hidden.
    const QModelIndex current = currentIndex();
    // Read before the ranges are set below, which can move the scroll bar.
    const int top = topRow();
    // True for a row that was whole on screen at the last call and is not now: from 10 rows shown
    // to 9 with row 0 on top, row 9 meets 9 >= 9 and 9 < 10.
    const bool keepCurrent =
        current.isValid() && current.row() >= top + page && current.row() < top + rowsShown_;
    rowsShown_ = page;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(page);
    // The last value puts the last row at the bottom: 100 rows, 9 a page, give 0 to 91.
    vertical->setRange(0, std::max(0, rows - page));
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    horizontal->setPageStep(std::max(1, width));
    horizontal->setRange(0, std::max(0, contentWidth_ - width));
    QAbstractItemView::updateGeometries();
    // Only after the new range is set; under the old one the scroll bar could refuse the row
    // needed on top.
    if (keepCurrent)
        scrollTo(current);
}

int RowView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int RowView::verticalOffset() const
{
    return topRow() * rowHeight_;
}

// In viewport coordinates, so rows above the top one get a negative y. An index of another model,
// parent or column gives an empty rectangle.
QRect RowView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != 0)
        return {};
    return {-horizontalOffset(), index.row() * rowHeight_ - verticalOffset(), rowWidth(),
            rowHeight_};
}

// The reverse of visualRect. Points beside the rows or below the last one give an invalid index.
QModelIndex RowView::indexAt(const QPoint& point) const
{
    const int y = point.y() + verticalOffset();
    const int x = point.x() + horizontalOffset();
    if (y < 0 || x < 0 || x >= rowWidth())
        return {};
    const int row = y / rowHeight_;
    return row < rowCount() ? rowIndex(row) : QModelIndex();
}

void RowView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return;
    const int row = index.row();
    const int page = rowsPerPage();
    int top = topRow();
    switch (hint) {
    // Moves as little as needed: with rows 3 to 7 on screen, row 9 makes row 5 the top one, and
    // row 5 moves nothing.
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + page)
            top = row - page + 1;
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - page + 1;
        break;
    case PositionAtCenter:
        top = row - (page - 1) / 2;
        break;
    }
    // The targets above may fall outside the range, such as a negative top; the scroll bar clamps
    // them.
    verticalScrollBar()->setValue(top);
}

// Each case sets a target that may lie outside the list; the clamp at the end holds it to the
// first or last row. Without a current row the answer is row 0, whatever the action.
QModelIndex RowView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return rowIndex(0);
    const int row = current.row();
    const int page = rowsPerPage();
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - page;
        break;
    case MovePageDown:
        target = row + page;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = rows - 1;
        break;
    case MoveLeft:
    case MoveRight: {
        // One column: sideways is a scroll of a long row, the current row stays.
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (action == MoveLeft ? -1 : 1) * bar->singleStep());
        break;
    }
    }
    return rowIndex(std::clamp(target, 0, rows - 1));
}

void RowView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // A rectangle dragged upwards or to the left has negative sizes until normalized.
    const auto [first, last] = rowsIn(rect.normalized());
    if (first > last) {
        // The command still runs with nothing to select, so one that clears first empties the
        // selection.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(rowIndex(first), rowIndex(last)), command);
}

QRegion RowView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        // The rows of a range adjoin, so uniting the first and last rectangle covers those
        // between.
        const QRect from = visualRect(rowIndex(range.top()));
        const QRect to = visualRect(rowIndex(range.bottom()));
        region += from.united(to).intersected(shown);
    }
    return region;
}

void RowView::paintEvent(QPaintEvent* event)
{
    if (!model())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // One option serves all rows; the state is reset from this copy for each, or a selected row
    // would mark those after it.
    const QStyle::State state = option.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const auto [first, last] = rowsIn(event->rect());
    const bool measuredWhole = rowCount() <= kRowsMeasuredWhole;
    // The follow-up is queued so that scroll bars do not change in the middle of painting. It ends
    // by itself: the repaint finds the same rows no wider than the width already kept.
    bool wider = false;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = rowIndex(row);
        // measure stands first in the expression because, after `wider`, it would be skipped once
        // one row had grown.
        if (!measuredWhole)
            wider = measure(row, row) || wider;
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        // In a disabled view no row is shown as enabled, whatever its own flags say.
        if (enabled) {
            const bool rowEnabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
            option.state.setFlag(QStyle::State_Enabled, rowEnabled);
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    // A long list is measured as it is shown: the scroll bar follows the widest row seen.
    if (wider)
        QMetaObject::invokeMethod(this, &RowView::rowsChanged, Qt::QueuedConnection);
}

} // namespace toolkit
