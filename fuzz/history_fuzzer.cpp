// The history of searches read back from a settings file that holds anything (a damaged
// file, another program's, a hand-edited one): reading never fails, and what it keeps is
// a history the window can use: at most the limit, no text too long, each search of a
// language and kind the window knows, and kept again it reads back the same.
//
// Input: the bytes of the settings file.

#include "require.h"
#include "search/history.h"
#include "search/plainsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString file = folder.filePath(u"tolvenaar.conf"_s);
    const QString again = folder.filePath(u"again.conf"_s);
    {
        QFile out(file);
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QSettings settings(file, search::plainSettingsFormat());
    search::SearchHistory history = search::SearchHistory::load(settings);

    const auto& searches = history.searches();
    require(searches.size() <= static_cast<std::size_t>(search::SearchHistory::kLimit));
    for (const search::Search& s : searches) {
        require(s.text.size() <= search::SearchHistory::kLongestText);
        require(s.language.dutch != s.language.dialect);
        require(s.selectedRow >= -1);
    }
    require(history.position() == static_cast<int>(searches.size()) - 1);

    // Kept and read back: the same searches.
    QFile::remove(again);
    {
        QSettings out(again, search::plainSettingsFormat());
        history.save(out);
    }
    QSettings in(again, search::plainSettingsFormat());
    const search::SearchHistory read = search::SearchHistory::load(in);
    require(read.searches().size() == searches.size());
    for (std::size_t i = 0; i < searches.size(); ++i) {
        const search::Search& a = searches[i];
        const search::Search& b = read.searches()[i];
        require(a.asks(b) && a.rhymeKind == b.rhymeKind && a.selectedRow == b.selectedRow &&
                a.selectedWord == b.selectedWord);
    }

    // Every search can be stepped back to.
    std::size_t steps = 0;
    while (history.back())
        ++steps;
    require(steps == searches.size());
    return 0;
}
