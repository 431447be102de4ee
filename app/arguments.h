#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The window program's command line: `tolvenaar [MAP]`, `tolvenaar --eigen`,
// `tolvenaar --help`, `tolvenaar --version`. Read before any window exists, so that help
// and version need no display.
struct StartArguments
{
    // The folder to work in (the word list's); empty for the current one.
    QString folder;
    // Set when the program is to end at once with this status, printing `text` (to the
    // standard output for status 0, to the standard error otherwise).
    int exitStatus = -1;
    QString text;
};

// The user's own word list folder: $XDG_DATA_HOME/tolvenaar, or ~/.local/share/tolvenaar
// when XDG_DATA_HOME is not set (or not an absolute path).
QString ownWordListFolder(const QProcessEnvironment& environment);

// True when `folder` holds any of the word list's files (encoded or plain).
bool holdsAWordList(const QString& folder);

// Reads the arguments (without the program's name). With --eigen, the folder is the
// user's own word list folder when it holds any of the word list's files, and the current
// one otherwise (the menu entry starts the program in the bundled sample).
StartArguments readStartArguments(const QStringList& arguments,
                                  const QProcessEnvironment& environment);
