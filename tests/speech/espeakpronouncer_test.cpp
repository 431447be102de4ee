// espeak-ng's Dutch voice as the program's pronouncer: the real engine, on words whose
// sounds a reader can check, on every word of the sample list, from several threads, and
// without its data.

#include "lexicon/codepage.h"
#include "lexicon/loading.h"
#include "search/pronunciation.h"
#include "speech/espeakphonemes.h"
#include "speech/espeakpronouncer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace speech {
namespace {

// The names of a kept pronunciation, each with its mark.
std::vector<std::string_view> namesOf(std::string_view kept)
{
    std::vector<std::string_view> names;
    while (!kept.empty()) {
        const std::size_t space = kept.find(' ');
        names.push_back(kept.substr(0, space));
        kept.remove_prefix(space == std::string_view::npos ? kept.size() : space + 1);
    }
    return names;
}

TEST(EspeakPronouncer, SaysWordsAsTheDutchVoiceDoes)
{
    EspeakPronouncer pronouncer;
    ASSERT_TRUE(pronouncer.available());
    struct Case
    {
        QString text;
        std::string kept;
    };
    const Case cases[] = {
        {u"vlinder"_s, "v l 'I n d .@ r"},
        {u"geleden"_s, "Q .@ l 'e: d .@ n"},
        {u"bioscoop"_s, "b ,i .O s k 'o: p"},
        {u"museum"_s, "m 'y z ,e: .8 m"},
        {u"uiteindelijk"_s, "'Wy t ,EI n d .@ l .@ k"},
        {u"koeien"_s, "k 'u j .@ n"},
        {u"idee"_s, ".i d 'e:"},
        {u"ruïne"_s, "r .y 'i n .@"}, // the diaeresis reaches espeak-ng as UTF-8
        {u"kraai"_s, "k r 'a: j"},
        {u"'t huis"_s, ".@ t h 'Wy s"},
        {u"de vlinder vliegt"_s, "d .@ v l 'I n d .@ r v l 'i x t"},
        {u"ijs-kast"_s, "'EI s k 'A s t"},
        {u"kraai, koe; ja. nee"_s, "k r 'a: j k 'u j 'a: n 'e:"}, // clause after clause
        {u"onwillig"_s, ".O n v# 'I l .@ x"}, // the primary stress espeak-ng speaks it with
        {u"software"_s, "s '0 f t w .e@"},    // read as English
        {u""_s, ""},
        {u"  "_s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(pronouncer.pronounce(c.text), c.kept);
    }
}

// The consonants the Dutch voice says; a name that is neither one of these nor a vowel
// would be a sound the conversion does not know, perhaps a vowel counted as none.
const std::set<std::string_view> kDutchConsonants = {
    "*", ";", "D", "N",  "Q", "S", "Z", "b", "d",  "dZ", "f",  "g", "h", "j", "k",
    "l", "m", "n", "n^", "p", "r", "s", "t", "tS", "v",  "v#", "w", "x", "z",
};

TEST(EspeakPronouncer, SaysEveryTextOfTheSampleInNamesItKnows)
{
    lexicon::Lexicon sample;
    lexicon::load(sample, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    EspeakPronouncer pronouncer;
    ASSERT_TRUE(pronouncer.available());
    int said = 0;
    std::set<std::string> unknown;
    for (const lexicon::Column column :
         {lexicon::Column::DictionaryDutch, lexicon::Column::DictionaryDialect,
          lexicon::Column::PlacesDutch, lexicon::Column::PlacesDialect}) {
        for (int position = 1; position <= sample.table(column).count(); ++position) {
            const QString text = lexicon::codepage::widen(sample.text(column, position));
            const std::string kept = pronouncer.pronounce(text);
            SCOPED_TRACE(text.toStdString() + ": " + kept);
            ASSERT_TRUE(search::pronunciation::isWellFormed(kept));
            said += kept.empty() ? 0 : 1;
            for (const std::string_view name : namesOf(kept)) {
                const bool marked =
                    name.front() == '\'' || name.front() == ',' || name.front() == '.';
                const std::string_view bare = marked ? name.substr(1) : name;
                const bool known = marked ? espeak::isVowel(bare) : kDutchConsonants.contains(bare);
                if (!known)
                    unknown.emplace(name);
            }
        }
    }
    EXPECT_THAT(unknown, testing::IsEmpty());
    EXPECT_GT(said, 300); // every entry says something: not a run of empty answers
}

TEST(EspeakPronouncer, NamesItsVersionVoiceAndDataInItsSignature)
{
    EspeakPronouncer pronouncer;
    ASSERT_TRUE(pronouncer.available());
    const QString signature = QString::fromStdString(pronouncer.signature());
    EXPECT_TRUE(QRegularExpression(u"^espeak-ng \\d+\\.\\d+\\S* nl, data [0-9a-f]{16}, form 1$"_s)
                    .match(signature)
                    .hasMatch())
        << signature.toStdString();
    EXPECT_EQ(EspeakPronouncer().signature(), pronouncer.signature());
}

TEST(EspeakPronouncer, LetsThreadsTakeTurnsAtTheOneEngine)
{
    const QStringList words = {u"vlinder"_s,  u"ginder"_s, u"geleden"_s, u"beneden"_s,
                               u"bioscoop"_s, u"museum"_s, u"koeien"_s,  u"uiteindelijk"_s,
                               u"tijd"_s,     u"feit"_s,   u"kou"_s,     u"vrouw"_s,
                               u"hart"_s,     u"zwart"_s,  u"koning"_s,  u"woning"_s};
    EspeakPronouncer pronouncer;
    std::vector<std::string> inARow;
    for (const QString& word : words)
        inARow.push_back(pronouncer.pronounce(word));

    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::vector<std::vector<std::string>> saidBy(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            EspeakPronouncer own; // objects of their own, one engine
            for (int round = 0; round < kRounds; ++round)
                for (qsizetype w = 0; w < words.size(); ++w)
                    saidBy[t].push_back(own.pronounce(words[(w + t) % words.size()]));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(saidBy[t].size(), std::size_t(kRounds * words.size()));
        for (std::size_t i = 0; i < saidBy[t].size(); ++i)
            EXPECT_EQ(saidBy[t][i], inARow[(i + t) % inARow.size()]) << "thread " << t;
    }
}

TEST(EspeakPronouncer, WithoutItsDataSaysNothingAndSaysSo)
{
    // In a process of its own: the engine of this one has started. espeak-ng looks for its
    // data in the folder ESPEAK_DATA_PATH names; an empty one has none.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EXIT(
        {
            qputenv("ESPEAK_DATA_PATH", QFile::encodeName(empty.path()));
            EspeakPronouncer pronouncer;
            const bool unavailable = !pronouncer.available() &&
                                     pronouncer.pronounce(u"vlinder"_s).empty() &&
                                     pronouncer.signature() == "espeak-ng unavailable";
            std::exit(unavailable ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace speech
