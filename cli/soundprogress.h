#pragma once

#include "search/searcher.h"

#include <QTextStream>

#include <cstddef>
#include <mutex>

namespace cli {

// What a run that waits for every Dutch word's pronunciation (Searcher::waitForSounds)
// tells on standard error meanwhile: "tolvenaar-cli: uitspraak uitwerken: 12000 van 65000
// woorden". On a terminal one line, written over in place as the work goes on and ended
// when it is done; elsewhere (a file, a pipe, another program) a line of its own at the
// start, at each further tenth of the words and at the end, so that a log stays short.
// Nothing when all was there from the start (kept by an earlier run).
class SoundProgressLine
{
public:
    SoundProgressLine(QTextStream& err, bool terminal) : err_(err), terminal_(terminal) {}

    // What is done now; may be called from any thread.
    void show(const search::Searcher::SoundProgress& progress);
    // Ends the line on a terminal, when one was written and not ended yet.
    void end();

private:
    static constexpr int kSteps = 10;           // the lines elsewhere: a tenth of the words each
    static constexpr int kTerminalSteps = 1000; // how finely a terminal's line follows

    QTextStream& err_;
    const bool terminal_;
    std::mutex writing_;
    bool shown_ = false;       // a line was written
    bool open_ = false;        // the terminal's line waits for its end
    std::size_t lastStep_ = 0; // the step of the last line written
};

} // namespace cli
