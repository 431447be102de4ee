/*
 * Reads the history and the place names choice from one settings object at construction and writes
 * back through that same object. record() only restarts the timer, whose timeout runs keep(),
 * while setWithoutPlaces() writes at once.
 */
#include "keptstate.h"

#include "app/usersettings.h"
#include "toolkit/messages.h"

#include <QSettings>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kWithoutPlacesKey = u"rhymes/withoutPlaces"_s;

} // namespace

// settings_ has to stay declared before history_ and withoutPlaces_, as both are read from it
// here.
KeptState::KeptState(QWidget& window)
    : QObject(&window), window_(window), settings_(userSettings()),
      history_(search::SearchHistory::load(*settings_)),
      withoutPlaces_(settings_->value(kWithoutPlacesKey).toString() == u"true"_s),
      timer_(new QTimer(this))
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

void KeptState::setWithoutPlaces(bool without)
{
    withoutPlaces_ = without;
    settings_->setValue(kWithoutPlacesKey, without ? u"true"_s : u"false"_s);
    settings_->sync();
}

toolkit::WindowSize KeptState::windowSize(QSize smallest, QSize room) const
{
    return toolkit::readWindowSize(*settings_, smallest, room);
}

void KeptState::keep()
{
    // A timeout still pending would only write the same things again.
    timer_->stop();
    toolkit::writeWindowSize(*settings_, window_);
    history_.save(*settings_);
    settings_->sync();
}
