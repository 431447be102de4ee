#pragma once

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The file layer: every read and write of the data files goes through here.
namespace lexicon::files {

// The data files, relative to the folder the program works in.
inline constexpr char kDictionaryFile[] = "brammelswdb.ger";
inline constexpr char kRhymeFile[] = "rijmwoorden.ger";
inline constexpr char kPlacesFile[] = "plaatsnamen.ger";

// Their plain sources.
inline constexpr char kDictionarySource[] = "brammels woordenboek.txt";
inline constexpr char kRhymeSource[] = "rijmwoorden.txt";
inline constexpr char kPlacesSource[] = "plaatsnamen.csv";

// Each data file with its plain source, in the order dictionary, rhyme groups, place names.
struct DataFile
{
    const char* encoded;
    const char* source;
};
inline constexpr std::array<DataFile, 3> kDataFiles = {{
    {kDictionaryFile, kDictionarySource},
    {kRhymeFile, kRhymeSource},
    {kPlacesFile, kPlacesSource},
}};

// `path` as shown in messages.
QString displayName(const QString& path);

// True when `path` names an existing file (following links); a folder does not count.
bool isFile(const QString& path);

// The name of the first file of a word list (encoded or plain) in `dir`, if it holds any.
std::optional<QString> wordListFileIn(const QDir& dir);

// The path of a folder without symbolic links, or its absolute path where it cannot be
// resolved (it is not there).
QString resolvedPath(const QDir& folder);

// Reads a file from its start, handing its bytes to onPiece in pieces of a fixed size
// (the last may be shorter; an empty file gives none) until the end or until onPiece
// returns false. Throws Error naming the file when it cannot be opened or read.
void readPieces(const QString& path, const std::function<bool(std::string_view)>& onPiece);

// Compares a file with bytes handed over piece by piece, reading it as they come: whether
// it holds exactly them. A file that is not there or cannot be read holds nothing.
class SameContent
{
public:
    explicit SameContent(const QString& path);
    SameContent(const SameContent&) = delete;
    SameContent& operator=(const SameContent&) = delete;

    // The next bytes; false once they differ from the file's (the rest need not come).
    bool feed(std::string_view bytes);
    // True when the bytes fed so far are the whole file.
    bool whole();

private:
    QFile file_;
    bool same_ = false;
    std::vector<char> buffer_;
};

// Replaces the content of a file, or creates it, once all its new content is written: the
// data goes to a temporary file beside it that takes the file's place on commit(). Until
// then, and after any failure, the file is as it was; a writer destroyed without commit()
// removes its temporary file. A file without any write permission bit is refused, also
// where the system would allow the write. Throws Error naming the file.
class AtomicWriter
{
public:
    explicit AtomicWriter(const QString& path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail(const QString& what, const QString& reason);

    QString path_;
    QSaveFile file_;
};

// Failure injection for tests: counts the file operations (opening, reading a piece,
// writing, committing a write) and makes the chosen one fail as the system would.
namespace testing {

// From now on, operation `n` (counted from 1) fails; 0 lets every operation succeed.
// Either way the count starts again.
void failOperation(int n);

// The operations counted since the last call of failOperation.
int operationCount();

} // namespace testing

} // namespace lexicon::files
