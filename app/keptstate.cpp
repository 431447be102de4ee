#include "keptstate.h"

#include "app/usersettings.h"
#include "toolkit/messages.h"

#include <QSettings>
#include <QTimer>
#include <QWidget>

KeptState::KeptState(QWidget& window)
    : QObject(&window), window_(window), settings_(userSettings()),
      history_(search::SearchHistory::load(*settings_)), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(2000);
    connect(timer_, &QTimer::timeout, this, toolkit::guarded([this] { keep(); }));
}

KeptState::~KeptState() = default;

void KeptState::record(const search::Search& search)
{
    history_.record(search);
    timer_->start();
}

toolkit::WindowSize KeptState::windowSize(QSize smallest, QSize room) const
{
    return toolkit::readWindowSize(*settings_, smallest, room);
}

void KeptState::keep()
{
    timer_->stop();
    toolkit::writeWindowSize(*settings_, window_);
    history_.save(*settings_);
    settings_->sync();
}
