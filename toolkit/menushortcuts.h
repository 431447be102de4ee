#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace toolkit {

// The shortcuts of a window's menu items, hidden ones included, as the program expects
// them: a shortcut runs its item whichever control has the focus, before that control
// sees the key (a line edit does not get to copy on Ctrl+C), and also while another window
// of the program is active. The key then goes no further. Message boxes are left alone.
class MenuShortcuts : public QObject
{
    Q_OBJECT

public:
    explicit MenuShortcuts(QObject* parent = nullptr);
    ~MenuShortcuts() override;

    // Shortcuts of `action` run it when the key goes to one of the windows added.
    void addAction(QAction* action);
    void addWindow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionFor(const QKeyEvent& event) const;
    bool isProgramWindow(const QWidget* window) const;

    QList<QPointer<QAction>> actions_;
    QList<QPointer<QWidget>> windows_;
};

} // namespace toolkit
