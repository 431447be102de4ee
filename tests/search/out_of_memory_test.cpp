// A search that runs out of memory half-way (the words found are many, memory is short)
// fails with std::bad_alloc, which the window turns into its error box, and leaves nothing
// behind: the next search's list is exactly that search's own.

#include "lexicon/files.h"
#include "search/listmodel.h"
#include "search/openwordlist.h"
#include "search/searcher.h"
#include "support/allocation_limit.h"
#include "support/fixture.h"
#include "support/lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <new>

using namespace Qt::StringLiterals;

namespace search {
namespace {

TEST(OutOfMemory, ASearchThatFailsHalfWayLeavesNothingForTheNext)
{
    // 40,000 dialect words b00000a to b39999a, so that what a search finds of them outgrows
    // the limit while it is read off; and two others.
    testsupport::Pairs words;
    for (int i = 0; i < 40'000; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "b%05da", i);
        words.emplace_back("nl", word);
    }
    words.emplace_back("nl", "cde");
    words.emplace_back("nl", "cre");
    const lexicon::Lexicon lexicon = testsupport::makeLexicon(words);

    struct Case
    {
        const char* name;
        std::function<void(Searcher&, ListModel&)> failing;
        std::function<void(Searcher&, ListModel&)> next;
        QStringList expected;
    };
    const Case cases[] = {
        {"a lookup, then another",
         [](Searcher& s, ListModel& l) { s.lookUp(kDialect, u"b"_s, l); },
         [](Searcher& s, ListModel& l) { s.lookUp(kDialect, u"c"_s, l); },
         {u"cde"_s, u"cre"_s}},
        {"a rhyme search, then another",
         [](Searcher& s, ListModel& l) { s.findRhymes(kDialect, RhymeKind::Sound, u"a"_s, l); },
         [](Searcher& s, ListModel& l) { s.findRhymes(kDialect, RhymeKind::Sound, u"e"_s, l); },
         {u"cde"_s, u"cre"_s}},
        {"a rhyme search, then a lookup",
         [](Searcher& s, ListModel& l) { s.findRhymes(kDialect, RhymeKind::Sound, u"a"_s, l); },
         [](Searcher& s, ListModel& l) { s.lookUp(kDialect, u"cr"_s, l); },
         {u"cre"_s}},
    };
    Searcher searcher(lexicon);
    searcher.prepare();
    searcher.waitUntilPrepared();
    ASSERT_TRUE(searcher.hasOrder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel list;
        {
            const testsupport::AllocationLimit limit(64 * 1024);
            EXPECT_THROW(c.failing(searcher, list), std::bad_alloc);
        }
        list.clear();
        c.next(searcher, list);
        EXPECT_EQ(testsupport::itemsOf(list), c.expected);
    }
}

TEST(OutOfMemory, AWordListReadWhenMemoryRunsShortLeavesTheOpenOneWorking)
{
    const auto writeWordList = [](const testsupport::TempFolder& folder, const char* line) {
        folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile),
                     testsupport::encodedFile({line}));
        folder.write(QString::fromLatin1(lexicon::files::kRhymeFile),
                     testsupport::encodedFile({"**", "oa"}));
        folder.write(QString::fromLatin1(lexicon::files::kPlacesFile),
                     testsupport::encodedFile({"Zulmaar;Zullemoar"}));
    };
    const testsupport::TempFolder first;
    const testsupport::TempFolder second;
    writeWordList(first, "maan > moa.");
    writeWordList(second, "zon > zun.");
    OpenWordList open;
    open.open(OpenWordList::read(first.dir()), false);

    // Every table's memory refused.
    const QDir folder = second.dir();
    OpenWordList::Read read;
    {
        const testsupport::AllocationLimit limit(8);
        read = OpenWordList::read(folder);
    }
    EXPECT_FALSE(read.whole());
    EXPECT_TRUE(read.error.contains(u"geheugen"_s)) << read.error.toStdString();
    ListModel list;
    open.searcher().lookUp(kDutch, u"ma"_s, list);
    EXPECT_EQ(testsupport::itemsOf(list), QStringList{u"maan"_s});
    EXPECT_EQ(open.folder().absolutePath(), first.dir().absolutePath());
}

} // namespace
} // namespace search
