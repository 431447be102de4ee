/*
 * Builds the context menu anew for each request: the ListMenuState decides what is present,
 * enabled or checked, and the ListMenuCommands are what the items run. popUpListMenu() returns
 * while the menu is still open, so the items must not refer to the caller's state or commands. The
 * shortcut functions give the key sequences whose text some of the items show.
 */
#include "listmenu.h"

#include "present/syllables.h"
#include "search/choices.h"
#include "toolkit/messages.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// How a menu shows a shortcut after its item's text.
QString shownShortcut(const QKeySequence& shortcut)
{
    return shortcut.toString(QKeySequence::PortableText);
}

} // namespace

QKeySequence syllablesShortcut(int choice)
{
    // Qt's digit keys follow one another, so choice 3 gives Qt::Key_3; this holds for 0 to 9 only.
    return QKeySequence(Qt::CTRL | (Qt::Key_0 + choice));
}

QKeySequence withoutPlacesShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QKeySequence spellingDictionaryShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
}

void popUpListMenu(QWidget* window, QPoint globalPos, const ListMenuState& state,
                   const ListMenuCommands& commands)
{
    auto* menu = new QMenu(window);
    // The parent alone would keep a closed menu until the window goes, one more for each request.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(window->font()); // a popup takes no font from its parent
    menu->setObjectName(u"listMenu"_s);
    // What follows the tab in `text` is only shown: no shortcut is set on the action, so the menu
    // does not make the key work.
    const auto add = [](QMenu* in, const QString& text, bool enabled,
                        const std::function<void()>& command) {
        QAction* item = in->addAction(text);
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, in, toolkit::guarded(command));
        return item;
    };
    add(menu, u"&Kopiëren\tCtrl+C"_s, state.onEntry, commands.copy);
    add(menu, u"&Alles kopiëren\tCtrl+Shift+C"_s, state.hasWords, commands.copyAll);
    add(menu, u"&Rijmwoorden\tCtrl+R"_s, state.onEntry, commands.rhymes);
    // Left out where the list's entries cannot be looked up at all; otherwise canLookUp only
    // enables or greys it.
    if (state.offersLookUp)
        add(menu, u"&Opzoeken\tEnter"_s, state.canLookUp, commands.lookUp);
    add(menu, u"Woord &toevoegen…\tCtrl+N"_s, true, commands.addWord);
    add(menu, u"Tekst &nakijken…\tCtrl+T"_s, true, commands.checkText);
    add(menu, u"&Spellingwoordenboek maken…\t"_s + shownShortcut(spellingDictionaryShortcut()),
        true, commands.spellingDictionary);
    menu->addSeparator();

    // The rhyme lists narrowed: one choice of syllables, checked, and the place names.
    QMenu* syllables = menu->addMenu(u"Letter&grepen"_s);
    syllables->setFont(window->font());
    syllables->setObjectName(u"syllablesMenu"_s);
    // An action group is exclusive by default: checking one choice unchecks the others.
    auto* choices = new QActionGroup(syllables);
    for (int choice = search::RhymeNarrowing::kAny; choice <= search::RhymeNarrowing::kSixOrMore;
         ++choice) {
        // The command and the choice are captured by value, since the item is triggered after this
        // function has returned.
        QAction* item = add(syllables,
                            u"&"_s + present::syllablesChoiceItem(choice) + u"\t"_s +
                                shownShortcut(syllablesShortcut(choice)),
                            true, [command = commands.syllables, choice] { command(choice); });
        item->setCheckable(true);
        // Checking an item from code emits toggled, not triggered, so filling the menu runs no
        // command.
        item->setChecked(choice == state.syllables);
        choices->addAction(item);
    }
    QAction* places = add(menu, u"&Zonder plaatsnamen\t"_s + shownShortcut(withoutPlacesShortcut()),
                          true, commands.withoutPlaces);
    places->setCheckable(true);
    places->setChecked(state.withoutPlaces);
    menu->addSeparator();

    add(menu, u"&Vorige zoekopdracht\tAlt+Links"_s, state.canGoBack, commands.back);
    add(menu, u"Vo&lgende zoekopdracht\tAlt+Rechts"_s, state.canGoForward, commands.forward);
    menu->addSeparator();

    add(menu, u"Naar het &woordveld\tCtrl+L"_s, true, commands.wordField);
    add(menu, u"Afsl&uiten\tCtrl+Q"_s, true, commands.quit);
    // Unlike exec(), popup() returns at once; the user's choice arrives later through triggered.
    menu->popup(globalPos);
}
