#include "backforward.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace toolkit {

BackForwardButtons::BackForwardButtons(QWidget* window) : QObject(window), window_(window)
{
    // The press goes to the widget under the mouse: only the application sees them all.
    qApp->installEventFilter(this);
}

bool BackForwardButtons::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton)
        return false;
    // The press steps; its release and double-click do nothing else either.
    if (type == QEvent::MouseButtonPress && button == Qt::BackButton)
        Q_EMIT back();
    else if (type == QEvent::MouseButtonPress)
        Q_EMIT forward();
    return true;
}

} // namespace toolkit
