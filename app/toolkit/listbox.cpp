#include "listbox.h"

#include <QStyledItemDelegate>

namespace toolkit {
namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height)
    {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
}

int ListBox::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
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

void ListBox::mousePressEvent(QMouseEvent* event)
{
    asUserInput([&] { QListView::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    asUserInput([&] { QListView::mouseMoveEvent(event); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    asUserInput([&] { QListView::mouseReleaseEvent(event); });
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    asUserInput([&] { QListView::keyPressEvent(event); });
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (inUserInput_)
        changedByUser_ = true;
}

} // namespace toolkit
