#pragma once

#include <QSize>

class QSettings;
class QWidget;

namespace toolkit {

// A window's size as kept: the size it had when not maximised, and whether it was.
struct WindowSize
{
    QSize size;
    bool maximised = false;
};

// The kept size of the window, within `smallest` and the `room` of the screen; `smallest`
// when none was kept or it cannot be read.
WindowSize readWindowSize(const QSettings& settings, QSize smallest, QSize room);
void writeWindowSize(QSettings& settings, const QWidget& window);

} // namespace toolkit
