#pragma once

#include "conversion.h"
#include "tables.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

namespace lexicon {

// The presence checks: the message of each of the three data files missing from `dir` (and
// not converted in memory), in the order dictionary, rhyme groups, place names; none when
// all are there.
QStringList missingDataFiles(const QDir& dir, const EncodedInMemory& inMemory = {});

// Reads the three data files of `dir` (or their conversions in memory) into `lexicon`: the
// place names, then the rhyme groups, then the dictionary, each table emptied first.
// Throws Error (with file and line) when a file cannot be read or a line cannot be
// decoded; the tables then hold what was stored before the failing line, and files not yet
// reached stay unread.
void load(Lexicon& lexicon, const QDir& dir, const EncodedInMemory& inMemory = {});

// What opening a word list found.
struct Opened
{
    QStringList missing; // the messages of the missing data files: nothing was read
    // When encoded files could not be written: what to tell the user once (the word list
    // is loaded from its conversion in memory). Empty otherwise.
    QString notice;
};

// The one message for missing data files: their messages, the folder looked in, and what
// to do.
QString missingFilesText(const QStringList& messages, const QDir& dir);

// What the program does when it starts: regenerates the encoded files from their plain
// sources (where their content changes, and in memory where they cannot be written),
// checks that the data files are there and loads them. Throws Error as convertSources and
// load do.
[[nodiscard]] Opened openLexicon(Lexicon& lexicon, const QDir& dir);

// The syntax of one decoded line of each data file.

// Reads the encoded file at `path` and hands each line, decoded into the code page, to
// onLine. Throws Error naming the file and line when a line cannot be decoded, or when the
// file cannot be read.
void forEachEncodedLine(const QString& path, const std::function<void(std::string_view)>& onLine);
// The same for an encoded file's content in memory; `path` names it in errors.
void forEachEncodedLineOf(std::string_view content, const QString& path,
                          const std::function<void(std::string_view)>& onLine);

// "Dutch name;dialect name": the text before the first ';' and the text after it (the
// whole line when it has no ';').
void readPlaceLine(std::string_view line, WordTable& lijst4);

// "Dutch words > dialect form": one entry for each Dutch word, remarks cut off, French and
// German words left out; all with the dialect side.
void readDictionaryLine(std::string_view line, WordTable& lijst2);

// A line that begins with "**" opens the next group; any other line fills the next slot of
// the group opened last. Lines before the first group are passed over.
void readRhymeLine(std::string_view line, RhymeGroups& rijmgroepen);

} // namespace lexicon
