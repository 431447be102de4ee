// The order of all words kept between runs: used again for the same texts at once, never
// for other texts nor from a damaged file, and the searches' lists are the same either way.

#include "search/ordercache.h"
#include "search/searcher.h"
#include "search/textorder.h"
#include "support/fixture.h"
#include "support/lists.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::makeLexicon;
using testsupport::Pairs;
using testsupport::TempFolder;

const Pairs kWords = {{"kraai", "kroai"}, {"bank", "baank"},   {"bank", "bankske"},
                      {"Bank", "baank"},  {"zul", "zul"},      {"everzel", "everzel"},
                      {"deur", "deure"},  {"banaan", "banoan"}};
const Pairs kPlaces = {{"Zulmaar", "Zulmoar"}, {"Bree", "Brie"}, {"Baarle", "Boarle"}};

// What a user sees of a word list: the lists of a few lookups and rhyme searches.
QStringList listsOf(Searcher& searcher)
{
    QStringList seen;
    for (const Languages language : {kDutch, kDialect}) {
        for (const QString& typed : {u"b"_s, u"ba"_s, u"z"_s}) {
            ListModel list;
            searcher.lookUp(language, typed, list);
            seen << testsupport::itemsOf(list) << u"|"_s;
        }
        for (const RhymeKind kind : {RhymeKind::Exact, RhymeKind::Sound}) {
            for (const QString& typed : {u"l"_s, u"k"_s, u"e"_s}) {
                ListModel list;
                searcher.findRhymes(language, kind, typed, list);
                seen << testsupport::itemsOf(list) << u"|"_s;
            }
        }
    }
    return seen;
}

// The lists as the searches give them without any order: by sorting what they find.
QStringList sortedListsOf(const lexicon::Lexicon& lexicon)
{
    Searcher searcher(lexicon);
    return listsOf(searcher);
}

bool sameParts(const TextOrder::Parts& a, const TextOrder::Parts& b)
{
    return a.ranks == b.ranks && a.rhymeRanks == b.rhymeRanks && a.byRank == b.byRank &&
           a.byRhymeRank == b.byRhymeRank;
}

TEST(OrderCache, ANewStartWithTheSameWordsHasTheOrderAtOnce)
{
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    const lexicon::Lexicon first = makeLexicon(kWords, kPlaces);
    {
        Searcher searcher(first);
        searcher.prepare(file);
        searcher.waitUntilPrepared();
        ASSERT_TRUE(QFileInfo::exists(file));
    }

    // The next start loads the same word list anew.
    const lexicon::Lexicon again = makeLexicon(kWords, kPlaces);
    Searcher searcher(again);
    searcher.prepare(file);
    EXPECT_TRUE(searcher.hasOrder()); // before any waiting
    EXPECT_EQ(listsOf(searcher), sortedListsOf(again));

    const std::unique_ptr<TextOrder> kept = ordercache::read(file, again);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(sameParts(kept->parts(), TextOrder(again).parts()));
}

// tolvenaar-cli's way: the file read before the tables are loaded and the order taken once
// they are; without one kept, nothing worked out until many questions ask for it, then
// kept.
TEST(OrderCache, ServesAProgramThatAnswersAndEnds)
{
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    const QStringList expected = sortedListsOf(lexicon);
    {
        Searcher searcher(lexicon);
        searcher.useKeptOrder(file, ordercache::orderFor(ordercache::readAhead(file), lexicon));
        EXPECT_FALSE(searcher.hasOrder());
        EXPECT_EQ(listsOf(searcher), expected);
        EXPECT_FALSE(QFileInfo::exists(file));

        searcher.orderInBackground();
        // Near words are there while it works (they wait for it; in the window there are
        // none until it is done).
        EXPECT_FALSE(searcher.nearWords(kDialect, u"kroi"_s).empty());
        EXPECT_EQ(listsOf(searcher), expected);
        searcher.waitUntilPrepared();
        EXPECT_TRUE(searcher.hasOrder());
        EXPECT_EQ(listsOf(searcher), expected);
    }
    ASSERT_TRUE(QFileInfo::exists(file));

    std::optional<ordercache::Kept> ahead = ordercache::readAhead(file);
    ASSERT_TRUE(ahead.has_value());
    const lexicon::Lexicon again = makeLexicon(kWords, kPlaces);
    Searcher searcher(again);
    searcher.useKeptOrder(file, ordercache::orderFor(std::move(ahead), again));
    EXPECT_TRUE(searcher.hasOrder());
    EXPECT_EQ(listsOf(searcher), expected);

    // Not for other tables, even of the same number of entries.
    const lexicon::Lexicon fewer = makeLexicon(kWords, {kPlaces[0], kPlaces[1]});
    EXPECT_EQ(ordercache::orderFor(ordercache::readAhead(file), fewer), nullptr);
    Pairs swapped = kWords;
    std::swap(swapped[0], swapped[4]);
    const lexicon::Lexicon other = makeLexicon(swapped, kPlaces);
    EXPECT_EQ(ordercache::orderFor(ordercache::readAhead(file), other), nullptr);
}

