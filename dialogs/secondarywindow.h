#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The look the info and help windows share: a fixed client area, a title bar with the
// window menu and the close box only, a white ground, centred on the screen when shown.
// Escape closes the window, as its "Ok" does.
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
    // Gives `label` the size of its text, wrapped at the window's right margin when it is
    // wider than the room left there.
    void fitWithinWindow(QLabel* label) const;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};
