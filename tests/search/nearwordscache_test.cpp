// The near words' index kept beside the order of all words: used again for the same texts,
// never for other texts nor from a damaged file, every number checked; the near words are
// the same either way.

#include "lexicon/codepage.h"
#include "search/nearwordscache.h"
#include "search/nearwordsindex.h"
#include "search/ordercache.h"
#include "search/searcher.h"
#include "search/textorder.h"
#include "support/fixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <xxhash.h>

using namespace Qt::StringLiterals;

namespace search {
// Apart from the order cache's tests, which the unity build compiles with these.
namespace keptnearwords {
namespace {

using testsupport::cp1252;
using testsupport::makeLexicon;
using testsupport::Pairs;
using testsupport::TempFolder;

// With texts that hold characters the model leaves to ICU (æ, ß): odd ranks.
const Pairs kWords = {
    {"kraai", "kroai"},           {"bank", "baank"},    {"bank", "bankske"}, {"zul", "zul"},
    {cp1252(u8"ætsen"), "etse"},  {"straat", "stroat"}, {"deur", "deure"},   {"banaan", "banoan"},
    {"kroeg", cp1252(u8"kroêg")}, {"a", cp1252(u8"aß")}};
const Pairs kPlaces = {{"Zulmaar", "Zulmoar"}, {"Bree", "Brie"}, {"Baarle", "Boarle"}};

// Near words of a few texts in both languages, as a user sees them.
std::vector<std::string> nearWordsOf(Searcher& searcher)
{
    std::vector<std::string> seen;
    for (const Languages language : {kDutch, kDialect}) {
        for (const QString& typed :
             {u"kraa"_s, u"bnk"_s, u"zulmoar"_s, u"etsen"_s, u"stroat"_s, u"kroeg"_s, u"as"_s}) {
            for (const NearWord& word : searcher.nearWords(language, typed))
                seen.push_back(std::string(word.text) + (word.otherLanguage ? " (other)" : ""));
            seen.emplace_back("|");
        }
    }
    return seen;
}

// The near words as the searches give them with an index made on the spot.
std::vector<std::string> expectedNearWords(const lexicon::Lexicon& lexicon)
{
    Searcher searcher(lexicon);
    searcher.prepare();
    searcher.waitUntilPrepared();
    return nearWordsOf(searcher);
}

QDateTime lastChange(const QString& path)
{
    return QFileInfo(path).lastModified();
}

void setLastChange(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));

TEST(NearWordsCache, IsKeptBesideTheOrderAndUsedByTheNextStartAtOnce)
{
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    const QString kept = folder.path(u"order.near"_s);
    EXPECT_EQ(nearwordscache::fileBeside(file), kept);
    const lexicon::Lexicon first = makeLexicon(kWords, kPlaces);
    const std::vector<std::string> expected = expectedNearWords(first);
    ASSERT_FALSE(expected.empty());
    {
        Searcher searcher(first);
        searcher.prepare(file);
        searcher.waitUntilPrepared();
        ASSERT_TRUE(QFileInfo(kept).isFile());
    }
    setLastChange(kept, kLongAgo);

    // The next start of the window loads the same word list anew: its near words are there
    // before anything is waited for, from the index as it was kept.
    const lexicon::Lexicon again = makeLexicon(kWords, kPlaces);
    Searcher searcher(again);
    searcher.prepare(file);
    EXPECT_EQ(nearWordsOf(searcher), expected);
    searcher.waitUntilPrepared();
    EXPECT_EQ(lastChange(kept), kLongAgo) << "made anew instead of used";

    // A program that answers and ends reads it at its first near words.
    Searcher answering(again);
    answering.useKeptOrder(file, ordercache::orderFor(ordercache::readAhead(file), again));
    EXPECT_EQ(nearWordsOf(answering), expected);
    EXPECT_EQ(lastChange(kept), kLongAgo) << "made anew instead of used";
}

TEST(NearWordsCache, AProgramThatAnswersAndEndsKeepsTheIndexItMade)
{
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    const std::vector<std::string> expected = expectedNearWords(lexicon);
    ASSERT_TRUE(ordercache::write(file, lexicon, TextOrder(lexicon)));
    {
        Searcher searcher(lexicon);
        searcher.useKeptOrder(file, ordercache::orderFor(ordercache::readAhead(file), lexicon));
        EXPECT_EQ(nearWordsOf(searcher), expected);
    }
    const TextOrder order(lexicon);
    const std::unique_ptr<NearWordsIndex> kept =
        nearwordscache::read(folder.path(u"order.near"_s), lexicon, order);
    ASSERT_NE(kept, nullptr);
    const NearWordsIndex made(lexicon, order);
    EXPECT_EQ(kept->parts().firstKinds, made.parts().firstKinds);
    EXPECT_EQ(kept->parts().oddRanks, made.parts().oddRanks);
}

TEST(NearWordsCache, IsNotUsedForOtherWordsButMadeAnewForThem)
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
    std::swap(swapped[0], swapped[3]);
    Pairs oneMore = kWords;
    oneMore.emplace_back("bak", "bak");
    const std::vector<Change> changes = {
        {"a dialect word changed by a letter", oneLetter, kPlaces},
        {"the same words in another order", swapped, kPlaces},
        {"a word more", oneMore, kPlaces},
        {"no place names", kWords, {}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const QString file = folder.path(u"order.bin"_s);
        const QString kept = folder.path(u"order.near"_s);
        const lexicon::Lexicon before = makeLexicon(kWords, kPlaces);
        const lexicon::Lexicon after = makeLexicon(c.words, c.places);
        const TextOrder orderBefore(before);
        ASSERT_TRUE(nearwordscache::write(kept, before, NearWordsIndex(before, orderBefore)));
        // Its order is kept anew (as it would be after such a change), the index not.
        ASSERT_TRUE(ordercache::write(file, after, TextOrder(after)));

        const TextOrder orderAfter(after);
        EXPECT_EQ(nearwordscache::read(kept, after, orderAfter), nullptr);
        Searcher searcher(after);
        searcher.prepare(file);
        searcher.waitUntilPrepared();
        EXPECT_EQ(nearWordsOf(searcher), expectedNearWords(after));
        // Kept anew, for the changed words only.
        EXPECT_NE(nearwordscache::read(kept, after, orderAfter), nullptr);
        EXPECT_EQ(nearwordscache::read(kept, before, orderBefore), nullptr);
    }
}

// The file: a header of 48 bytes (name, version, byte order, what it was made from, number
// of texts, number of odd texts, hash of the rest), then the first kinds of each rank and
// the odd ranks, 32-bit numbers each.
constexpr qsizetype kHeader = 48;

// The file's hash of its numbers made to fit them again, so that a damage reaches the
// checks of what the numbers say.
void fitHash(QByteArray& file)
{
    const std::uint64_t hash =
        XXH3_64bits(file.constData() + kHeader, static_cast<std::size_t>(file.size() - kHeader));
    std::memcpy(file.data() + 40, &hash, sizeof hash);
}

std::uint32_t numberAt(const QByteArray& file, qsizetype at)
{
    std::uint32_t n = 0;
    std::memcpy(&n, file.constData() + at, sizeof n);
    return n;
}

void setNumber(QByteArray& file, qsizetype at, std::uint32_t n)
{
    std::memcpy(file.data() + at, &n, sizeof n);
}

TEST(NearWordsCache, ADamagedFileIsNotUsedButMadeAnew)
{
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    const TextOrder order(lexicon);
    const NearWordsIndex index(lexicon, order);
    const NearWordsIndex::Parts& parts = index.parts();
    ASSERT_GE(parts.oddRanks.size(), 2u);
    const auto texts = static_cast<qsizetype>(parts.firstKinds.size());
    const auto kindsOf = [&](std::uint32_t rank) { return kHeader + 4 * rank; };
    const qsizetype oddAt = kHeader + 4 * texts;
    // Ordinary ranks: the first of a text of one character, the first of four or more, and
    // one after that of another first class.
    const auto firstOrdinary = [&](std::uint32_t from,
                                   const std::function<bool(std::uint32_t)>& is) {
        while (from < static_cast<std::uint32_t>(texts) && (index.odd(from) || !is(from)))
            ++from;
        return from;
    };
    const std::uint32_t oneLetter = firstOrdinary(
        0, [&](std::uint32_t r) { return index.kindAt(r, 0) != 0 && index.kindAt(r, 1) == 0; });
    const std::uint32_t longer =
        firstOrdinary(0, [&](std::uint32_t r) { return index.kindAt(r, 3) != 0; });
    const std::uint32_t later = firstOrdinary(
        longer + 1, [&](std::uint32_t r) { return index.kindAt(r, 0) != index.kindAt(longer, 0); });
    ASSERT_LT(oneLetter, static_cast<std::uint32_t>(texts));
    ASSERT_LT(later, static_cast<std::uint32_t>(texts));

    struct Damage
    {
        const char* name;
        std::function<void(QByteArray&)> apply;
    };
    const std::vector<Damage> damages = {
        {"empty", [](QByteArray& f) { f.clear(); }},
        {"the header only", [](QByteArray& f) { f.truncate(kHeader); }},
        {"cut short", [](QByteArray& f) { f.chop(4); }},
        {"longer", [](QByteArray& f) { f.append(4, '\0'); }},
        {"another file's name", [](QByteArray& f) { f[0] = 'X'; }},
        {"another version", [](QByteArray& f) { f[8] = 9; }},
        {"another byte order", [](QByteArray& f) { std::swap(f[12], f[15]); }},
        {"made from other texts", [](QByteArray& f) { f[16] = static_cast<char>(f[16] ^ 1); }},
        {"more texts claimed", [](QByteArray& f) { f[35] = 1; }},
        {"an odd text fewer claimed, a number more",
         [&](QByteArray& f) { f[36] = static_cast<char>(f[36] - 1); }},
        {"a kind changed", [&](QByteArray& f) { f[kHeader] = static_cast<char>(f[kHeader] ^ 1); }},
        // The hash made to fit: the numbers themselves are checked.
        {"a kind beyond the classes",
         [&](QByteArray& f) {
             f[kindsOf(longer) + 3] = 65;
             fitHash(f);
         }},
        {"a kind after the end of its text",
         [&](QByteArray& f) {
             f[kindsOf(oneLetter) + 2] = 5;
             fitHash(f);
         }},
        {"texts out of the order of their classes",
         [&](QByteArray& f) {
             const std::uint32_t a = numberAt(f, kindsOf(longer));
             setNumber(f, kindsOf(longer), numberAt(f, kindsOf(later)));
             setNumber(f, kindsOf(later), a);
             fitHash(f);
         }},
        {"an odd rank beyond the texts",
         [&](QByteArray& f) {
             setNumber(f, f.size() - 4, static_cast<std::uint32_t>(texts));
             fitHash(f);
         }},
        {"odd ranks out of their order",
         [&](QByteArray& f) {
             const std::uint32_t first = numberAt(f, oddAt);
             setNumber(f, oddAt, numberAt(f, oddAt + 4));
             setNumber(f, oddAt + 4, first);
             fitHash(f);
         }},
        {"an odd rank twice",
         [&](QByteArray& f) {
             setNumber(f, oddAt + 4, numberAt(f, oddAt));
             fitHash(f);
         }},
        {"an odd text with kinds",
         [&](QByteArray& f) {
             setNumber(f, kindsOf(parts.oddRanks[0]), 1);
             fitHash(f);
         }},
    };
    const std::vector<std::string> expected = expectedNearWords(lexicon);
    const TempFolder folder;
    const QString file = folder.path(u"order.bin"_s);
    const QString kept = folder.path(u"order.near"_s);
    ASSERT_TRUE(ordercache::write(file, lexicon, order));
    ASSERT_TRUE(nearwordscache::write(kept, lexicon, index));
    const QByteArray whole = folder.read(u"order.near"_s);
    ASSERT_EQ(whole.size(), kHeader + 4 * (texts + static_cast<qsizetype>(parts.oddRanks.size())));
    ASSERT_NE(nearwordscache::read(kept, lexicon, order), nullptr);

    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QByteArray damaged = whole;
        d.apply(damaged);
        ASSERT_NE(damaged, whole);
        folder.write(u"order.near"_s, damaged);
        EXPECT_EQ(nearwordscache::read(kept, lexicon, order), nullptr);

        Searcher searcher(lexicon);
        searcher.prepare(file);
        searcher.waitUntilPrepared();
        EXPECT_EQ(nearWordsOf(searcher), expected);
        EXPECT_EQ(folder.read(u"order.near"_s), whole); // made anew
    }
}

TEST(NearWordsCache, OnlyPartsThatFitTheOrderMakeAnIndex)
{
    const lexicon::Lexicon lexicon = makeLexicon(kWords, kPlaces);
    const TextOrder order(lexicon);
    const NearWordsIndex made(lexicon, order);
    const NearWordsIndex again(order, made.parts());
    for (std::uint32_t rank = 0; rank < order.textCount(); ++rank) {
        EXPECT_EQ(again.odd(rank), made.odd(rank)) << rank;
        for (std::size_t i = 0; i < NearWordsIndex::kKept; ++i)
            EXPECT_EQ(again.kindAt(rank, i), made.kindAt(rank, i)) << rank;
    }
    for (std::size_t a = 0; a <= NearWordsIndex::kKinds; ++a) {
        for (std::size_t b = 0; b < (a < NearWordsIndex::kKinds ? NearWordsIndex::kKinds : 1); ++b)
            EXPECT_EQ(again.start(a, b), made.start(a, b)) << a << ' ' << b;
    }

    const std::vector<std::pair<const char*, std::function<void(NearWordsIndex::Parts&)>>> unfit = {
        {"a text more", [](NearWordsIndex::Parts& p) { p.firstKinds.push_back(0); }},
        {"a text fewer", [](NearWordsIndex::Parts& p) { p.firstKinds.pop_back(); }},
        // Their kinds of 0 stand where the texts of their first classes stand.
        {"no odd texts", [](NearWordsIndex::Parts& p) { p.oddRanks.clear(); }},
        {"a text of one class less than the one before it",
         [&](NearWordsIndex::Parts& p) {
             // The first ordinary text of two characters or more, and the next one.
             std::uint32_t before = 0;
             while (made.odd(before) || made.kindAt(before, 1) == 0)
                 ++before;
             const std::uint32_t next = made.nextOrdinary(before + 1, order.textCount());
             ASSERT_LT(next, order.textCount());
             p.firstKinds[next] = static_cast<std::uint32_t>(made.kindAt(before, 0) |
                                                             (made.kindAt(before, 1) - 1) << 8);
         }},
    };
    for (const auto& [name, change] : unfit) {
        SCOPED_TRACE(name);
        NearWordsIndex::Parts parts = made.parts();
        change(parts);
        EXPECT_THROW(NearWordsIndex(order, std::move(parts)), std::invalid_argument);
    }
}

} // namespace
} // namespace keptnearwords
} // namespace search
