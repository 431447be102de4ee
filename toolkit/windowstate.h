#pragma once

#include <QSize>

#include <memory>

class QSettings;
class QWidget;

namespace toolkit {

// The user's settings of the program, kept between runs in its file under the user's
// configuration folder ($XDG_CONFIG_HOME/tolvenaar/tolvenaar.conf), which QSettings replaces
// whole when it writes. Read when the environment names the folder, so that tests can point
// it elsewhere.
std::unique_ptr<QSettings> userSettings();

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
