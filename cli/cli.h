#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

// The command-line front end: the window's lookups without the window, over the same core.
namespace cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFindings = 1; // controleer found something to report
inline constexpr int kUsage = 2;
inline constexpr int kMissingData = 3;
inline constexpr int kDataError = 4;

// Runs one invocation (`arguments` without the program's name), writing the answer to
// `out` and messages to `err`; returns the exit status. A TEXT, EINDE or WOORD of "-" reads
// the texts from `in` (standard input), one a line; without `in` there are none.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err, QIODevice* in = nullptr);

} // namespace cli
