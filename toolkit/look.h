#pragma once

#include <QColor>
#include <QFont>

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

} // namespace toolkit
