/*
 * Paints a two-pixel frame over a widget's edge, its colours chosen by whether the widget has the
 * focus.
 */
#include "listframe.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {

void paintListFrame(QWidget& widget)
{
    QPainter painter(&widget);
    const QColor ground = widget.palette().color(QPalette::Base);
    const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
    QColor faded = highlight;
    faded.setAlphaF(0.4f);
    const QColor rings[kListFrameWidth] = {widget.hasFocus() ? highlight : QColor(0xA0, 0xA0, 0xA0),
                                           widget.hasFocus() ? faded : ground};
    QRect ring = widget.rect();
    for (const QColor& colour : rings) {
        // The ground goes under each colour, so the translucent one blends with it and not with
        // what the widget painted there.
        for (const QColor& layer : {ground, colour}) {
            painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), layer);
            painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), layer);
            // The sides leave out the corners, which the top and bottom strips cover: painted
            // twice, a 0.4 layer would come out as 0.64.
            painter.fillRect(QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), layer);
            painter.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 2), layer);
        }
        ring.adjust(1, 1, -1, -1);
    }
}

} // namespace toolkit
