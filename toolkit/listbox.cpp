#include "listbox.h"

#include "itemdelegate.h"
#include "listboxaccessible.h"
#include "listframe.h"
#include "look.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace toolkit {
namespace {

ItemDelegate& delegateOf(const ListBox& list)
{
    return *static_cast<ItemDelegate*>(list.itemDelegate());
}

} // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : RowView(itemHeight, parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ItemDelegate(itemHeight, this));
    // The frame is drawn by paintListFrame(), whole at any scale, and shows the focus.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kListFrameWidth);
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xD9, 0xD9, 0xD9));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
    setPalette(p);
    greyScrollBars(this);
}

void ListBox::setTabColumn(const QStringList& columnTexts, int leadingCharacters)
{
    columnTexts_ = columnTexts;
    leadingCharacters_ = leadingCharacters;
    placeTabStop();
}

int ListBox::tabStop() const
{
    return delegateOf(*this).tabStop();
}

void ListBox::setSideText(std::function<QString(const QModelIndex&)> side)
{
    delegateOf(*this).setSideText(std::move(side));
    viewport()->update();
}

void ListBox::placeTabStop()
{
    if (columnTexts_.isEmpty())
        return;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& text : columnTexts_)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int room = width() - 2 * frameWidth() - scrollBar - 2 * textMargin(this);
    const int stop =
        std::max({1, room - widest, metrics.horizontalAdvance(QString(leadingCharacters_, u'0'))});
    if (stop == tabStop())
        return;
    delegateOf(*this).setTabStop(stop);
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int ListBox::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::showModel(QAbstractItemModel* items)
{
    if (model() == items)
        return;
    // The view makes a selection model for the new items; the old one is left to us.
    QItemSelectionModel* old = selectionModel();
    setModel(items);
    delete old;
}

bool ListBox::event(QEvent* event)
{
    const bool handled = RowView::event(event);
    if (event->type() == QEvent::Paint)
        paintListFrame(*this);
    return handled;
}

void ListBox::changeEvent(QEvent* event)
{
    RowView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeTabStop();
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    RowView::resizeEvent(event);
    placeTabStop();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // A screen reader goes to the current item with the focus, told once the list itself
    // has been told of its focus (after this event): told before, the list's own focus would
    // follow the item's, and the screen reader would stay on the list. The current item
    // chosen meanwhile is told then too, once.
    if (!focusToTell_) {
        focusToTell_ = true;
        QMetaObject::invokeMethod(this, &ListBox::tellFocus, Qt::QueuedConnection);
    }
    RowView::focusInEvent(event);
    if (choosesOnFocus_ && model() && selectedRow() < 0 &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        const int current = currentIndex().isValid() ? currentIndex().row() : -1;
        const int row = current >= 0 && canBeChosen(current) ? current : choosableFrom(0, 1);
        if (row >= 0)
            asUserInput([&] { setCurrentIndex(rowIndex(row)); });
    }
    update();             // the frame
    viewport()->update(); // the selection's colour
}

void ListBox::tellFocus()
{
    focusToTell_ = false;
    if (hasFocus() && currentIndex().isValid())
        tellScreenReader(QAccessible::Focus, currentIndex().row());
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    RowView::focusOutEvent(event);
    update();
    viewport()->update();
}

template <typename Handle>
void ListBox::asUserInput(Handle&& handle)
{
    inUserInput_ = true;
    changedByUser_ = false;
    handle();
    inUserInput_ = false;
    // Signalled once the view has finished with the event, so that a handler may change
    // the list freely.
    if (changedByUser_)
        Q_EMIT userChangedSelection();
}

void ListBox::leaveBlankLinesUnread()
{
    blankLinesUnread_ = true;
}

bool ListBox::isBlankLine(int row) const
{
    return !canBeChosen(row) && rowIndex(row).data(Qt::DisplayRole).toString().isEmpty();
}

int ListBox::readItemCount() const
{
    const int rows = rowCount();
    if (!blankLinesUnread_)
        return rows;
    int count = 0;
    for (int row = 0; row < rows; ++row)
        count += isBlankLine(row) ? 0 : 1;
    return count;
}

int ListBox::rowOfReadItem(int index) const
{
    const int rows = rowCount();
    if (index < 0 || !blankLinesUnread_)
        return index < rows ? index : -1;
    for (int row = 0; row < rows; ++row) {
        if (!isBlankLine(row) && index-- == 0)
            return row;
    }
    return -1;
}

int ListBox::readIndexOf(int row) const
{
    const int rows = rowCount();
    if (row < 0 || row >= rows)
        return -1;
    if (!blankLinesUnread_)
        return row;
    if (isBlankLine(row))
        return -1;
    int index = 0;
    for (int r = 0; r < row; ++r)
        index += isBlankLine(r) ? 0 : 1;
    return index;
}

