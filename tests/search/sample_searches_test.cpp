// The bundled sample word list answers every kind of search a newcomer tries.

#include "lexicon/loading.h"
#include "search/listmodel.h"
#include "search/searcher.h"
#include "support/lists.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// One Searcher serves all rows and is never prepared, so it sorts what it finds. A row asks only
// that one known word is in the list, so words can be added to the sample without breaking the
// test.
TEST(SampleWordList, AnswersEveryKindOfSearch)
{
    lexicon::Lexicon lexicon;
    lexicon::load(lexicon, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    Searcher searcher(lexicon);

    struct Case
    {
        const char* what;
        bool rhyme;
        Languages language;
        // Read for rhyme searches alone; the lookup rows leave it value-initialised.
        RhymeKind kind;
        QString typed;
        QString oneOfThem;
    };
    // "brôd" does not hold "ôt", so it can be found only through a group; "mèske" ends on the
    // typed "ke" itself.
    const Case cases[] = {
        {"Dutch word lookup", false, kDutch, {}, u"kr"_s, u"kraai"_s},
        {"Dutch lookup of a place", false, kDutch, {}, u"zul"_s, u"Zulmaar"_s},
        {"dialect word lookup", false, kDialect, {}, u"kro"_s, u"kroai"_s},
        {"dialect exact rhyme", true, kDialect, RhymeKind::Exact, u"oa"_s, u"moa"_s},
        {"dialect sound rhyme through a group", true, kDialect, RhymeKind::Sound, u"ôt"_s,
         u"brôd"_s},
        {"dialect sound rhyme without a group", true, kDialect, RhymeKind::Sound, u"ke"_s,
         u"mèske"_s},
        {"Dutch exact rhyme", true, kDutch, RhymeKind::Exact, u"ing"_s, u"ring"_s},
        {"Dutch sound rhyme", true, kDutch, RhymeKind::Sound, u"aan"_s, u"maan"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListModel list;
        if (c.rhyme)
            searcher.findRhymes(c.language, c.kind, c.typed, list);
        else
            searcher.lookUp(c.language, c.typed, list);
        const QStringList items = testsupport::itemsOf(list);
        EXPECT_TRUE(items.contains(c.oneOfThem)) << items.join(u", "_s).toStdString();
    }
}

TEST(SampleWordList, SearchesGiveTheSameListsBeforeDuringAndAfterTheWorkAfterLoading)
{
    lexicon::Lexicon lexicon;
    lexicon::load(lexicon, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    struct Search
    {
        bool rhyme;
        Languages language;
        RhymeKind kind;
        QString typed;
    };
    // Seven texts, two languages and three searches for each pair make 42 searches.
    std::vector<Search> searches;
    for (const QString& typed : {u"k"_s, u"kr"_s, u"z"_s, u"e"_s, u"oa"_s, u"ôt"_s, u"ing"_s}) {
        for (const Languages language : {kDutch, kDialect}) {
            searches.push_back({false, language, {}, typed});
            searches.push_back({true, language, RhymeKind::Exact, typed});
            searches.push_back({true, language, RhymeKind::Sound, typed});
        }
    }
    // All searches share one list, so each also has to replace what the one before it left. The
    // items are taken out after every search because the next one overwrites them.
    const auto run = [&](Searcher& searcher) {
        std::vector<QStringList> lists;
        ListModel list;
        for (const Search& s : searches) {
            if (s.rhyme)
                searcher.findRhymes(s.language, s.kind, s.typed, list);
            else
                searcher.lookUp(s.language, s.typed, list);
            lists.push_back(testsupport::itemsOf(list));
        }
        return lists;
    };
    Searcher plain(lexicon);
    // The yardstick: this Searcher is never prepared, so its lists cannot depend on the background
    // work.
    const std::vector<QStringList> expected = run(plain);

    // The order is worked out in the background while the searches run, and used by
    // those that come after it is ready.
    Searcher searcher(lexicon);
    searcher.prepare();
    // Which round first meets the finished order depends on timing, so no round may differ from
    // the yardstick.
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(run(searcher), expected) << "round " << round;
    // Makes the last run come after the background work, even if that outlasted all twenty rounds.
    searcher.waitUntilPrepared();
    EXPECT_EQ(run(searcher), expected);
}

} // namespace
} // namespace search
