#pragma once

#include "lexicon/error.h"
#include "lexicon/tables.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Text in the lexicon's code page, written in the test as UTF-8.
std::string cp1252(const char8_t* utf8);

// The entries of a word table as (Dutch, dialect) pairs, in order.
using Pairs = std::vector<std::pair<std::string, std::string>>;
Pairs entriesOf(const lexicon::WordTable& table);

// A lexicon made in memory: the dictionary and place names as pairs, the rhyme groups as
// lists of endings.
using Groups = std::vector<std::vector<std::string>>;
lexicon::Lexicon makeLexicon(const Pairs& dictionary, const Pairs& places = {},
                             const Groups& groups = {});

// The error that `action` throws; a test failure, and nothing, when it throws none.
template <typename Action>
std::optional<lexicon::Error> errorFrom(Action&& action)
{
    try {
        action();
    } catch (const lexicon::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return std::nullopt;
}

// An encoded data file for the given lines, made by the file format's definition (two
// capital digits a byte, each line ended by CR LF) without the code under test.
QByteArray encodedFile(const std::vector<std::string>& lines);

// A temporary folder that the test fills with files.
class TempFolder
{
public:
    TempFolder();

    QDir dir() const { return QDir(tmp_.path()); }
    QString path(const QString& name) const { return tmp_.filePath(name); }

    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // The names of everything in the folder, sorted.
    QStringList entries() const;

private:
    QTemporaryDir tmp_;
};

// Sets an environment variable for the lifetime of the object (a folder of the test's own
// for what the program keeps between runs), and puts back what it was.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QString& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

// Makes the chosen file operation fail for the lifetime of the object.
class FailFileOperation
{
public:
    explicit FailFileOperation(int n);
    ~FailFileOperation();
    FailFileOperation(const FailFileOperation&) = delete;
    FailFileOperation& operator=(const FailFileOperation&) = delete;
};

// Additions wait this long for the word list's lock, for the lifetime of the object.
class ShortLockWait
{
public:
    explicit ShortLockWait(std::chrono::milliseconds wait);
    ~ShortLockWait();
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;
};

// Runs `attempt` with file operation 1 made to fail, then with operation 2, and so on,
// until an attempt completes (returns true) without meeting its failure: every operation
// it makes has failed in one attempt. At least one attempt must meet its failure.
void failEachFileOperationInTurn(const std::function<bool()>& attempt);

} // namespace testsupport
