/*
 * Generates the plain word list in a temporary folder, encodes it and loads the lexicon from the
 * encoded files, all in the constructor that the first instance() call runs. The order file and
 * the prepared searcher build on that one instance, each on first use.
 */
#include "full_word_list.h"

#include "lexicon/conversion.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "search/ordercache.h"
#include "search/textorder.h"
#include "wordlist_generator.h"

#include <QFile>

#include <stdexcept>

namespace bench {

const FullWordList& FullWordList::instance()
{
    static const FullWordList list;
    return list;
}

FullWordList::FullWordList()
{
    writePlainWordList(tmp_.path(), QString::fromLatin1(kDutchWords), {});
    lexicon::convertSources(dir());
    for (const char* name : {lexicon::files::kDictionaryFile, lexicon::files::kRhymeFile,
                             lexicon::files::kPlacesFile}) {
        QFile file(dir().filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the generated word list");
        const QByteArray data = file.readAll();
        encodedBytes += data.size();
        // Line ends are taken off before halving: 12 bytes with one line feed add (12 - 2) / 2 =
        // 5.
        decodedBytes += (data.size() - 2 * data.count('\n')) / 2;
    }
    lexicon::load(lexicon_, dir());
}

QString FullWordList::keptOrderFile() const
{
    // One path serves every call, as instance() makes the only object; after a throw the next call
    // tries again.
    static const QString file = [this] {
        const QString path = dir().filePath(QStringLiteral("order.bin"));
        if (!search::ordercache::write(path, lexicon_, search::TextOrder(lexicon_)))
            throw std::runtime_error("cannot keep the order of the generated word list");
        return path;
    }();
    return file;
}

search::Searcher& preparedSearcher()
{
    static search::Searcher searcher(FullWordList::instance().lexicon());
    static const bool prepared = [] {
        searcher.prepare();
        searcher.waitUntilPrepared();
        return true;
    }();
    Q_UNUSED(prepared);
    return searcher;
}

} // namespace bench
