/*
 * Gives the windows derived from it their fixed size, white ground, placing on the screen and
 * closing by Escape. Derived windows lay out their controls through the helpers here, and a label
 * whose text changes later can be fitted again with fitWithinWindow.
 */
#include "secondarywindow.h"

#include "toolkit/controls.h"
#include "toolkit/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

SecondaryWindow::SecondaryWindow(const QString& caption, QSize clientSize, QWidget* parent)
    : QWidget(parent, toolkit::windowFlags())
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(toolkit::tahoma(11));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    // Closing hides the window; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::showInFront()
{
    // Shown first, because raising and activating act on a window that is visible.
    show();
    raise();
    activateWindow();
}

QLabel* SecondaryWindow::addLabel(const QString& name, const QString& text, QPoint place)
{
    QLabel* label = toolkit::makeLabel(this, name, text, place, toolkit::segoeUi(11));
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->setAutoFillBackground(true); // a white ground, also over the picture
    return label;
}

QPushButton* SecondaryWindow::addButton(const QString& name, const QString& caption, QRect place)
{
    return toolkit::makeButton(this, name, caption, caption, place);
}

void SecondaryWindow::fitWithinWindow(QLabel* label) const
{
    // The margin the window keeps on its left, kept on the right as well.
    constexpr int kMargin = 8;
    // In a window 297 wide, a label at x 20 has 297 − 8 − 20 = 269 pixels.
    const int room = width() - kMargin - label->x();
    // Wrapping goes off first, so that a label wrapped by an earlier call is measured on one line
    // again.
    label->setWordWrap(false);
    label->adjustSize();
    if (label->width() <= room)
        return;
    label->setWordWrap(true);
    label->resize(room, label->heightForWidth(room));
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    // Centred at the first show only: later shows leave the window where the user moved it.
    if (!centred_) {
        toolkit::centreOnScreen(this);
        centred_ = true;
    }
    QWidget::showEvent(event);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
