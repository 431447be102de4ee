#include "secondarywindow.h"

#include <QGuiApplication>
#include <QScreen>

SecondaryWindow::SecondaryWindow(const QString& caption, QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    // Closing hides the window; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::showInFront()
{
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    if (!centred_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        centred_ = true;
    }
    QWidget::showEvent(event);
}
