/*
 * Turns the command line into a StartArguments: either a folder to work in, or a text and a status
 * to end with at once. readStartArguments() tries the fixed options first and a folder last, and
 * what it rejects goes through usageError() or endWith(). The disk is only asked whether a folder
 * exists or holds a word list.
 */
#include "arguments.h"

#include "lexicon/files.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString kHelpText =
    u"Tolvenaar: woordenlijst Nederlands–Brammels en rijmzoeker.\n"
    "\n"
    "Gebruik:\n"
    "  tolvenaar [MAP]\n"
    "  tolvenaar --eigen\n"
    "  tolvenaar --help | --version\n"
    "\n"
    "  MAP        De map met de bestanden van de woordenlijst (standaard: de huidige).\n"
    "  --eigen    Uw eigen woordenlijst, in ~/.local/share/tolvenaar (of\n"
    "             $XDG_DATA_HOME/tolvenaar), als daar een staat; anders die in de\n"
    "             huidige map. Zo start het menu het programma.\n"
    "  --help     Deze uitleg.\n"
    "  --version  Het versienummer.\n"_s;

StartArguments endWith(int status, const QString& text)
{
    StartArguments result;
    result.exitStatus = status;
    result.text = text;
    return result;
}

StartArguments usageError(const QString& problem)
{
    return endWith(2, u"tolvenaar: "_s + problem + u"\n\n"_s + kHelpText);
}

} // namespace

bool holdsAWordList(const QString& folder)
{
    return lexicon::files::wordListFileIn(QDir(folder)).has_value();
}

QString ownWordListFolder(const QProcessEnvironment& environment)
{
    QString data = environment.value(u"XDG_DATA_HOME"_s);
    // A relative path would depend on where the program is started. With XDG_DATA_HOME=data and
    // HOME=/home/u the result is /home/u/.local/share/tolvenaar.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = environment.value(u"HOME"_s) + u"/.local/share"_s;
    return QDir::cleanPath(data + u"/tolvenaar"_s);
}

StartArguments readStartArguments(const QStringList& arguments,
                                  const QProcessEnvironment& environment)
{
    // Only when it stands alone: --help with a second argument falls through to the count below
    // and is a usage error.
    if (arguments == QStringList{u"--help"_s})
        return endWith(0, kHelpText);
    if (arguments == QStringList{u"--version"_s})
        return endWith(0, u"tolvenaar "_s + QStringLiteral(TOLVENAAR_VERSION) + u'\n');
    if (arguments.size() > 1)
        return usageError(u"te veel argumenten"_s);

    StartArguments result;
    if (arguments.isEmpty())
        return result;
    if (arguments.front() == u"--eigen"_s) {
        const QString own = ownWordListFolder(environment);
        // Without an own list the folder stays empty, which main() takes as the current one.
        if (holdsAWordList(own))
            result.folder = own;
        return result;
    }
    // Tested before the folder, so a folder named -x has to be given as ./-x.
    if (arguments.front().startsWith(u'-'))
        return usageError(u"onbekende optie: "_s + arguments.front());
    if (!QFileInfo(arguments.front()).isDir())
        return endWith(2, u"tolvenaar: de map bestaat niet: "_s + arguments.front() + u'\n');
    result.folder = arguments.front();
    return result;
}
