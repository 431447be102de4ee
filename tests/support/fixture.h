#pragma once

#include "lexicon/tables.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Text in the lexicon's code page, written in the test as UTF-8.
std::string cp1252(const char8_t* utf8);

// The entries of a word table as (Dutch, dialect) pairs, in order.
using Pairs = std::vector<std::pair<std::string, std::string>>;
Pairs entriesOf(const lexicon::WordTable& table);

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

// Makes the chosen file operation fail for the lifetime of the object.
class FailFileOperation
{
public:
    explicit FailFileOperation(int n);
    ~FailFileOperation();
    FailFileOperation(const FailFileOperation&) = delete;
    FailFileOperation& operator=(const FailFileOperation&) = delete;
};

} // namespace testsupport