void ListBox::tellScreenReader(QAccessible::Event what, int row)
{
    const int index = readIndexOf(row);
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(this, what);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

bool ListBox::canBeChosen(int row) const
{
    return model()->flags(rowIndex(row)).testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and Page Up may land on an item that cannot be chosen (a caption line), End and
    // Page Down too: the nearest one that can, further on in the same direction, or the
    // current item.
    const QModelIndex target = RowView::moveCursor(action, modifiers);
    if (!target.isValid() || canBeChosen(target.row()))
        return target;
    const bool down = action == MoveHome || action == MovePageUp || action == MoveDown ||
                      action == MoveNext || action == MoveRight;
    const int row = choosableFrom(target.row(), down ? 1 : -1);
    return row >= 0 ? rowIndex(row) : currentIndex();
}

int ListBox::choosableFrom(int row, int step) const
{
    const int rows = rowCount();
    for (; row >= 0 && row < rows; row += step) {
        if (canBeChosen(row))
            return row;
    }
    return -1;
}

bool ListBox::onItem(const QMouseEvent& event) const
{
    const QModelIndex item = indexAt(event.position().toPoint());
    return item.isValid() && canBeChosen(item.row());
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    pressedItem_ = indexAt(event->position().toPoint());
    // Below the last item, or on one that cannot be chosen, there is nothing to select:
    // the click only gives the focus.
    if (pressedItem_.isValid() && !canBeChosen(pressedItem_.row()))
        pressedItem_ = QPersistentModelIndex();
    if (!pressedItem_.isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    asUserInput([&] { RowView::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging off the items (or onto one that cannot be chosen) keeps the selection where it is.
    if (event->buttons() != Qt::NoButton && !onItem(*event)) {
        event->accept();
        return;
    }
    asUserInput([&] { RowView::mouseMoveEvent(event); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (onItem(*event)) {
        asUserInput([&] { RowView::mouseReleaseEvent(event); });
        return;
    }
    // Released off the items (or on one that cannot be chosen): the view would clear the selection.
    // To the view it is a release on the item pressed, if any.
    event->accept();
    if (!pressedItem_.isValid())
        return;
    const QPointF onPressed = visualRect(pressedItem_).center();
    QMouseEvent release(event->type(), onPressed, viewport()->mapToGlobal(onPressed),
                        event->button(), event->buttons(), event->modifiers());
    asUserInput([&] { RowView::mouseReleaseEvent(&release); });
}

void ListBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // As in a desktop list: the item under the pointer is chosen first.
        const QModelIndex item = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        const bool onItem = item.isValid() && canBeChosen(item.row());
        if (onItem)
            asUserInput([&] { setCurrentIndex(item); });
        Q_EMIT menuWanted(event->globalPos(), onItem);
    } else {
        Q_EMIT menuWanted(menuPlace(), true);
    }
    event->accept();
}

QPoint ListBox::menuPlace()
{
    // Below the current item's beginning, the item scrolled into view first; or at the
    // list's top left. Always within the list.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    const QRect item = visualRect(currentIndex());
    const QRect inside = viewport()->rect();
    QPoint at = item.isValid() ? item.bottomLeft() + QPoint(8, 0) : QPoint(8, 8);
    at.setX(std::clamp(at.x(), inside.left(), inside.right()));
    at.setY(std::clamp(at.y(), inside.top(), inside.bottom()));
    return viewport()->mapToGlobal(at);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press before it chose the item.
    const QModelIndex item = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && item.isValid() && canBeChosen(item.row()))
        Q_EMIT itemTaken(item);
    event->accept();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter takes the current item, outside the view's own handling of the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid() && canBeChosen(currentIndex().row()))
            Q_EMIT itemTaken(currentIndex());
        event->accept();
        return;
    }
    // The context menu from the keyboard: the Menu key, or Shift+F10.
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        Q_EMIT menuWanted(menuPlace(), true);
        event->accept();
        return;
    }
    // With nothing selected, the first step of the cursor keys is onto the first item, or
    // with End the last (the view would step on from its current item, which it makes the
    // first on taking the focus, or from none). The keypad's cursor keys, with Num Lock off,
    // come with the keypad modifier and are the same keys.
    const int rows = rowCount();
    const bool plainKey = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (rows > 0 && selectedRow() < 0 && plainKey) {
        int row = -1;
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            row = choosableFrom(0, 1);
            break;
        case Qt::Key_End:
            row = choosableFrom(rows - 1, -1);
            break;
        default:
            break;
        }
        if (row >= 0) {
            const bool wasCurrent = currentIndex().isValid() && currentIndex().row() == row;
            asUserInput([&] { setCurrentIndex(rowIndex(row)); });
            // The view tells a screen reader of a new current item only; this one may have
            // been current (unselected) already.
            if (wasCurrent)
                tellScreenReader(QAccessible::Focus, row);
            event->accept();
            return;
        }
    }
    asUserInput([&] { RowView::keyPressEvent(event); });
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    RowView::selectionChanged(selected, deselected);
    // A screen reader hears of the items as it reads the list (without its blank lines,
    // where it leaves them unread).
    if (const QModelIndexList rows = selected.indexes(); !rows.isEmpty())
        tellScreenReader(QAccessible::SelectionAdd, rows.first().row());
    if (const QModelIndexList rows = deselected.indexes(); !rows.isEmpty())
        tellScreenReader(QAccessible::SelectionRemove, rows.first().row());
    if (inUserInput_)
        changedByUser_ = true;
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    RowView::currentChanged(current, previous);
    if (current.isValid() && hasFocus() && !focusToTell_)
        tellScreenReader(QAccessible::Focus, current.row());
}

} // namespace toolkit
