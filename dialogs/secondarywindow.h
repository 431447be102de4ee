#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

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
    // A label of the window's kind: Segoe UI 11 px, grey on a white ground.
    QLabel* addLabel(const QString& name, const QString& text, QPoint place);
    QPushButton* addButton(const QString& name, const QString& caption, QRect place);

    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};
