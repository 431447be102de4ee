/*
 * Draws the rows of a list at one fixed height, with tabs in their text expanded to columns, and
 * tells a selection made by mouse or keyboard from one made by code. The list's constructor
 * installs the delegate that measures and paints rows; both jobs go through the same layout
 * routine, so the measured width follows the drawn text. Mouse and key events run inside a wrapper
 * that notes whether the selection changed meanwhile and emits the signal afterwards. A selection
 * changed by code outside such an event emits no userChangedSelection.
 */
#include "listbox.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace toolkit {
namespace {

// Items of one height; with tab stops, a tab jumps to the next stop.
class ItemDelegate : public QStyledItemDelegate
{
public:
    ItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    void setTabStops(int dialogUnits) { tabDialogUnits_ = dialogUnits; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!expandsTabs(opt))
            return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
        const int margin = textMargin(opt);
        // Without a painter the layout only measures; the margin is added because the text starts
        // that far in.
        return {layOut(opt, nullptr, QRect(margin, 0, 0, height_)) + margin, height_};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!expandsTabs(opt)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The ground, the selection and the focus as usual; the text in pieces.
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = opt.text;
        // With its text emptied, the style paints everything but the words. The text is put back
        // before the text rectangle is asked for, since a style may base that on the text.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        opt.text = text;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        layOut(opt, painter, textRect.adjusted(textMargin(opt), 0, 0, 0));
        painter->restore();
    }

private:
    bool expandsTabs(const QStyleOptionViewItem& opt) const
    {
        return tabDialogUnits_ > 0 && opt.text.contains(u'\t');
    }

    static int textMargin(const QStyleOptionViewItem& opt)
    {
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

    // Draws the text's pieces from rect's left edge, each tab jumping to the next stop
    // (when painter is given); returns the width taken.
    int layOut(const QStyleOptionViewItem& opt, QPainter* painter, QRect rect) const
    {
        const QFontMetrics metrics(opt.font);
        // A dialog unit is a quarter of the average character width: 40 units at 6 pixels a
        // character give a stop every 60 pixels. The minimum of 1 keeps the division below from
        // dividing by zero.
        const int stop = std::max(1, metrics.averageCharWidth() * tabDialogUnits_ / 4);
        int x = 0;
        const QStringList pieces = opt.text.split(u'\t');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // Moves strictly past the current position: with stops of 60, x = 59 goes to 60, but x
            // = 60 goes to 120. Two tabs in a row thus skip a column.
            if (i > 0)
                x = (x / stop + 1) * stop;
            if (painter) {
                painter->drawText(QRect(rect.left() + x, rect.top(),
                                        metrics.horizontalAdvance(pieces[i]) + 1, rect.height()),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
            }
            x += metrics.horizontalAdvance(pieces[i]);
        }
        return x;
    }

    int height_;
    int tabDialogUnits_ = 0;
};

} // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // A view does not own its delegate; the parent given here deletes it.
    setItemDelegate(new ItemDelegate(itemHeight, this));
}

void ListBox::setTabStops(int dialogUnits)
{
    // The cast is unchecked and relies on the delegate set in the constructor still being in
    // place.
    static_cast<ItemDelegate*>(itemDelegate())->setTabStops(dialogUnits);
    // Items differ in width once tabs are expanded.
    setUniformItemSizes(false);
}

int ListBox::selectedRow() const
{
    // A view has no selection model until it is given a model.
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

template <typename Handle>
void ListBox::asUserInput(Handle&& handle)
{
    inUserInput_ = true;
    // Cleared for each event, so that an earlier change is not signalled again. Several changes
    // within one event give one signal.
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
