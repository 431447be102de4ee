#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

// The lock that lets one process at a time change a word list's files: a hidden file in
// the word list's folder, there while a pair is added and removed after.
namespace lexicon {

// The lock file's name, in the word list's folder.
inline constexpr char kLockFile[] = ".tolvenaar.lock";

// How long an addition waits for another one under way (in another program or window) to
// end: far longer than an addition takes, even to a list of a million words.
inline constexpr std::chrono::milliseconds kLockWait{10'000};

// A lock whose process no longer runs on this machine is taken over at once. One older
// than this is taken over too: its holder may run on another machine sharing the folder,
// where it cannot be seen, and no addition holds the lock that long.
inline constexpr std::chrono::minutes kStaleLock{10};

class ListLock
{
public:
    enum class State
    {
        Held,       // this object holds the lock until it is destroyed
        Busy,       // another process held it all the wait long
        CannotMake, // the lock file cannot be made: nothing can be written in the folder
    };

    // Takes the lock of the word list in `dir`, waiting up to kLockWait while another
    // process holds it.
    explicit ListLock(const QDir& dir);
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    State state() const { return state_; }
    // For Busy, what to tell the user: who holds the lock, and that nothing was added.
    QString busyText() const;
    // For CannotMake: throws NotWritable naming `path`, the file the lock was to guard the
    // writing of.
    [[noreturn]] void throwCannotMake(const QString& path) const;

private:
    QLockFile file_;
    State state_;
};

// For tests: how long a lock is waited for from now on (kLockWait again with nullopt).
namespace testing {
void setLockWait(std::optional<std::chrono::milliseconds> wait);
}

} // namespace lexicon
