/*
 * Builds the program's fonts and recolours its widgets through their palettes. The public font
 * functions share one helper that takes a list of faces in order of preference, and each palette
 * change starts from the widget's present palette so that the other roles stay as they are.
 */
#include "look.h"

#include "scrollbarstyle.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

// Qt tries the families in order; the hint guides its choice when none of them is installed.
QFont font(const QStringList& families, QFont::StyleHint hint, int pixels)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(hint);
    f.setPixelSize(pixels);
    return f;
}

} // namespace

QFont segoeUi(int pixels, bool bold)
{
    QFont f = font({u"Segoe UI"_s, u"Liberation Sans"_s, u"Noto Sans"_s, u"DejaVu Sans"_s},
                   QFont::SansSerif, pixels);
    f.setBold(bold);
    return f;
}

QFont tahoma(int pixels)
{
    return font({u"Tahoma"_s, u"Liberation Sans"_s, u"Noto Sans"_s, u"DejaVu Sans"_s},
                QFont::SansSerif, pixels);
}

QFont fixedPitch(int pixels)
{
    QFont f = font({u"Consolas"_s, u"DejaVu Sans Mono"_s, u"Noto Sans Mono"_s, u"monospace"_s},
                   QFont::Monospace, pixels);
    f.setFixedPitch(true);
    return f;
}

void fillGround(QWidget* widget, QColor ground)
{
    // The Window colour set below is painted by the widget itself only with this switched on.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ground);
    widget->setPalette(p);
}

void greyScrollBars(QAbstractScrollArea* area)
{
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        // The style paints the groove and the arrows in shades of the button colour; the
        // handle is the program's own.
        QPalette p = bar->palette();
        p.setColor(QPalette::Button, scrollGrooveGrey());
        bar->setPalette(p);
        // A widget does not take ownership of the style it is given, so `area` is made the parent
        // of both.
        bar->setStyle(new ScrollBarStyle(scrollHandleGrey(), area)); // gone with the list
    }
}

void whiteWithGreyText(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, grayText());
    p.setColor(QPalette::ButtonText, grayText());
    widget->setPalette(p);
    widget->setFont(segoeUi(12));
}

} // namespace toolkit
