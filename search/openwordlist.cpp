#include "openwordlist.h"

#include "cacheuse.h"
#include "lexicon/error.h"
#include "lexicon/loading.h"
#include "ordercache.h"

#include <new>

using namespace Qt::StringLiterals;

namespace search {

OpenWordList::OpenWordList() = default;

OpenWordList::~OpenWordList()
{
    if (noting_.valid())
        noting_.wait();
}

OpenWordList::Read OpenWordList::read(const QDir& folder)
{
    Read read{folder, nullptr, {}, {}, {}}; // the folder shared, nothing new to allocate
    std::unique_ptr<lexicon::Lexicon> lexicon;
    try {
        lexicon = std::make_unique<lexicon::Lexicon>();
        const lexicon::Opened opened = lexicon::openLexicon(*lexicon, folder);
        read.missing = opened.missing;
        read.notice = opened.notice;
    } catch (const lexicon::Error& e) {
        read.error = e.text();
        return read;
    } catch (const std::bad_alloc&) {
        // The open list takes its share of the memory as long as another is read.
        read.error = u"Er is niet genoeg geheugen om de woordenlijst te lezen."_s;
        return read;
    }
    if (read.missing.isEmpty())
        read.lexicon = std::move(lexicon);
    return read;
}

QString OpenWordList::open(Read read, bool keepOrder)
{
    Q_ASSERT(read.whole());
    // The work in the background reads the old tables: it ends before they go.
    searcher_.reset();
    lexicon_ = std::move(*read.lexicon);
    languages_ = std::make_unique<WordLanguage>(searcher_);
    folder_ = read.folder;
    open_ = true;
    // The indexes, and the order of all words as kept from an earlier start with this
    // word list, or else worked out in the background and kept for the next.
    searcher_.prepare(keepOrder ? ordercache::fileFor(folder_) : QString());
    if (keepOrder)
        noteUse();
    const QString path = folder_.absolutePath();
    if (read.notice.isEmpty() || noticed_.contains(path))
        return {};
    noticed_.insert(path);
    return read.notice;
}

void OpenWordList::noteUse()
{
    // Beside the window's work: the sweep of the cache removes files.
    if (noting_.valid())
        noting_.wait();
    noting_ = ordercache::noteUseInBackground(folder_);
}

} // namespace search
