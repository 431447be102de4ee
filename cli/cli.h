#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

namespace search {
class Pronouncer;
}

// The command-line front end: the window's lookups without the window, over the same core.
namespace cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFindings = 1;     // controleer found something to report
inline constexpr int kUnknownWords = 1; // nakijken found a word the list does not know
inline constexpr int kUsage = 2;
inline constexpr int kMissingData = 3;
inline constexpr int kDataError = 4;

// What a run uses beside its arguments and streams: the program gives its own (main.cpp),
// tests theirs.
struct Options
{
    // Makes what works out how Dutch words sound (espeak-ng's Dutch voice), called when a
    // question may need it. Without one, or when it makes none, the syllables and rhyme
    // endings of Dutch words follow their spelling, and the rhymes by sound in Dutch have
    // no pronunciations to compare.
    std::function<std::shared_ptr<search::Pronouncer>()> pronouncer;
    // Standard error is a terminal: a progress line is written over in place.
    bool errIsTerminal = false;
};

// Runs one invocation (`arguments` without the program's name), writing the answer to
// `out` and messages to `err`; returns the exit status. A TEXT, EINDE or WOORD of "-" reads
// the texts from `in` (standard input), one a line; without `in` there are none.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err, QIODevice* in = nullptr,
        const Options& options = {});

} // namespace cli
