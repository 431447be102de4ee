#pragma once

#include <QWidget>

// The look the info and help windows share: a fixed client area, a title bar with the
// window menu and the close box only, a white ground, centred on the screen when shown.
class SecondaryWindow : public QWidget
{
    Q_OBJECT

public:
    SecondaryWindow(const QString& caption, QSize clientSize, QWidget* parent);

    // Shows the window without blocking and brings it to the front.
    void showInFront();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};
