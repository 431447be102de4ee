// Tolvenaar: a two-way word list between Dutch and Brammels, and a rhyme finder.

#include "app/startup.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"tolvenaar"_s);
    return runTolvenaar(app);
}
