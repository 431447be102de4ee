#pragma once

#include "search/searcher.h"

#include <QObject>

#include <functional>

class QTimer;
class Selectors;

namespace toolkit {
class Announcer;
}

// How far the pronunciations of the open word list are (Searcher::soundProgress()), while
// they are worked out in the background: shown where the kinds of rhyme are chosen
// (Selectors::showSoundProgress), looked at every half second, and said once to a screen
// reader when they are all there. Nothing is shown without a pronouncer, nor when they are
// there by the first look (kept from an earlier start, they are read within it).
class SoundProgressWatch : public QObject
{
public:
    // `changed` runs at each look that found more pronunciations (what is painted from them
    // may change).
    SoundProgressWatch(QObject* parent, search::Searcher& searcher, Selectors& selectors,
                       toolkit::Announcer& announcer, std::function<void()> changed);

    // Starts looking: for after the pronunciations were asked for (Searcher::useSounds()).
    void start();
    // Looks at once, not waiting for the next look.
    void lookNow();

    static constexpr int kInterval = 500; // milliseconds between looks

private:
    void look();

    search::Searcher& searcher_;
    Selectors& selectors_;
    toolkit::Announcer& announcer_;
    std::function<void()> changed_;
    QTimer* timer_;
    bool shownOnTheWay_ = false; // the progress was shown: its end is said
    std::size_t done_ = 0;
};
