// tolvenaar-cli: the word lookup, the rhyme search and the translations of Tolvenaar on
// the command line.

#include "cli/cli.h"
#include "cli/standardstreams.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // Started without a standard input: there are no texts to read (and the descriptor
    // may soon be another file's).
    const bool hasInput = fcntl(STDIN_FILENO, F_GETFD) != -1;
    QCoreApplication app(argc, argv);
    // The window's name: the order of all words that a start of the window keeps, in the
    // user's cache folder, serves this program too, and the other way round.
    QCoreApplication::setApplicationName(u"tolvenaar"_s);
    // A reader that goes away (a pipe closed) makes a write fail, which the program reports,
    // rather than ending it unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    // The streams write straight to their files whenever they are flushed, which the
    // program does after each answer: a program that asks and waits gets the answer then,
    // and a write that fails is seen.
    cli::StandardOutput output(STDOUT_FILENO);
    cli::StandardOutput messages(STDERR_FILENO);
    output.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    messages.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&output);
    QTextStream err(&messages);
    cli::StandardInput in(STDIN_FILENO);
    in.open(QIODevice::ReadOnly);
    const int status =
        cli::run(QCoreApplication::arguments().mid(1), out, err, hasInput ? &in : nullptr);
    err.flush();
    return status;
}
