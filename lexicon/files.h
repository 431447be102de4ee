#pragma once

#include <QByteArray>
#include <QString>

// The file layer: every read and write of the data files goes through here.
namespace lexicon::files {

// The data files, relative to the folder the program works in.
inline constexpr char kWoordenboek[] = "brammelswdb.ger";
inline constexpr char kRijmwoorden[] = "rijmwoorden.ger";
inline constexpr char kPlaatsnamen[] = "plaatsnamen.ger";

// Their plain sources.
inline constexpr char kWoordenboekBron[] = "brammels woordenboek.txt";
inline constexpr char kRijmwoordenBron[] = "rijmwoorden.txt";
inline constexpr char kPlaatsnamenBron[] = "plaatsnamen.csv";

// `path` as shown in messages.
QString displayName(const QString& path);

// True when `path` names an existing file (following links); a folder does not count.
bool isFile(const QString& path);

// The whole content of a file. Throws Error naming the file when it cannot be opened or
// read.
QByteArray readAll(const QString& path);

// Replaces the content of a file, or creates it. The data goes to a temporary file beside
// it that takes the file's place only once it is complete, so after a failure the file is
// as it was and no temporary file remains. A file without any write permission bit is
// refused, also where the system would allow the write. Throws Error naming the file.
void writeAtomically(const QString& path, const QByteArray& data);

// Failure injection for tests: counts the file operations (opening, reading, writing,
// committing a write) and makes the chosen one fail as the system would.
namespace testing {

// From now on, operation `n` (counted from 1) fails; 0 lets every operation succeed.
// Either way the count starts again.
void failOperation(int n);

// The operations counted since the last call of failOperation.
int operationCount();

} // namespace testing

} // namespace lexicon::files
