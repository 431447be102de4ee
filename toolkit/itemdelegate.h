#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace toolkit {

// The room between an item's edge and its text, as the style leaves it.
int textMargin(const QWidget* widget);

// The items of a ListBox: all of one height, the selection in the inactive colour while
// the list has no focus; with a tab stop, a tab in an item's text jumps to the next stop,
// and a text after a second tab is a note to the first piece, drawn small after it (cut
// short before the first stop);
// with a side text, an item may show a short text of its own at its right end.
class ItemDelegate : public QStyledItemDelegate
{
public:
    ItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    // The distance between tab stops in pixels; 0 for none.
    void setTabStop(int pixels) { stop_ = pixels; }
    int tabStop() const { return stop_; }

    // What an item shows at its right end, small and right-aligned, in a column of its own
    // (its text ends before it); nothing where it gives an empty text. Asked only for the
    // items painted.
    using SideText = std::function<QString(const QModelIndex&)>;
    void setSideText(SideText side) { side_ = std::move(side); }
    // The font of the side texts for items in `font`.
    static QFont sideFont(const QFont& font);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool expandsTabs(const QStyleOptionViewItem& opt) const;
    // Draws the text's pieces from `left`, each tab jumping to the next stop (when painter
    // is given); returns the width taken.
    int layOut(const QStyleOptionViewItem& opt, QPainter* painter, int left) const;
    // Draws `note` small, a blank after `after`, elided a blank before `before`.
    void drawNote(const QStyleOptionViewItem& opt, QPainter* painter, int after, int before,
                  const QString& note) const;
    // Paints an item with a side text: the ground, the text up to the side text's column
    // (elided there), the side text.
    void paintWithSideText(QPainter* painter, QStyleOptionViewItem& opt, const QString& side) const;

    int height_;
    int stop_ = 0;
    SideText side_;
};

} // namespace toolkit
