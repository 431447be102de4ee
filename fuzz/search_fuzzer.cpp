// The word lookup and the rhyme search with arbitrary typed text over a small word list
// that the input also gives, against the literal steps; and the near words of a lookup
// that finds nothing: at most ten, best first, each found when looked up in its language;
// and the rhymes on a word, through its rhyme ending.
//
// Input: the dictionary lines, a NUL, the place-name lines, a NUL, the rhyme lines, a NUL,
// then one search a line: a byte choosing language, kind and search, then the typed text
// as UTF-8.

#include "lexicon/codepage.h"
#include "lexicon/loading.h"
#include "lexicon/textlines.h"
#include "search/keys.h"
#include "search/listmodel.h"
#include "search/rhymeending.h"
#include "search/searcher.h"
#include "search/textmatch.h"
#include "search/textorder.h"
#include "support/lists.h"
#include "support/search_oracle.h"

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void checkNearWords(const lexicon::Lexicon& lx, search::Searcher& searcher,
                    search::Languages language, const QString& typed)
{
    const std::vector<search::NearWord> near = searcher.nearWords(language, typed);
    if (near.size() > 10)
        std::abort();
    // What trying every text finds, for a text the code page holds.
    if (const std::optional<std::string> t = search::toCodePage(typed)) {
        const search::TextOrder order(lx);
        const std::vector<search::NearWord> tried =
            oracle::nearWords(order, language, lexicon::codepage::lowerCapitals(*t));
        if (tried.size() != near.size())
            std::abort();
        for (std::size_t i = 0; i < near.size(); ++i) {
            if (tried[i].text != near[i].text || tried[i].cost != near[i].cost)
                std::abort();
        }
    }
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (i > 0 && near[i].cost < near[i - 1].cost)
            std::abort();
        // Taken, a near word is found in its language.
        const QString word = lexicon::codepage::widen(near[i].text);
        const search::Languages its =
            near[i].otherLanguage
                ? search::Languages{.dutch = !language.dutch, .dialect = !language.dialect}
                : language;
        search::ListModel found;
        searcher.lookUp(its, search::wordText(word), found);
        if (!testsupport::itemsOf(found).contains(word))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[4];
    for (int i = 0; i < 3; ++i) {
        const auto nul = input.find('\0');
        if (nul == std::string_view::npos)
            return 0;
        parts[i] = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    parts[3] = input;

    lexicon::Lexicon lx;
    lexicon::forEachLine(parts[0],
                         [&](std::string_view l) { lexicon::readDictionaryLine(l, lx.lijst2); });
    lexicon::forEachLine(parts[1],
                         [&](std::string_view l) { lexicon::readPlaceLine(l, lx.lijst4); });
    lexicon::forEachLine(parts[2],
                         [&](std::string_view l) { lexicon::readRhymeLine(l, lx.rijmgroepen); });
    if (lx.index2() > 60 || lx.index4() > 30)
        return 0; // the literal steps are slow; small lists find the faults as well

    search::Searcher searcher(lx);
    if (!parts[3].empty() && (static_cast<unsigned char>(parts[3][0]) & 8)) {
        // Searched with the order of all words worked out, as the window does.
        searcher.prepare();
        searcher.waitUntilPrepared();
    }
    search::ListModel list;
    oracle::OracleList expected;
    int searches = 0;
    lexicon::forEachLine(parts[3], [&](std::string_view line) {
        if (line.empty() || ++searches > 8)
            return;
        const auto choice = static_cast<unsigned char>(line[0]);
        // The oracle takes the selectors' captions, the searcher the choices they stand for.
        const QString language = choice & 1 ? u"Brammels Dialect"_s : u"Nederlands"_s;
        const QString kind = choice & 2 ? u"Klank rijm"_s : u"Exact rijm"_s;
        const search::Languages languages = choice & 1 ? search::kDialect : search::kDutch;
        const search::RhymeKind rhymeKind =
            choice & 2 ? search::RhymeKind::Sound : search::RhymeKind::Exact;
        const QString typed =
            QString::fromUtf8(line.data() + 1, static_cast<qsizetype>(line.size() - 1));
        if (choice & 16) {
            // Rhymes on a word: its ending ends the word (capitals A to Z lowered), and the
            // search on it gives what the literal steps give.
            const QString ending = search::rhymeEnding(lx.rijmgroepen, languages, typed);
            if (!search::lowerAToZ(typed).endsWith(ending) ||
                (ending.isEmpty() && !typed.isEmpty()))
                std::abort();
            searcher.findRhymes(languages, rhymeKind, ending, list);
            oracle::findRhymes(lx, language, kind, ending, expected);
        } else if (choice & 4) {
            searcher.findRhymes(languages, rhymeKind, typed, list);
            oracle::findRhymes(lx, language, kind, typed, expected);
        } else {
            searcher.lookUp(languages, typed, list);
            oracle::lookUp(lx, language, typed, expected);
        }
        if (testsupport::itemsOf(list) != expected.items || list.isSorted() != expected.sorted)
            std::abort();
        if (!(choice & 20) && list.count() == 0)
            checkNearWords(lx, searcher, languages, typed);
    });
    return 0;
}
