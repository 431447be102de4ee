#pragma once

#include <QColor>
#include <QFont>

class QAbstractScrollArea;
class QWidget;

// The fonts and colours of the program's windows.
namespace toolkit {

// Segoe UI at `pixels` high, or a similar sans-serif face where it is not installed
// (Liberation Sans, Noto Sans, DejaVu Sans).
QFont segoeUi(int pixels, bool bold = false);

// Tahoma at `pixels` high, or a similar sans-serif face: the windows' base font.
QFont tahoma(int pixels);

// A fixed-pitch face at `pixels` high.
QFont fixedPitch(int pixels);

// The grey of captions and list texts.
inline QColor grayText()
{
    return QColor(0x6D, 0x6D, 0x6D);
}

// The ground of the main window.
inline QColor cream()
{
    return QColor(255, 251, 240);
}

// The ground of the panels, and of what stands on them without a ground of its own.
inline QColor panelGrey()
{
    return QColor(248, 248, 248);
}

// Paints `widget`'s whole background in `ground` (a plain widget leaves it to its parent).
void fillGround(QWidget* widget, QColor ground);

// The grey of a scroll bar's handle, and of the groove it runs in: both to be seen on a
// white list.
inline QColor scrollHandleGrey()
{
    return QColor(0xB0, 0xB0, 0xB0);
}
inline QColor scrollGrooveGrey()
{
    return QColor(0xEC, 0xEC, 0xEC);
}

// Gives `area`'s scroll bars a grey handle in a light grey groove (the style's own shape
// and size, which follow the scale), so that they show on a white list.
void greyScrollBars(QAbstractScrollArea* area);

// White ground and grey text in Segoe UI, as the lists, selectors and entry fields have.
void whiteWithGreyText(QWidget* widget);

} // namespace toolkit
