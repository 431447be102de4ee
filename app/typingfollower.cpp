/*
 * Two single-shot timers turn a burst of edits into one shown search, then one settled search: the
 * first timeout shows it and starts the second, whose timeout settles it.
 */
#include "typingfollower.h"

#include "toolkit/messages.h"

#include <QTimer>

TypingFollower::TypingFollower(QObject* parent, Commands commands)
    : QObject(parent), commands_(std::move(commands)), soon_(new QTimer(this)),
      pause_(new QTimer(this))
{
    soon_->setSingleShot(true);
    soon_->setInterval(0);
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(soon_, &QTimer::timeout, this, toolkit::guarded([this] {
                show();
                pause_->start();
            }));
    connect(pause_, &QTimer::timeout, this, toolkit::guarded([this] { settleNow(); }));
}

void TypingFollower::edited(search::Search::Kind kind)
{
    kind_ = kind;
    // Shown once the keys waiting behind this one have reached the field too.
    soon_->start();
}

void TypingFollower::settleNow()
{
    settle(true);
}

void TypingFollower::keepNow()
{
    settle(false);
}

void TypingFollower::show()
{
    commands_.show(kind_);
    unsettled_ = true;
}

void TypingFollower::settle(bool say)
{
    // A search still waiting for its timer is shown first, so that leaving the field right after a
    // key settles the newest text, not the one shown before.
    if (soon_->isActive()) {
        soon_->stop();
        show();
    }
    pause_->stop();
    if (!unsettled_)
        return;
    // Cleared first, so a settle() reached from within the command does nothing.
    unsettled_ = false;
    commands_.settle(say);
}

void TypingFollower::drop()
{
    soon_->stop();
    pause_->stop();
    unsettled_ = false;
}
