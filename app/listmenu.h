#pragma once

#include <QKeySequence>
#include <QPoint>

#include <functional>

class QWidget;

// The context menu of the main window's lists (the right mouse button, the Menu key,
// Shift+F10): what applies to the entry chosen, each item with its access letter and its
// shortcut after a tab, as menus show them, and the whole list copied; then a word added, a text
// checked and the spelling dictionary made; after a separator what narrows the rhyme lists (the
// syllables, a choice of seven, and the place names left out); after another the history's steps;
// after a last one the way back to the word field and the end of the program.
struct ListMenuState
{
    bool onEntry = false;       // an entry is chosen that can be copied and rhymed on
    bool hasWords = false;      // the list holds a word to copy
    bool offersLookUp = false;  // the list's entries can be looked up (translations, near words)
    bool canLookUp = false;     // ... and the chosen one can
    int syllables = 0;          // the syllables chosen for rhyme lists (RhymeNarrowing's)
    bool withoutPlaces = false; // "Zonder plaatsnamen" is on
    bool canGoBack = false;     // the history has a search before the one on screen
    bool canGoForward = false;  // and one after it
};

// What the items do; each runs guarded, as a handler does.
struct ListMenuCommands
{
    std::function<void()> copy;
    std::function<void()> copyAll;
    std::function<void()> rhymes;
    std::function<void()> lookUp;
    std::function<void()> addWord;
    std::function<void()> checkText;
    std::function<void()> spellingDictionary;
    std::function<void(int)> syllables; // a choice of RhymeNarrowing's syllables
    std::function<void()> withoutPlaces;
    std::function<void()> back;
    std::function<void()> forward;
    std::function<void()> wordField;
    std::function<void()> quit;
};

// The shortcut of a choice of syllables (RhymeNarrowing's: kAny, 1 to 5, kSixOrMore):
// Ctrl+0 for all, Ctrl+1 to Ctrl+6.
QKeySequence syllablesShortcut(int choice);
// The shortcut of "Zonder plaatsnamen": Ctrl+P.
QKeySequence withoutPlacesShortcut();
// The shortcut of "Spellingwoordenboek maken…": Ctrl+Shift+W.
QKeySequence spellingDictionaryShortcut();

// Pops the menu up at `globalPos` over `window` (in its font); it deletes itself once
// closed.
void popUpListMenu(QWidget* window, QPoint globalPos, const ListMenuState& state,
                   const ListMenuCommands& commands);