TEST(OrderCache, IsNotUsedForOtherWordsButMadeAnewForThem)
{
    struct Change
    {
        const char* name;
        Pairs words;
        Pairs places;
    };
    Pairs oneLetter = kWords;
    oneLetter[0].second = "kroaj";
    Pairs swapped = kWords;
    std::swap(swapped[0], swapped[4]);
    Pairs oneMore = kWords;
    oneMore.emplace_back("bak", "bak");
    Pairs placeChanged = kPlaces;
    placeChanged[1].first = "Brée";
    const std::vector<Change> changes = {
        {"a dialect word changed by a letter", oneLetter, kPlaces},
        {"the same words in another order", swapped, kPlaces},
        {"a word more", oneMore, kPlaces},
        {"a place name changed", kWords, placeChanged},
        {"no place names", kWords, {}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const QString file = folder.path(u"order.bin"_s);
        const lexicon::Lexicon before = makeLexicon(kWords, kPlaces);
        const lexicon::Lexicon after = makeLexicon(c.words, c.places);
        ASSERT_TRUE(ordercache::write(file, before, TextOrder(before)));

        EXPECT_EQ(ordercache::read(file, after), nullptr);
        Searcher searcher(after);
        searcher.prepare(file);
        EXPECT_EQ(listsOf(searcher), sortedListsOf(after));
        searcher.waitUntilPrepared();
        EXPECT_EQ(listsOf(searcher), sortedListsOf(after));
        // Kept anew, for the changed words only.
        EXPECT_NE(ordercache::read(file, after), nullptr);
        EXPECT_EQ(ordercache::read(file, before), nullptr);
    }
}

TEST(OrderCache, ADamagedFileIsNotUsed)
{
    struct Damage
    {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    // The file: a header of 48 bytes (name, version, byte order, what it was made from,
    // number of texts, number of dictionary entries, hash of the rest), then the numbers.
    const std::vector<Damage> damages = {
        {"empty", [](QByteArray& f) { f.clear(); }},
        {"the header only", [](QByteArray& f) { f.truncate(48); }},
        {"cut short", [](QByteArray& f) { f.chop(4); }},
        {"longer", [](QByteArray& f) { f.append(4, '\0'); }},
        {"another file's name", [](QByteArray& f) { f[0] = 'X'; }},
        {"another version", [](QByteArray& f) { f[8] = 9; }},
        {"another byte order", [](QByteArray& f) { std::swap(f[12], f[15]); }},
        {"more texts claimed", [](QByteArray& f) { f[35] = 1; }},
        {"a dictionary entry more, a place fewer", [](QByteArray& f) { f[36] ^= 1; }},
        {"more dictionary entries than all", [](QByteArray& f) { f[39] = 1; }},
        {"a rank changed", [](QByteArray& f) { f[48] = static_cast<char>(f[48] ^ 1); }},
        {"the last reference changed", [](QByteArray& f) { f[f.size() - 4] ^= 2; }},
    };
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    const QStringList expected = sortedListsOf(lexicon);
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    ASSERT_TRUE(ordercache::write(file, lexicon, TextOrder(lexicon)));
    const QByteArray whole = folder.read(u"order.bin"_s);
    ASSERT_NE(ordercache::read(file, lexicon), nullptr);

    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QByteArray damaged = whole;
        d.apply(damaged);
        folder.write(u"order.bin"_s, damaged);
        EXPECT_EQ(ordercache::read(file, lexicon), nullptr);

        Searcher searcher(lexicon);
        searcher.prepare(file);
        searcher.waitUntilPrepared();
        EXPECT_EQ(listsOf(searcher), expected);
        EXPECT_EQ(folder.read(u"order.bin"_s), whole); // made anew
    }
}

TEST(OrderCache, AFileThatCannotBeWrittenLeavesTheSearchesAsTheyAre)
{
    const TempFolder folder;
    folder.write(u"a file"_s, "not a folder");
    const QString file = folder.path(u"a file/order.bin"_s);
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    EXPECT_FALSE(ordercache::write(file, lexicon, TextOrder(lexicon)));

    Searcher searcher(lexicon);
    searcher.prepare(file);
    searcher.waitUntilPrepared();
    EXPECT_TRUE(searcher.hasOrder());
    EXPECT_EQ(listsOf(searcher), sortedListsOf(lexicon));
    EXPECT_EQ(folder.read(u"a file"_s), "not a folder");
}

TEST(OrderCache, EachWordListFolderHasAFileOfItsOwnInTheCacheFolder)
{
    const TempFolder one;
    const TempFolder other;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString file = ordercache::fileFor(one.dir());
    EXPECT_TRUE(file.startsWith(cache + u'/')) << file.toStdString();
    EXPECT_NE(file, ordercache::fileFor(other.dir()));
    EXPECT_EQ(file, ordercache::fileFor(QDir(one.dir().path() + u"/."_s)));
}

TEST(OrderCache, OnlyARegularFileIsRead)
{
    // A named pipe at the file's place would make opening it wait for a writer (at start-up,
    // before the window shows): it is passed over, and replaced by the order worked out.
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    auto reading = std::async(std::launch::async, [&] { return ordercache::read(file, lexicon); });
    const bool returned = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // Let the reader go, so that the test ends.
        const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY);
        ::close(writer);
    }
    ASSERT_TRUE(returned) << "opening the named pipe waited";
    EXPECT_EQ(reading.get(), nullptr);

    Searcher searcher(lexicon);
    searcher.prepare(file);
    searcher.waitUntilPrepared();
    EXPECT_EQ(listsOf(searcher), sortedListsOf(lexicon));
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_NE(ordercache::read(file, lexicon), nullptr);
}

TEST(OrderCache, TheFileSizeOfTheLargestTablesIsCountedWithoutOverflow)
{
    // A header of 48 bytes; four numbers for each entry (its rank on both sides in both
    // orders), two for each text.
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr std::uint32_t kMostTexts = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(ordercache::fileSize(3, 2, 7), 48u + (4u * 5u + 2u * 7u) * 4u);
    EXPECT_EQ(ordercache::fileSize(kMost, kMost, kMostTexts),
              48u + (4u * (2u * std::size_t{kMost}) + 2u * std::size_t{kMostTexts}) * 4u);
}

} // namespace
} // namespace search
