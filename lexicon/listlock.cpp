/*
 * Tries for the lock file once, in the constructor, and keeps the outcome as a state. The caller
 * must look at that state before it writes, and picks busyText() or throwCannotMake() by it; both
 * ask the same QLockFile for details.
 */
#include "listlock.h"

#include "error.h"
#include "files.h"

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

std::optional<std::chrono::milliseconds> g_wait;

} // namespace

ListLock::ListLock(const QDir& dir) : file_(dir.filePath(QString::fromLatin1(kLockFile)))
{
    // Must precede tryLock(), which uses this age to judge a lock file it finds.
    file_.setStaleLockTime(kStaleLock);
    if (file_.tryLock(g_wait.value_or(kLockWait)))
        state_ = State::Held;
    else
        state_ = file_.error() == QLockFile::LockFailedError ? State::Busy : State::CannotMake;
}

QString ListLock::busyText() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    QString holder;
    // The holder may have let go since the failed attempt; the sentence then names no program.
    if (file_.getLockInfo(&pid, &host, &program) && !program.isEmpty())
        holder = u" (%1, proces %2)"_s.arg(program, QString::number(pid));
    return u"Een ander programma%1 voegt op dit moment woorden toe aan deze woordenlijst. Er is "
           "niets toegevoegd: probeer het zo nog eens."_s.arg(holder);
}

void ListLock::throwCannotMake(const QString& path) const
{
    // Only a refused permission is told apart; other errors get the general reason.
    const QString reason = file_.error() == QLockFile::PermissionError
                               ? u"er mag niet in de map worden geschreven"_s
                               : u"het slotbestand "_s + QString::fromLatin1(kLockFile) +
                                     u" kan er niet worden aangemaakt"_s;
    throw NotWritable(u"Het bestand kan niet worden geschreven: "_s + reason,
                      files::displayName(path));
}

namespace testing {

void setLockWait(std::optional<std::chrono::milliseconds> wait)
{
    g_wait = wait;
}

} // namespace testing

} // namespace lexicon
