#include "listmenu.h"

#include "toolkit/messages.h"

#include <QMenu>
#include <QWidget>

using namespace Qt::StringLiterals;

void popUpListMenu(QWidget* window, QPoint globalPos, const ListMenuState& state,
                   const ListMenuCommands& commands)
{
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(window->font()); // a popup takes no font from its parent
    menu->setObjectName(u"listMenu"_s);
    const auto add = [menu](const QString& text, bool enabled,
                            const std::function<void()>& command) {
        QAction* item = menu->addAction(text);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu, toolkit::guarded(command));
    };
    add(u"&Kopiëren\tCtrl+C"_s, state.onEntry, commands.copy);
    add(u"&Rijmwoorden\tCtrl+R"_s, state.onEntry, commands.rhymes);
    if (state.offersLookUp)
        add(u"&Opzoeken\tEnter"_s, state.canLookUp, commands.lookUp);
    add(u"Woord &toevoegen…\tCtrl+N"_s, true, commands.addWord);
    menu->addSeparator();
    add(u"&Vorige zoekopdracht\tAlt+Links"_s, state.canGoBack, commands.back);
    add(u"Vo&lgende zoekopdracht\tAlt+Rechts"_s, state.canGoForward, commands.forward);
    menu->popup(globalPos);
}
