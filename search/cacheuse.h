#pragma once

#include <QDir>
#include <QString>

#include <future>

// Which word-list folders the user's cache keeps files for (the order of all words,
// ordercache.h, and the near words' index beside it): those used most recently, as long
// as they exist. The files of one folder share their name up to the ending
// (`word-order-<id>.bin`, `.near`, `.folder`); the record `.folder` holds the folder's path,
// and the time its files were last changed is the time the folder was last used.
namespace search::ordercache {

// The number of word-list folders whose files the cache keeps: those used last.
inline constexpr int kFoldersKept = 8;

// Notes that the word list in `folder` is used now (its record written, or its time of last
// change set to now), then sweeps the cache folder, keeping this folder's files. Quick (a
// look at the few files of the cache folder, a millisecond or two), but it writes and
// removes files, and a file's first write waits for the disk: not for a window's own
// thread.
void noteUse(const QDir& folder);
// The same on a thread of its own, beside the program's work; the future ends with it.
// Where no thread can be had, done at once.
std::future<void> noteUseInBackground(const QDir& folder);

// Removes from the folder `cache` the files of word-list folders that are gone (their record
// names a folder that is not there) and those of the folders beyond the kFoldersKept used
// most recently, never those of `inUse` (the order file of a folder in use, or empty); and
// what a write that never finished left there (a file named after one of them with one
// more ending) a day ago or more. Anything else in the folder is left alone.
void sweep(const QString& cache, const QString& inUse);

} // namespace search::ordercache
