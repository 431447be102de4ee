/*
 * Keeps a window's size and maximised flag in QSettings: the writer stores them under three keys,
 * and the reader takes them back fitted to the limits its caller gives.
 */
#include "windowsize.h"

#include <QSettings>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

const QString kWidth = u"window/width"_s;
const QString kHeight = u"window/height"_s;
const QString kMaximised = u"window/maximised"_s;

} // namespace

WindowSize readWindowSize(const QSettings& settings, QSize smallest, QSize room)
{
    bool widthRead = false;
    bool heightRead = false;
    const int width = settings.value(kWidth).toInt(&widthRead);
    const int height = settings.value(kHeight).toInt(&heightRead);
    WindowSize kept{smallest, false};
    if (widthRead && heightRead)
        kept.size = QSize(width, height);
    // Never below the smallest; never beyond the screen, unless the screen is smaller still.
    if (room.isValid())
        kept.size = kept.size.boundedTo(room);
    // Comes last so that the smallest wins: 1000x900 kept, with a room of 700x500 and a smallest
    // of 800x600, becomes 700x500 and then 800x600.
    kept.size = kept.size.expandedTo(smallest);
    // A missing key reads as an empty text, so as not maximised.
    kept.maximised = settings.value(kMaximised).toString() == u"true"_s;
    return kept;
}

void writeWindowSize(QSettings& settings, const QWidget& window)
{
    const QSize size = window.isMaximized() || window.isFullScreen()
                           ? window.normalGeometry().size()
                           : window.size();
    // With no valid size the width and height kept earlier stay, though the flag is still written.
    if (size.isValid()) {
        settings.setValue(kWidth, size.width());
        settings.setValue(kHeight, size.height());
    }
    settings.setValue(kMaximised, window.isMaximized());
}

} // namespace toolkit
