#pragma once

#include "lexicon/tables.h"
#include "search/searcher.h"

#include <QDir>
#include <QTemporaryDir>

namespace bench {

// The generated word list at full size, made once per run in a temporary folder: plain
// sources and their encoded files, and the lexicon loaded from them.
class FullWordList
{
public:
    static const FullWordList& instance();

    QDir dir() const { return QDir(tmp_.path()); }
    const lexicon::Lexicon& lexicon() const { return lexicon_; }
    // The file that keeps the order of all words, as a start keeps it for the next; made
    // by the first call.
    QString keptOrderFile() const;

    // Size of the encoded files, and of the text they decode to (two digits a character,
    // CR LF a line).
    qint64 encodedBytes = 0;
    qint64 decodedBytes = 0;

private:
    FullWordList();

    QTemporaryDir tmp_;
    lexicon::Lexicon lexicon_;
};

// The searcher of the full word list as the window has it once the work after loading is
// done: the indexes made, the order of all words worked out.
search::Searcher& preparedSearcher();

} // namespace bench
