/*
 * Presents a list to a screen reader as children made on demand. A child asked for by index, by
 * point or as the focus is turned into a row and goes through itemAt, which keeps one registered
 * interface for a row and replaces it when another item stands there. Child indexes are not row
 * numbers: the ListBox translates between them, since it may leave blank lines out. Interfaces are
 * registered with Qt by id, so dropping an id from the table goes together with deleting its
 * interface.
 */
#include "listboxaccessible.h"

#include "listbox.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace toolkit {
namespace {

// One item of the list, as long as its row stands (a new list makes new items).
class ItemAccessible : public QAccessibleInterface
{
public:
    ItemAccessible(ListBox* list, const QModelIndex& item) : list_(list), item_(item) {}

    // False once the list is gone, the item is removed or the list shows another model; text, rect
    // and state ask this first and answer with an empty value.
    bool isValid() const override
    {
        return list_ && item_.isValid() && item_.model() == list_->model();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QString spoken = item_.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? item_.data(Qt::DisplayRole).toString() : spoken;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect counts from the viewport's corner, while accessibility rectangles are in
        // screen coordinates.
        const QRect shown = list_->visualRect(item_);
        return {list_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const Qt::ItemFlags flags = item_.flags();
        s.selectable = s.focusable = flags.testFlag(Qt::ItemIsSelectable);
        s.disabled = !flags.testFlag(Qt::ItemIsEnabled);
        s.selected = list_->selectionModel()->isSelected(item_);
        s.focused = list_->currentIndex() == item_;
        // A row scrolled out of view has a rectangle that misses the viewport; a row shown in part
        // still counts as visible.
        s.invisible = !list_->visualRect(item_).intersects(list_->viewport()->rect());
        s.offscreen = s.invisible;
        return s;
    }

    const QPersistentModelIndex& item() const { return item_; }
    const ListBox* list() const { return list_; }

private:
    // Becomes null when the list is destroyed, so an interface still held elsewhere does not reach
    // a dead widget.
    QPointer<ListBox> list_;
    QPersistentModelIndex item_;
};

class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

    // The items have no QObject of their own whose end would remove them, so they are deleted here
    // by id.
    ~ListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(items_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->readItemCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int row = list()->rowOfReadItem(index);
        return row < 0 ? nullptr : itemAt(row);
    }

    // Gives -1 for a child of another list, for an item that no longer stands, and for a blank
    // line left unread.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* item = dynamic_cast<const ItemAccessible*>(child);
        if (!item || item->list() != list() || !item->isValid())
            return -1;
        return list()->readIndexOf(item->item().row());
    }

    // The current item, where a screen reader goes as the list takes the focus.
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        if (list()->hasFocus() && current.isValid() && list()->readIndexOf(current.row()) >= 0)
            return itemAt(current.row());
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex item = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        if (!item.isValid() || list()->readIndexOf(item.row()) < 0)
            return nullptr;
        return itemAt(item.row());
    }

private:
    ListBox* list() const { return static_cast<ListBox*>(widget()); }

    // The row's item, made once for each item that stands there.
    QAccessibleInterface* itemAt(int row) const
    {
        // The persistent index kept in an item moves with it: after a row is inserted above row 5,
        // the item made for row 5 stands at 6, no longer equals the index of row 5, and is
        // replaced.
        const QModelIndex item = list()->rowIndex(row);
        if (const auto kept = items_.find(row); kept != items_.end()) {
            auto* known = static_cast<ItemAccessible*>(QAccessible::accessibleInterface(*kept));
            if (known && known->isValid() && known->item() == item)
                return known;
            QAccessible::deleteAccessibleInterface(*kept);
            items_.erase(kept);
        }
        // Trimmed before the new item is registered, so that the interface about to be returned
        // cannot be among those deleted.
        if (items_.size() >= kItemsKept)
            forgetItemsOffScreen();
        auto* made = new ItemAccessible(list(), item);
        items_.insert(row, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Of a long list read item by item, the items kept are those on screen and the current
    // one; the others are made again when asked for.
    void forgetItemsOffScreen() const
    {
        // The row after the last whole one is kept too, as it may show in part: with row 100 on
        // top and 20 rows a page, rows 100 to 120 stay. Without a current item `current` is -1,
        // which no key equals.
        const int top = list()->topRow();
        const int bottom = top + list()->rowsPerPage();
        const int current = list()->currentIndex().row();
        for (auto kept = items_.begin(); kept != items_.end();) {
            const int row = kept.key();
            if ((row >= top && row <= bottom) || row == current) {
                ++kept;
                continue;
            }
            QAccessible::deleteAccessibleInterface(*kept);
            kept = items_.erase(kept);
        }
    }

    static constexpr int kItemsKept = 512;

    // Row number to interface id; mutable because the const queries fill and trim it.
    mutable QHash<int, QAccessible::Id> items_;
};

} // namespace

QAccessibleInterface* accessibleList(ListBox* list)
{
    return new ListAccessible(list);
}

} // namespace toolkit
