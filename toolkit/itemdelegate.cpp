#include "itemdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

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

bool ItemDelegate::expandsTabs(const QStyleOptionViewItem& opt) const
{
    return stop_ > 0 && opt.text.contains(u'\t');
}

int ItemDelegate::layOut(const QStyleOptionViewItem& opt, QPainter* painter, int left) const
{
    const QFontMetrics metrics(opt.font);
    int x = 0;
    const QStringList pieces = opt.text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = (x / stop_ + 1) * stop_;
        const int width = metrics.horizontalAdvance(pieces[i]);
        if (painter) {
            painter->drawText(QRect(left + x, opt.rect.top(), width + 1, opt.rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
        }
        x += width;
    }
    return x;
}

} // namespace toolkit
