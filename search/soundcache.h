#pragma once

#include <QDir>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The pronunciations of a word list's Dutch words (pronunciation.h) kept in a file between
// runs, so that a start has them at once instead of working them out again (some
// milliseconds a word). The file keeps each word with its pronunciation, so that a word
// added to the list is worked out alone; it names the engine that made them
// (Pronouncer::signature()): made by another (an update of the engine, say), it is not
// used.
namespace search::soundcache {

// Where the pronunciations of the word list in `folder` are kept: beside its kept order of
// all words (ordercache.h) in the user's cache folder. Empty when there is no cache folder.
QString fileFor(const QDir& folder);

// Words (code-page texts of the tables) with their pronunciations, in the order of their
// bytes, each once.
class Sounds
{
public:
    using Record = std::pair<std::string, std::string>; // word, pronunciation

    Sounds() = default;
    // `records` in any order; of a word given twice, the last is kept.
    explicit Sounds(std::vector<Record> records);

    const std::vector<Record>& records() const { return records_; }
    std::size_t size() const { return records_.size(); }
    // The pronunciation of `word`; null when it has none here.
    const std::string* find(std::string_view word) const;
    // Adds `added` (words not here, or here with another pronunciation, which is replaced).
    void add(std::vector<Record> added);
    // Keeps only the words `keep` holds (sorted by bytes, each once).
    void keepOnly(const std::vector<std::string_view>& keep);

private:
    std::vector<Record> records_;
};

// The pronunciations kept in `path` by the engine named `signature`; nothing when there is
// no such file, it was made by another engine, or it is damaged (or memory runs short).
std::optional<Sounds> read(const QString& path, std::string_view signature);

// Keeps `sounds` made by the engine `signature` in `path`, which is replaced whole or left
// as it was. False when it could not be written.
bool write(const QString& path, std::string_view signature, const Sounds& sounds);

} // namespace search::soundcache
