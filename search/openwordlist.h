#pragma once

#include "lexicon/tables.h"
#include "searcher.h"
#include "wordlanguage.h"

#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>

namespace search {

// The word list the window works with: the folder it was read from, its tables, the
// searches over them and the language of their words. Another list (or the same folder
// read again, after a word was added) is read apart first and takes the place of the open
// one only when it was read whole: a list that cannot be read leaves the open one as it
// was. Before any list is opened, the tables are empty and the searches find nothing.
class OpenWordList
{
public:
    OpenWordList();
    ~OpenWordList();
    OpenWordList(const OpenWordList&) = delete;
    OpenWordList& operator=(const OpenWordList&) = delete;

    // A word list read from a folder, not yet open.
    struct Read
    {
        QDir folder;
        std::unique_ptr<lexicon::Lexicon> lexicon; // the tables, when read whole
        QStringList missing; // the messages of missing data files (then nothing was read)
        QString error;       // why a file could not be read or converted (with file and
                             // line), or memory ran short
        QString notice;      // said once: the encoded files could only be converted in memory
        bool whole() const { return lexicon != nullptr; }
    };
    // Reads the word list in `folder` as a start does (the plain sources converted first,
    // the presence checks, the loading), leaving the open one as it is.
    static Read read(const QDir& folder);

    // Makes `read` (read whole) the open word list: the searches forget the old tables and
    // are prepared for the new, with the order of all words kept for this folder
    // (`keepOrder`: the folder is then noted as used in the user's cache, cacheuse.h) or
    // worked out in the background. Lists that hold the entries of
    // earlier searches must be emptied before. Returns the notice of `read` the first time
    // it comes for its folder, and nothing after.
    QString open(Read read, bool keepOrder = true);

    bool isOpen() const { return open_; }
    // The folder of the open word list (the one last opened).
    const QDir& folder() const { return folder_; }
    const lexicon::Lexicon& lexicon() const { return lexicon_; }
    Searcher& searcher() { return searcher_; }
    WordLanguage& languages() { return *languages_; }

private:
    // Notes in the user's cache that the open list's folder is used, in the background
    // (cacheuse.h).
    void noteUse();

    QDir folder_;
    bool open_ = false;
    lexicon::Lexicon lexicon_;
    Searcher searcher_{lexicon_};
    std::unique_ptr<WordLanguage> languages_ = std::make_unique<WordLanguage>(searcher_);
    QSet<QString> noticed_; // the folders whose notice was told
    std::future<void> noting_;
};

} // namespace search
