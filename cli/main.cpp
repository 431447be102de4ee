// tolvenaar-cli: the word lookup, the rhyme search and the translations of Tolvenaar on
// the command line.

#include "cli/cli.h"
#include "cli/standardstreams.h"
#include "speech/espeakpronouncer.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool isOpen(int descriptor)
{
    return fcntl(descriptor, F_GETFD) != -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Started without a standard stream: its number is held by /dev/null, so that no file
    // the program opens (a word list's, the kept order being written) takes it and gets
    // the answers. Without standard input there are no texts to read; without standard
    // output every answer fails to be written, and says so.
    const bool hasInput = isOpen(STDIN_FILENO);
    const bool hasOutput = isOpen(STDOUT_FILENO);
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!isOpen(descriptor))
            ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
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
    cli::StandardOutput output(hasOutput ? STDOUT_FILENO : -1);
    cli::StandardOutput messages(STDERR_FILENO);
    output.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    messages.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&output);
    QTextStream err(&messages);
    cli::StandardInput in(STDIN_FILENO);
    in.open(QIODevice::ReadOnly);
    cli::Options options;
    // espeak-ng's Dutch voice, started only for a question that may need it; none where
    // its data is missing (the spelling stands in for the pronunciations then).
    options.pronouncer = []() -> std::shared_ptr<search::Pronouncer> {
        auto espeak = std::make_shared<speech::EspeakPronouncer>();
        if (!espeak->available())
            return nullptr;
        return espeak;
    };
    options.errIsTerminal = isatty(STDERR_FILENO) == 1;
    const int status =
        cli::run(QCoreApplication::arguments().mid(1), out, err, hasInput ? &in : nullptr, options);
    err.flush();
    return status;
}
