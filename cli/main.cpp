// tolvenaar-cli: the word lookup, the rhyme search and the translations of Tolvenaar on
// the command line.

#include "cli/cli.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The window's name: the order of all words that a start of the window keeps, in the
    // user's cache folder, serves this program too, and the other way round.
    QCoreApplication::setApplicationName(u"tolvenaar"_s);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        in.close();
    const int status =
        cli::run(QCoreApplication::arguments().mid(1), out, err, in.isOpen() ? &in : nullptr);
    out.flush();
    err.flush();
    return status;
}
