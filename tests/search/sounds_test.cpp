// The rhymes by sound: the keys of a pronunciation, the runs of vowels of a spelling, the
// pronunciations kept between runs, and the searches and syllables that use them.

#include "search/pronunciation.h"
#include "search/searcher.h"
#include "search/soundcache.h"
#include "search/soundindex.h"
#include "support/fakepronouncer.h"
#include "support/fixture.h"
#include "support/lists.h"
#include "support/printers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::cp1252;
using testsupport::FakePronouncer;
using testsupport::makeLexicon;
using testsupport::TempFolder;

TEST(Pronunciation, KeysRunFromTheLastPrimaryStress)
{
    struct Case
    {
        const char* kept;
        const char* full;
        const char* vowels;
        int syllables;
        int fromStress;
    };
    const Case cases[] = {
        {"v l 'I n d .@ r", "I n d @ r", "I @", 2, 2},
        {"Q .@ l 'e: d .@ n", "e: d @ n", "e: @", 3, 2},
        {"m ,e: l .o: d 'i", "i", "i", 3, 1},
        {"b ,i .O s k 'o: p", "o: p", "o:", 3, 1},
        // Of two words, the last primary stress.
        {"d .@ k 'o: n .I N 'V U", "V U", "V", 4, 1},
        // No primary stress: from the first vowel.
        {"d .@ ,A", "@ A", "@ A", 2, 2},
        {"p s t", "", "", 0, 0},
        {"", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        const pronunciation::Keys keys = pronunciation::keysOf(c.kept);
        EXPECT_EQ(keys.full, c.full);
        EXPECT_EQ(keys.vowels, c.vowels);
        EXPECT_EQ(keys.syllables, c.syllables);
        EXPECT_EQ(keys.vowelsFromStress, c.fromStress);
    }
}

TEST(Pronunciation, AKeptPronunciationIsPrintableNamesBetweenSingleSpaces)
{
    EXPECT_TRUE(pronunciation::isWellFormed(""));
    EXPECT_TRUE(pronunciation::isWellFormed("v l 'I n d .@ r"));
    for (const std::string_view bad : {" a", "a ", "a  b", "a\tb", "a\nb", "\xE9"})
        EXPECT_FALSE(pronunciation::isWellFormed(bad)) << bad;
}

TEST(Pronunciation, TheRunsOfVowelsOfASpelling)
{
    struct Case
    {
        QString word;
        int syllables;
        int fromRun;
        QString ending;
        std::string vowels; // from that run
    };
    const Case cases[] = {
        {u"vlinder"_s, 2, 2, u"inder"_s, "i e"},
        {u"liefde"_s, 2, 2, u"iefde"_s, "ie e"},
        {u"melodie"_s, 3, 1, u"ie"_s, "ie"},
        {u"kroai"_s, 1, 1, u"oai"_s, "oai"},
        {u"ruïne"_s, 3, 2, u"ïne"_s, QString(u"ï e"_s).toLatin1().toStdString()},
        {u"baby"_s, 2, 1, u"y"_s, "y"},
        {u"KRAAI"_s, 1, 1, u"AAI"_s, "aai"},
        {u"brrr"_s, 0, 1, u"brrr"_s, ""},
        // More runs asked for than the word has: from the first.
        {u"tijd"_s, 1, 3, u"ijd"_s, "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(pronunciation::spelledSyllables(c.word), c.syllables);
        EXPECT_EQ(pronunciation::endingFromRun(c.word, c.fromRun), c.ending);
        EXPECT_EQ(pronunciation::spelledVowels(c.word, c.fromRun), c.vowels);
    }
}

// The kept pronunciations of a few words.
soundcache::Sounds someSounds()
{
    return soundcache::Sounds({{"vlinder", "v l 'I n d .@ r"}, {"kou", "k 'VU"}, {"ginder", ""}});
}

TEST(SoundCache, WhatIsKeptIsReadBackByTheSameEngineOnly)
{
    TempFolder folder;
    const QString file = folder.path(u"sounds"_s);
    ASSERT_TRUE(soundcache::write(file, "engine 1", someSounds()));
    const std::optional<soundcache::Sounds> read = soundcache::read(file, "engine 1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records(), someSounds().records());
    ASSERT_TRUE(read->find("kou"));
    EXPECT_EQ(*read->find("kou"), "k 'VU");
    EXPECT_FALSE(read->find("ko"));
    EXPECT_FALSE(soundcache::read(file, "engine 2"));
    EXPECT_FALSE(soundcache::read(folder.path(u"none"_s), "engine 1"));
}

TEST(SoundCache, ADamagedFileIsNotUsed)
{
    TempFolder folder;
    const QString file = folder.path(u"sounds"_s);
    ASSERT_TRUE(soundcache::write(file, "engine 1", someSounds()));
    const QByteArray whole = folder.read(u"sounds"_s);
    // Every byte changed in turn, and the file cut short at every length.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        folder.write(u"sounds"_s, damaged);
        EXPECT_FALSE(soundcache::read(file, "engine 1")) << "byte " << at;
        folder.write(u"sounds"_s, whole.left(at));
        EXPECT_FALSE(soundcache::read(file, "engine 1")) << "cut at " << at;
    }
}

TEST(SoundCache, AWordGivenTwiceKeepsItsLastPronunciation)
{
    soundcache::Sounds sounds({{"b", "1"}, {"a", "2"}, {"b", "3"}});
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(*sounds.find("b"), "3");
    sounds.add({{"a", "4"}, {"c", "5"}});
    EXPECT_EQ(sounds.records(),
              (std::vector<soundcache::Sounds::Record>{{"a", "4"}, {"b", "3"}, {"c", "5"}}));
    sounds.keepOnly({"a", "c"});
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_FALSE(sounds.find("b"));
}

// A small list of Dutch words (with Brammels words beside them) and place names.
lexicon::Lexicon rhymeLexicon(const std::vector<std::string>& more = {})
{
    testsupport::Pairs dictionary = {
        {"vlinder", "vlinder"},
        {"ginder", "ginner"},
        {"kinder", "kinner"},
        {"kelder", "kelder"},
        {"vader", "voader"},
        {"tijd", "tied"},
        {"feit", "fait"},
        {"wijd", "wied"},
        {"kou", "kaw"},
        {"vrouw", "vraw"},
        {"hart", "hart"},
        {"zwart", "zwart"},
        {"geleden", "geleje"},
        {"beneden", "beneje"},
        {"koning", cp1252(u8"könning")},
        {"woning", cp1252(u8"wönning")},
        {"ring", "rink"},
        {"bomen", "boame"},
        {"rozen", "roaze"},
        {"rokken", "rokke"},
        {"lief", "leef"},
        {"diep", "deep"},
        {"melodie", "melodie"},
        {"bioscoop", "bioscoop"},
        {"bolle", "bolle"},
        {"koeien", "koeien"},
    };
    for (const std::string& word : more)
        dictionary.emplace_back(word, word);
    return makeLexicon(dictionary, {{"Zwolle", "Zwol"}}, {{"oa", "ao"}, {"ee", "ie"}});
}

QStringList rhymes(Searcher& searcher, Languages language, RhymeKind kind, const QString& typed,
                   const RhymeNarrowing& narrowing = {}, Searcher::RhymeCounts* counts = nullptr)
{
    ListModel list;
    const Searcher::RhymeCounts c = searcher.findRhymes(language, kind, typed, narrowing, list);
    if (counts)
        *counts = c;
    return testsupport::itemsOf(list);
}

// A searcher of `lexicon` as a program that answers questions uses it, with every
// pronunciation worked out.
struct Answering
{
    explicit Answering(const lexicon::Lexicon& lexicon, std::shared_ptr<FakePronouncer> p,
                       const QString& file = {})
        : searcher(lexicon), pronouncer(std::move(p))
    {
        searcher.useKeptOrder({}, nullptr);
        searcher.useSounds(pronouncer, file);
        searcher.waitForSounds();
    }
    Searcher searcher;
    std::shared_ptr<FakePronouncer> pronouncer;
};

TEST(SoundRhymes, DutchWordsRhymeByTheirSoundsFromTheStressedVowel)
{
    const lexicon::Lexicon lexicon = rhymeLexicon();
    Answering a(lexicon, std::make_shared<FakePronouncer>(testsupport::dutchSounds()));
    struct Case
    {
        RhymeKind kind;
        QString typed;
        QStringList rhymes; // in the rhyme order
    };
    const Case cases[] = {
        {RhymeKind::Full, u"vlinder"_s, {u"ginder"_s, u"kinder"_s, u"vlinder"_s}},
        // An ending typed as it is spelled: the sounds of the words spelled so from their
        // stressed vowel.
        {RhymeKind::Full, u"inder"_s, {u"ginder"_s, u"kinder"_s, u"vlinder"_s}},
        {RhymeKind::Full, u"tijd"_s, {u"tijd"_s, u"wijd"_s, u"feit"_s}},
        {RhymeKind::Full, u"kou"_s, {u"kou"_s, u"vrouw"_s}},
        {RhymeKind::Full, u"hart"_s, {u"hart"_s, u"zwart"_s}},
        {RhymeKind::Full, u"geleden"_s, {u"geleden"_s, u"beneden"_s}},
        {RhymeKind::Full, u"koning"_s, {u"koning"_s, u"woning"_s}},
        {RhymeKind::Vowel, u"bomen"_s, {u"bomen"_s, u"rozen"_s}},
        // The last stressed vowel of melodie too.
        {RhymeKind::Vowel, u"lief"_s, {u"melodie"_s, u"lief"_s, u"diep"_s}},
        // A place name rhymes too.
        {RhymeKind::Full, u"bolle"_s, {u"bolle"_s, u"Zwolle"_s}},
        // A text no word shares a sound with.
        {RhymeKind::Full, u"xyz"_s, {}},
        // A word not of the list, nor spelled so at the end of one: by what the pronouncer
        // says of it and of the words that end on its last vowels.
        {RhymeKind::Full, u"spinder"_s, {u"ginder"_s, u"kinder"_s, u"vlinder"_s}},
        {RhymeKind::Vowel, u"sproken"_s, {u"bomen"_s, u"rozen"_s}},
        {RhymeKind::Full, u"sproken"_s, {}},
        // Its vowels sound as those of words spelled otherwise.
        {RhymeKind::Vowel, u"sleip"_s, {u"tijd"_s, u"wijd"_s, u"feit"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Searcher::RhymeCounts counts;
        const QStringList found = rhymes(a.searcher, kDutch, c.kind, c.typed, {}, &counts);
        EXPECT_EQ(found, c.rhymes);
        EXPECT_EQ(counts.shown, c.rhymes.size());
        EXPECT_EQ(counts.found, c.rhymes.size());
        EXPECT_FALSE(counts.partial);
    }
}

TEST(SoundRhymes, ARhymeListIsNarrowedBySyllablesOrWithoutPlaceNames)
{
    const lexicon::Lexicon lexicon = rhymeLexicon();
    Answering a(lexicon, std::make_shared<FakePronouncer>(testsupport::dutchSounds()));
    Searcher::RhymeCounts counts;
    // Place names left out: Zwolle of the words that sound as "olle".
    EXPECT_EQ(rhymes(a.searcher, kDutch, RhymeKind::Full, u"olle"_s,
                     RhymeNarrowing{.withoutPlaces = true}, &counts),
              QStringList{u"bolle"_s});
    // The exact rhyme, narrowed: one syllable of the words ending on "ing".
    EXPECT_EQ(rhymes(a.searcher, kDutch, RhymeKind::Exact, u"ing"_s, RhymeNarrowing{.syllables = 1},
                     &counts),
              QStringList{u"ring"_s});
    EXPECT_EQ(counts.shown, 1);
    EXPECT_EQ(counts.found, 3);
    // Syllables by the pronunciation: koeien has one run of vowels and two said.
    EXPECT_EQ(
        rhymes(a.searcher, kDutch, RhymeKind::Full, u"koeien"_s, RhymeNarrowing{.syllables = 2}),
        QStringList{u"koeien"_s});
    EXPECT_EQ(
        rhymes(a.searcher, kDutch, RhymeKind::Full, u"koeien"_s, RhymeNarrowing{.syllables = 1}),
        QStringList{});
    // Brammels by its spelling; six or more.
    EXPECT_EQ(
        rhymes(a.searcher, kDialect, RhymeKind::Exact, u"n"_s, RhymeNarrowing{.syllables = 1}),
        QStringList{u"koeien"_s});
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Exact, u"e"_s,
                     RhymeNarrowing{.syllables = RhymeNarrowing::kSixOrMore}),
              QStringList{});
}

TEST(SoundRhymes, BrammelsRhymesByItsGroupsAndTheVowelsOfItsSpelling)
{
    const lexicon::Lexicon lexicon =
        rhymeLexicon({"kroa", "bloat", "moan", "proat", "kraoi", "lees", "pies", "zoaje"});
    Answering a(lexicon, std::make_shared<FakePronouncer>(testsupport::dutchSounds()));
    // Volrijm: the group of the ending; without a group, the exact ending only.
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Full, u"oa"_s), (QStringList{u"kroa"_s}));
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Full, u"ee"_s), (QStringList{u"melodie"_s}));
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Full, u"oat"_s),
              (QStringList{u"bloat"_s, u"proat"_s}));
    // Klinkerrijm: the last runs of vowels, as many as the text has.
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Vowel, u"oa"_s),
              (QStringList{u"kroa"_s, u"moan"_s, u"bloat"_s, u"proat"_s}));
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Vowel, u"oaje"_s),
              (QStringList{u"zoaje"_s, u"boame"_s, u"roaze"_s, u"voader"_s}));
    EXPECT_EQ(rhymes(a.searcher, kDialect, RhymeKind::Vowel, u"rrr"_s), QStringList{});
}

