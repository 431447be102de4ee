#include "soundprogress.h"

#include <algorithm>

namespace cli {

void SoundProgressLine::show(const search::Searcher::SoundProgress& progress)
{
    const std::lock_guard lock(writing_);
    // Nothing to work out (all kept): nothing to say.
    if (!shown_ && progress.done >= progress.total)
        return;
    const std::size_t steps = terminal_ ? kTerminalSteps : kSteps;
    const std::size_t step = progress.total == 0
                                 ? steps
                                 : std::min(progress.done, progress.total) * steps / progress.total;
    // The first, every step further on, and the last once.
    if (shown_ && step <= lastStep_)
        return;
    shown_ = true;
    lastStep_ = step;
    if (terminal_)
        err_ << '\r';
    err_ << "tolvenaar-cli: uitspraak uitwerken: " << progress.done << " van " << progress.total
         << " woorden";
    if (terminal_)
        open_ = true;
    else
        err_ << '\n';
    err_.flush();
}

void SoundProgressLine::end()
{
    const std::lock_guard lock(writing_);
    if (!open_)
        return;
    open_ = false;
    err_ << '\n';
    err_.flush();
}

} // namespace cli
