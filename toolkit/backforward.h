#pragma once

#include <QObject>

class QWidget;

namespace toolkit {

// The mouse's back and forward buttons pressed anywhere in a window, its lists included
// (whose own handling would take the press as a click on an item).
class BackForwardButtons : public QObject
{
    Q_OBJECT

public:
    // Watches `window` for as long as it lives.
    explicit BackForwardButtons(QWidget* window);

Q_SIGNALS:
    void back();
    void forward();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace toolkit
