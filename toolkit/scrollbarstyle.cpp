#include "scrollbarstyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace toolkit {

ScrollBarStyle::ScrollBarStyle(QColor handle, QObject* parent) : handle_(handle)
{
    setParent(parent);
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The groove and the arrows as the style draws them, then the handle over it.
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    QRectF slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (slider.isEmpty())
        return;
    // One logical pixel of groove on each side along the bar, so that the handle stands in
    // it; darker while it is held or the pointer is on it.
    const bool vertical = bar->orientation == Qt::Vertical;
    slider.adjust(vertical ? 1 : 0, vertical ? 0 : 1, vertical ? -1 : 0, vertical ? 0 : -1);
    const bool active = (bar->activeSubControls & SC_ScrollBarSlider) &&
                        (bar->state & (State_Sunken | State_MouseOver));
    const QColor fill = active ? handle_.darker(120) : handle_;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(fill.darker(125), 0)); // a cosmetic pen: one device pixel
    painter->setBrush(fill);
    painter->drawRect(slider.adjusted(0, 0, -1.0 / painter->device()->devicePixelRatioF(),
                                      -1.0 / painter->device()->devicePixelRatioF()));
    painter->restore();
}

} // namespace toolkit
