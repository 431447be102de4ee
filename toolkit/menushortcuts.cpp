/*
 * Watches the events of the whole application for keys that match a registered action. A key
 * reaches a widget first as ShortcutOverride and then as KeyPress: the filter accepts the first
 * and triggers the action on the second, so an action runs once for each press. Actions and
 * windows are held weakly, and destroyed ones simply stop matching.
 */
#include "menushortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace toolkit {

MenuShortcuts::MenuShortcuts(QObject* parent) : QObject(parent)
{
    // The QApplication must exist by now; a filter on it sees events before the objects they are
    // sent to.
    qApp->installEventFilter(this);
}

MenuShortcuts::~MenuShortcuts()
{
    qApp->removeEventFilter(this);
}

void MenuShortcuts::addAction(QAction* action)
{
    actions_.append(action);
}

void MenuShortcuts::addWindow(QWidget* window)
{
    windows_.append(window);
}

QAction* MenuShortcuts::actionFor(const QKeyEvent& event) const
{
    // Keypad keys carry an extra modifier; without it, Ctrl with the keypad's plus equals a plain
    // Ctrl++ shortcut.
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier,
                                  static_cast<Qt::Key>(event.key()));
    for (const QPointer<QAction>& action : actions_) {
        if (!action || !action->isEnabled())
            continue;
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // Only shortcuts of a single key combination can match. Where two actions share one,
            // the enabled action added first wins.
            if (shortcut.count() == 1 && shortcut[0] == pressed)
                return action;
        }
    }
    return nullptr;
}

bool MenuShortcuts::isProgramWindow(const QWidget* window) const
{
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit claims its own shortcuts through ShortcutOverride; claiming the key here
    // first keeps it from doing so, and the key press that follows runs the item.
    const bool override = event->type() == QEvent::ShortcutOverride;
    // Key events also pass through window objects that are not widgets; the test skips those and
    // makes the cast below valid.
    if ((override || event->type() == QEvent::KeyPress) && watched->isWidgetType()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (QAction* action = actionFor(key); action && isProgramWindow(window)) {
            if (override) {
                event->accept();
                return true;
            }
            action->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
