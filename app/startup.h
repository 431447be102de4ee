#pragma once

#include "search/pronouncer.h"

#include <QDir>

#include <memory>

class QApplication;
class TForm1;
class TForm2;
class TForm4;

// The program's windows, created in the order of start-up: the main window first, then the
// info and help windows, hidden. The main window owns the other two.
struct Windows
{
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm4* form4 = nullptr;
};

// Sets the application title and creates the windows, the main one on the word list in
// `folder`, its Dutch words' pronunciations worked out by `pronouncer` (none without one).
Windows createWindows(const QDir& folder = QDir::current(),
                      std::shared_ptr<search::Pronouncer> pronouncer = nullptr);

// Shows the main window as start-up does: runs its show handler first (conversion and
// loading of its word list), then centres the window on the screen and
// shows it. When a data file is missing, the handler has shown its message and the window
// is not shown: returns false.
bool showMainWindow(TForm1& form);

// The pronouncer of the program's Dutch words: espeak-ng's Dutch voice, or none where it
// cannot start.
std::shared_ptr<search::Pronouncer> dutchPronouncer();

// Runs the program in `app`: creates the windows, shows the main window (which converts
// and loads the word list of `folder`, and has the pronunciations of its Dutch words worked
// out by the speech engine) and runs the message loop until the main window closes.
// Returns the exit status: 0, or 1 when a data file was missing.
int runTolvenaar(QApplication& app, const QDir& folder = QDir::current());