TEST(SoundRhymes, TheEndingOfAWordRunsFromItsStressedVowel)
{
    const lexicon::Lexicon lexicon = rhymeLexicon({"kroai"});
    Answering a(lexicon, std::make_shared<FakePronouncer>(testsupport::dutchSounds()));
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDutch, u"vlinder"_s), u"inder"_s);
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDutch, u"melodie"_s), u"ie"_s);
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDutch, u"geleden"_s), u"eden"_s);
    // Brammels: the group ending first; else the stress as the Dutch rules put it.
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDialect, u"kroa"_s), u"oa"_s);
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDialect, u"ginder"_s), u"inder"_s);
    // No pronunciation to be had: the last vowels.
    EXPECT_EQ(a.searcher.rhymeEndingOf(kDutch, u"onbekend"_s), u"end"_s);
    Searcher without(lexicon);
    without.useKeptOrder({}, nullptr);
    EXPECT_EQ(without.rhymeEndingOf(kDutch, u"vlinder"_s), u"er"_s);
}

TEST(SoundRhymes, TheSyllablesOfALineAreThoseOfItsWords)
{
    const lexicon::Lexicon lexicon = rhymeLexicon();
    Answering a(lexicon, std::make_shared<FakePronouncer>(testsupport::dutchSounds()));
    EXPECT_EQ(a.searcher.syllablesOf(kDutch, u"De vlinder, ginder!"_s), 1 + 2 + 2);
    EXPECT_EQ(a.searcher.syllablesOf(kDutch, u"koeien"_s), 2);
    EXPECT_EQ(a.searcher.syllablesOf(kDialect, u"koeien"_s), 1);
    EXPECT_EQ(a.searcher.syllablesOf(kDialect, u"'t kroai zit"_s), 2);
    EXPECT_EQ(a.searcher.listedSyllablesOf(kDutch, u"koeien"_s), 2);
    // A word not of the list is not worked out for a list: its spelling.
    EXPECT_EQ(a.searcher.listedSyllablesOf(kDutch, u"ruien"_s), 1);
    EXPECT_EQ(a.searcher.syllablesOf(kDutch, u""_s), 0);
}

