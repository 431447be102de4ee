#include "itemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace toolkit {

int textMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (side_) {
        // Room for a side text of up to two digits after a blank.
        const QFontMetrics metrics(opt.font);
        const int column = metrics.horizontalAdvance(u' ') +
                           QFontMetrics(sideFont(opt.font)).horizontalAdvance(u"00"_s);
        // The text's width rounded up: it is elided to a whole number of pixels.
        const int text = qCeil(QFontMetricsF(opt.font).horizontalAdvance(opt.text));
        return {2 * textMargin(opt.widget) + text + column, height_};
    }
    if (!expandsTabs(opt))
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    return {2 * textMargin(opt.widget) + layOut(opt, nullptr, 0), height_};
}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // A list without the focus shows its selection as an inactive window does.
    if (opt.widget && !opt.widget->hasFocus())
        opt.state &= ~QStyle::State_Active;
    const QStyleOptionViewItem plain = opt;
    initStyleOption(&opt, index);
    if (const QString side = side_ ? side_(index) : QString(); !side.isEmpty()) {
        paintWithSideText(painter, opt, side);
        return;
    }
    if (!expandsTabs(opt)) {
        QStyledItemDelegate::paint(painter, plain, index);
        return;
    }
    // The ground, the selection and the focus as usual; the text in pieces.
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    opt.text = text;
    QPalette::ColorGroup group = QPalette::Disabled;
    if (opt.state & QStyle::State_Enabled)
        group = opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layOut(opt, painter, opt.rect.left() + textMargin(widget));
    painter->restore();
}

QFont ItemDelegate::sideFont(const QFont& font)
{
    // Four fifths of the items' size: small beside them, still read at a glance.
    QFont small = font;
    if (font.pixelSize() > 0)
        small.setPixelSize(std::max(1, (font.pixelSize() * 4 + 2) / 5));
    else
        small.setPointSizeF(font.pointSizeF() * 0.8);
    return small;
}

void ItemDelegate::paintWithSideText(QPainter* painter, QStyleOptionViewItem& opt,
                                     const QString& side) const
{
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = textMargin(widget);
    const QFont small = sideFont(opt.font);
    const QFontMetrics metrics(opt.font);
    const int sideWidth = QFontMetrics(small).horizontalAdvance(side);
    // At the right of what the list shows, also of an item wider than that (scrolled to
    // its end, the text stops before the column too).
    int right = opt.rect.right();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        right = std::min(right, view->viewport()->width() - 1);
    const int sideRight = right - margin;
    // The item as the style draws it, its text elided a blank before the side text's
    // column (which begins at sideRight + 1 - sideWidth): where it fits, exactly as without
    // a side text; an item as wide as its size hint, scrolled to its end, whole.
    const int textRoom =
        sideRight + 1 - sideWidth - metrics.horizontalAdvance(u' ') - (opt.rect.left() + margin);
    opt.text = metrics.elidedText(opt.text, opt.textElideMode, std::max(0, textRoom));
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QPalette::ColorGroup group = QPalette::Disabled;
    if (opt.state & QStyle::State_Enabled)
        group = opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    // On the text's baseline, the text standing centred in the item.
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
    painter->save();
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(small);
    painter->drawText(QPoint(sideRight + 1 - sideWidth, baseline), side);
    painter->restore();
}

bool ItemDelegate::expandsTabs(const QStyleOptionViewItem& opt) const
{
    return stop_ > 0 && opt.text.contains(u'\t');
}

int ItemDelegate::layOut(const QStyleOptionViewItem& opt, QPainter* painter, int left) const
{
    const QFontMetrics metrics(opt.font);
    int x = 0;
    const QStringList pieces = opt.text.split(u'\t');
    const qsizetype columns = std::min<qsizetype>(pieces.size(), 2);
    for (qsizetype i = 0; i < columns; ++i) {
        if (i > 0)
            x = (x / stop_ + 1) * stop_;
        const int width = metrics.horizontalAdvance(pieces[i]);
        if (painter) {
            painter->drawText(QRect(left + x, opt.rect.top(), width + 1, opt.rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
        }
        x += width;
        if (i == 0 && pieces.size() > 2 && painter)
            drawNote(opt, painter, left + x, left + stop_, pieces.mid(2).join(u' '));
    }
    return x;
}

void ItemDelegate::drawNote(const QStyleOptionViewItem& opt, QPainter* painter, int after,
                            int before, const QString& note) const
{
    const QFontMetrics metrics(opt.font);
    const QFont small = sideFont(opt.font);
    const int blank = metrics.horizontalAdvance(u' ');
    const int room = before - blank - (after + blank);
    const QString shown = QFontMetrics(small).elidedText(note, Qt::ElideRight, std::max(0, room));
    if (shown.isEmpty())
        return;
    const int baseline =
        opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->save();
    painter->setFont(small);
    painter->drawText(QPoint(after + blank, baseline), shown);
    painter->restore();
}

} // namespace toolkit
