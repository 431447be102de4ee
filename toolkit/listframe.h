#pragma once

class QWidget;

namespace toolkit {

// The width of that frame in pixels.
inline constexpr int kListFrameWidth = 2;

// A list's frame of two rings of one pixel over `widget`'s edge: a grey line around the
// white ground, or the highlight colour, full and faded, while it has the focus. Drawn as
// filled rectangles rather than lines, so that no edge falls off the widget at a
// fractional scale. Call it after the widget has painted itself.
void paintListFrame(QWidget& widget);

} // namespace toolkit