TEST(SoundRhymes, BeforeThePronunciationsAreThereTheSearchSaysSo)
{
    const lexicon::Lexicon lexicon = rhymeLexicon();
    Searcher searcher(lexicon);
    searcher.useKeptOrder({}, nullptr);
    searcher.useSounds(std::make_shared<FakePronouncer>(testsupport::dutchSounds()), {});
    Searcher::RhymeCounts counts;
    EXPECT_EQ(rhymes(searcher, kDutch, RhymeKind::Full, u"vlinder"_s, {}, &counts), QStringList{});
    EXPECT_TRUE(counts.partial);
    EXPECT_FALSE(searcher.soundProgress().ready);
    EXPECT_TRUE(searcher.soundProgress().available);
    // The other kinds do not need them.
    EXPECT_EQ(rhymes(searcher, kDutch, RhymeKind::Exact, u"der"_s, {}, &counts).size(), 5);
    EXPECT_FALSE(counts.partial);
}

TEST(SoundRhymes, AWindowWorksThemOutInTheBackground)
{
    const lexicon::Lexicon lexicon = rhymeLexicon();
    Searcher searcher(lexicon);
    searcher.prepare();
    searcher.useSounds(std::make_shared<FakePronouncer>(testsupport::dutchSounds()), {});
    searcher.waitForSounds();
    const Searcher::SoundProgress p = searcher.soundProgress();
    EXPECT_TRUE(p.ready);
    EXPECT_EQ(p.done, p.total);
    EXPECT_EQ(p.total, 27u); // the Dutch words and the place name, each once
    EXPECT_EQ(rhymes(searcher, kDutch, RhymeKind::Full, u"kou"_s),
              (QStringList{u"kou"_s, u"vrouw"_s}));
}

