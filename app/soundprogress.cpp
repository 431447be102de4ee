/*
 * Polls the searcher on a timer while pronunciations are worked out. start() resets the state;
 * look() hands each result to the selectors, runs changed_ when there is news, and stops the timer
 * itself once nothing is on the way, whether or not the pronunciations came.
 */
#include "soundprogress.h"

#include "app/selectors.h"
#include "present/rhymeinfo.h"
#include "toolkit/accessibility.h"
#include "toolkit/messages.h"

#include <QTimer>

SoundProgressWatch::SoundProgressWatch(QObject* parent, search::Searcher& searcher,
                                       Selectors& selectors, toolkit::Announcer& announcer,
                                       std::function<void()> changed)
    : QObject(parent), searcher_(searcher), selectors_(selectors), announcer_(announcer),
      changed_(std::move(changed)), timer_(new QTimer(this))
{
    timer_->setInterval(kInterval);
    connect(timer_, &QTimer::timeout, this, toolkit::guarded([this] { look(); }));
}

void SoundProgressWatch::start()
{
    // Kept from an earlier start, they are read in a moment: the first look comes after it,
    // so that nothing is shown, nor said, for them.
    shownOnTheWay_ = false;
    done_ = 0;
    selectors_.showSoundProgress({});
    timer_->start();
}

void SoundProgressWatch::lookNow()
{
    look();
}

void SoundProgressWatch::look()
{
    const search::Searcher::SoundProgress progress = searcher_.soundProgress();
    selectors_.showSoundProgress(progress);
    // A look that finds them ready runs changed_ even when the count did not move since the look
    // before.
    if (progress.done != done_ || progress.ready) {
        done_ = progress.done;
        if (changed_)
            changed_();
    }
    if (present::soundsOnTheWay(progress)) {
        shownOnTheWay_ = true;
        return;
    }
    timer_->stop();
    if (progress.ready && shownOnTheWay_)
        announcer_.announce(present::soundsReadyMessage());
    // Cleared so that a later lookNow() does not announce the same end again.
    shownOnTheWay_ = false;
}
