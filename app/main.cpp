// Tolvenaar: a two-way word list between Dutch and Brammels, and a rhyme finder.
//
// For now the program opens the word list of the folder it runs in and reports what it
// loaded; the main window takes its place once it exists.

#include "lexicon/error.h"
#include "lexicon/loading.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u" Tolvenaar"_s);

    QTextStream out(stdout);
    QTextStream err(stderr);
    lexicon::Lexicon lexicon;
    try {
        if (!lexicon::openLexicon(lexicon, QDir::current(),
                                  [&](const QString& message) { err << message << Qt::endl; })) {
            return 1;
        }
    } catch (const lexicon::Error& e) {
        err << e.text() << Qt::endl;
        return 1;
    }

    out << "Woordenboek: " << lexicon.index2() << " woorden\n"
        << "Plaatsnamen: " << lexicon.index4() << " namen\n"
        << "Rijmgroepen: " << lexicon.aantalgroepen() << " groepen\n";
    return 0;
}