TEST(SoundRhymes, KeptPronunciationsAreReadBackAndAWordAddedIsWorkedOutAlone)
{
    TempFolder folder;
    const QString file = folder.path(u"kept.sound"_s);
    const lexicon::Lexicon before = rhymeLexicon();
    {
        Answering first(before, std::make_shared<FakePronouncer>(testsupport::dutchSounds()), file);
        EXPECT_EQ(first.pronouncer->asked(), 27);
    }
    ASSERT_TRUE(QFile::exists(file));
    {
        Answering again(before, std::make_shared<FakePronouncer>(testsupport::dutchSounds()), file);
        EXPECT_EQ(again.pronouncer->asked(), 0);
        EXPECT_EQ(rhymes(again.searcher, kDutch, RhymeKind::Full, u"vlinder"_s).size(), 3);
    }
    const lexicon::Lexicon after = rhymeLexicon({"hinder"});
    {
        auto sounds = testsupport::dutchSounds();
        sounds[u"hinder"_s] = "h 'I n d .@ r";
        Answering added(after, std::make_shared<FakePronouncer>(sounds), file);
        EXPECT_EQ(added.pronouncer->asked(), 1);
        EXPECT_EQ(rhymes(added.searcher, kDutch, RhymeKind::Full, u"vlinder"_s).size(), 4);
    }
    {
        // Made by another engine: all worked out again.
        Answering other(
            after, std::make_shared<FakePronouncer>(testsupport::dutchSounds(), "fake 2"), file);
        EXPECT_EQ(other.pronouncer->asked(), 28);
    }
    // Damaged: all again too.
    QByteArray bytes = folder.read(u"kept.sound"_s);
    bytes[bytes.size() - 2] = 'x';
    folder.write(u"kept.sound"_s, bytes);
    Answering damaged(after, std::make_shared<FakePronouncer>(testsupport::dutchSounds(), "fake 2"),
                      file);
    EXPECT_EQ(damaged.pronouncer->asked(), 28);
}

