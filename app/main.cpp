// Tolvenaar: a two-way word list between Dutch and Brammels, and a rhyme finder.

#include "app/arguments.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // The arguments come first: help and version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const StartArguments start =
        readStartArguments(arguments, QProcessEnvironment::systemEnvironment());
    if (start.exitStatus >= 0) {
        std::fputs(start.text.toLocal8Bit().constData(), start.exitStatus == 0 ? stdout : stderr);
        return start.exitStatus;
    }
    // The word list's folder: the one named, or the current one.
    const QDir folder(start.folder.isEmpty() ? QDir::currentPath() : start.folder);
    if (const QFileInfo info(folder.absolutePath()); !info.isDir() || !info.isExecutable()) {
        std::fprintf(stderr, "tolvenaar: de map kan niet worden geopend: %s\n",
                     start.folder.toLocal8Bit().constData());
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"tolvenaar"_s);
    return runTolvenaar(app, folder);
}
