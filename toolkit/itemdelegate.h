#pragma once

#include <QStyledItemDelegate>

namespace toolkit {

// The room between an item's edge and its text, as the style leaves it.
int textMargin(const QWidget* widget);

// The items of a ListBox: all of one height, the selection in the inactive colour while
// the list has no focus; with a tab stop, a tab in an item's text jumps to the next stop.
class ItemDelegate : public QStyledItemDelegate
{
public:
    ItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    // The distance between tab stops in pixels; 0 for none.
    void setTabStop(int pixels) { stop_ = pixels; }
    int tabStop() const { return stop_; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool expandsTabs(const QStyleOptionViewItem& opt) const;
    // Draws the text's pieces from `left`, each tab jumping to the next stop (when painter
    // is given); returns the width taken.
    int layOut(const QStyleOptionViewItem& opt, QPainter* painter, int left) const;

    int height_;
    int stop_ = 0;
};

} // namespace toolkit
