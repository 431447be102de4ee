#pragma once

#include <QAction>
#include <QMenu>
#include <QStringView>

// The item of `menu` whose text (with its shortcut after a tab) begins with `text`, or none.
inline QAction* menuItem(const QMenu* menu, QStringView text)
{
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(text))
            return action;
    }
    return nullptr;
}
