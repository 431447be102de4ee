#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <optional>

// What a widget shows, read from its pixels: for tests that check what the user sees.
namespace testsupport {

// The widget as it is drawn, in logical pixels (a scaled screen's picture is scaled back,
// smoothly, so that places can be given as the widget's own coordinates).
inline QImage picture(QWidget* widget)
{
    QImage image = widget->grab().toImage();
    if (image.size() != widget->size())
        image = image.scaled(widget->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The smallest rectangle holding every pixel in `area` darker than `threshold` (grey
// value), or nothing when there is none.
inline std::optional<QRect> inkBounds(const QImage& image, QRect area, int threshold = 200)
{
    area &= image.rect();
    std::optional<QRect> bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < threshold)
                bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// True when the two colours differ by at most `tolerance` in each channel: a style may
// shade a ground a little.
inline bool looksLike(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace testsupport