// Many words, so that the keys' groups cross the index's words of 64 bits: each group of
// the index is exactly the words of one key, worked out here by comparing every pair.
TEST(SoundIndex, EachKeyHoldsExactlyTheWordsThatShareIt)
{
    testsupport::Pairs dictionary;
    std::vector<soundcache::Sounds::Record> records;
    const char* const vowels[] = {"a:", "E", "I", "o:", "u"};
    const char* const tails[] = {"t", "k s", "n d .@ r", "l .@", ""};
    for (int i = 0; i < 300; ++i) {
        const std::string word = "w" + std::to_string(i);
        dictionary.emplace_back(word, word);
        // A third without a pronunciation; the others with 25 keys over 5 vowel keys.
        if (i % 3 == 2)
            continue;
        const std::string kept = "p .@ '" + std::string(vowels[i % 5]) +
                                 (*tails[i / 5 % 5] ? " " : "") + tails[i / 5 % 5];
        records.emplace_back(word, kept);
    }
    const lexicon::Lexicon lexicon = makeLexicon(dictionary);
    const soundcache::Sounds sounds(records);
    const SoundIndex index(lexicon, sounds);
    ASSERT_EQ(index.size(), 300u);
    ASSERT_EQ(index.pronounced(), 200u);
    for (std::uint32_t n = 0; n < index.size(); ++n) {
        const std::string word(index.textOf(n));
        const std::string* kept = sounds.find(word);
        ASSERT_EQ(kept != nullptr, index.fullKeyOf(n) != SoundIndex::kNone) << word;
        if (!kept) {
            EXPECT_EQ(index.syllablesOf(n), 0) << word; // "w12" has no vowel
            continue;
        }
        const pronunciation::Keys keys = pronunciation::keysOf(*kept);
        std::set<std::string> sameFull;
        std::set<std::string> sameVowels;
        for (const auto& [other, otherKept] : sounds.records()) {
            const pronunciation::Keys o = pronunciation::keysOf(otherKept);
            if (o.full == keys.full)
                sameFull.insert(other);
            if (o.vowels == keys.vowels)
                sameVowels.insert(other);
        }
        std::set<std::string> full;
        index.forEachWithFullKey(index.fullKeyOf(n), [&](std::uint32_t m) {
            full.insert(std::string(index.textOf(m)));
        });
        std::set<std::string> vowel;
        index.forEachWithVowelKey(index.vowelKeyOfFull(index.fullKeyOf(n)), [&](std::uint32_t m) {
            vowel.insert(std::string(index.textOf(m)));
        });
        EXPECT_EQ(full, sameFull) << word;
        EXPECT_EQ(vowel, sameVowels) << word;
        EXPECT_EQ(index.syllablesOf(n), keys.syllables) << word;
        EXPECT_EQ(index.vowelsFromStressOf(index.fullKeyOf(n)), keys.vowelsFromStress) << word;
        EXPECT_EQ(index.numberOf(word), n);
    }
    EXPECT_FALSE(index.numberOf("w300"));
}

// A pronouncer that waits at each word asked on another thread than the test's, until the
// test lets it go on.
class HeldPronouncer : public FakePronouncer
{
public:
    HeldPronouncer() : FakePronouncer(testsupport::dutchSounds()) {}
    std::string pronounce(const QString& text) override
    {
        if (std::this_thread::get_id() == test_)
            return FakePronouncer::pronounce(text);
        std::unique_lock lock(mutex_);
        ++waiting_;
        asked_.notify_all();
        letGo_.wait(lock, [&] { return free_; });
        lock.unlock();
        return FakePronouncer::pronounce(text);
    }
    void waitUntilAsked()
    {
        std::unique_lock lock(mutex_);
        asked_.wait(lock, [&] { return waiting_ > 0; });
    }
    void letGo()
    {
        {
            const std::lock_guard lock(mutex_);
            free_ = true;
        }
        letGo_.notify_all();
    }

private:
    const std::thread::id test_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable letGo_;
    int waiting_ = 0;
    bool free_ = false;
};

TEST(SoundsInTheBackground, ASearchMeanwhileIsPartialAndAStopKeepsWhatWasDone)
{
    TempFolder folder;
    const QString file = folder.path(u"kept.sound"_s);
    const lexicon::Lexicon lexicon = rhymeLexicon();
    auto held = std::make_shared<HeldPronouncer>();
    {
        Searcher searcher(lexicon);
        searcher.prepare();
        searcher.useSounds(held, file);
        held->waitUntilAsked();
        Searcher::RhymeCounts counts;
        rhymes(searcher, kDutch, RhymeKind::Full, u"vlinder"_s, {}, &counts);
        EXPECT_TRUE(counts.partial);
        EXPECT_FALSE(searcher.soundProgress().ready);
        // Stopped while a word waits: the word is done, the work ends, nothing else waits.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held->letGo();
        });
        searcher.reset();
        letGo.join();
        EXPECT_FALSE(searcher.soundProgress().available && searcher.soundProgress().ready);
    }
    // What was worked out before the stop was kept.
    const std::optional<soundcache::Sounds> kept = soundcache::read(file, "fake 1");
    ASSERT_TRUE(kept);
    EXPECT_GE(kept->size(), 1u);
    EXPECT_LT(kept->size(), 27u);
}

} // namespace
} // namespace search