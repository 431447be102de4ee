// The rhymes by sound on the full-size word list: the index of the pronunciations' keys,
// the searches through it and the narrowing by syllables, the kept pronunciations read
// back. The generated words have no real pronunciation: a pronouncer of their spelling
// stands in (each letter a phoneme, each run of vowels one vowel, the first stressed),
// which gives as many keys, and words to a key, as the spelling's endings do.

#include "full_word_list.h"
#include "lexicon/codepage.h"
#include "search/listmodel.h"
#include "search/pronunciation.h"
#include "search/searcher.h"
#include "search/soundcache.h"
#include "search/soundindex.h"
#include "speech/espeakpronouncer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using search::kDialect;
using search::kDutch;
using search::RhymeKind;
using search::RhymeNarrowing;

class SpellingPronouncer : public search::Pronouncer
{
public:
    std::string signature() const override { return "spelling 1"; }
    std::string pronounce(const QString& text) override
    {
        const std::vector<search::pronunciation::VowelRun> runs =
            search::pronunciation::vowelRunsOf(text);
        std::string kept;
        qsizetype at = 0;
        const auto put = [&](QStringView name, char mark) {
            if (!kept.empty())
                kept += ' ';
            if (mark != 0)
                kept += mark;
            for (const QChar c : name) {
                if (c.unicode() < 0x7F)
                    kept += static_cast<char>(c.unicode());
                else
                    kept += 'X' + std::to_string(c.unicode());
            }
        };
        for (std::size_t r = 0; r < runs.size(); ++r) {
            for (; at < runs[r].begin; ++at)
                put(QStringView(text).mid(at, 1), 0);
            put(QStringView(text).mid(runs[r].begin, runs[r].end - runs[r].begin),
                r == 0 ? '\'' : '.');
            at = runs[r].end;
        }
        for (; at < text.size(); ++at)
            put(QStringView(text).mid(at, 1), 0);
        return kept;
    }
};

const search::soundcache::Sounds& fullSounds()
{
    static const search::soundcache::Sounds sounds = [] {
        SpellingPronouncer pronouncer;
        std::vector<search::soundcache::Sounds::Record> records;
        for (const std::string_view text :
             search::SoundIndex::dutchTexts(bench::FullWordList::instance().lexicon()))
            records.emplace_back(std::string(text),
                                 pronouncer.pronounce(lexicon::codepage::widen(text)));
        return search::soundcache::Sounds(std::move(records));
    }();
    return sounds;
}

// The prepared searcher with every pronunciation there.
search::Searcher& soundSearcher()
{
    static QTemporaryDir folder;
    static const bool ready = [] {
        const QString file = folder.filePath(u"kept.sound"_s);
        search::soundcache::write(file, "spelling 1", fullSounds());
        search::Searcher& searcher = bench::preparedSearcher();
        searcher.useSounds(std::make_shared<SpellingPronouncer>(), file);
        searcher.waitForSounds();
        return true;
    }();
    Q_UNUSED(ready);
    return bench::preparedSearcher();
}

// The text of a Dutch word with the most words to its full key, or its vowel key.
QString commonestKeyWord(bool vowels)
{
    const search::SoundIndex index(bench::FullWordList::instance().lexicon(), fullSounds());
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t n = 0; n < index.size(); ++n) {
        const std::uint32_t full = index.fullKeyOf(n);
        if (full != search::SoundIndex::kNone)
            ++counts[vowels ? index.vowelKeyOfFull(full) : full];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    for (std::uint32_t n = 0; n < index.size(); ++n) {
        const std::uint32_t full = index.fullKeyOf(n);
        if (full != search::SoundIndex::kNone &&
            (vowels ? index.vowelKeyOfFull(full) : full) == most->first)
            return lexicon::codepage::widen(index.textOf(n));
    }
    return {};
}

// A Dutch word of the list with a key few words share: a typical rhyme.
QString typicalWord()
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    return lexicon::codepage::widen(lexicon.lijst2[lexicon.lijst2.count() / 2].nederlands);
}

void BM_SoundRhymes(benchmark::State& state, search::Languages language, RhymeKind kind, int which,
                    RhymeNarrowing narrowing)
{
    search::Searcher& searcher = soundSearcher();
    // A word of the list; the one with the most words to its key; a short ending typed;
    // a text that is no word of the list nor the spelled ending of one.
    QString typed = which == 0   ? typicalWord()
                    : which == 1 ? commonestKeyWord(kind == RhymeKind::Vowel)
                    : which == 2 ? u"e"_s
                    : which == 3 ? u"zwiebelkonkel"_s
                                 : u"ing"_s;
    if (!language.dutch)
        typed = u"oa"_s;
    search::ListModel list;
    search::Searcher::RhymeCounts counts;
    for (auto _ : state)
        counts = searcher.findRhymes(language, kind, typed, narrowing, list);
    state.counters["found"] = counts.found;
    state.counters["shown"] = counts.shown;
    state.SetLabel('"' + typed.toStdString() + '"');
}

// The index of the keys, made from the kept pronunciations; what it keeps against the
// decoded text of the word list.
void BM_SoundIndex(benchmark::State& state)
{
    const bench::FullWordList& full = bench::FullWordList::instance();
    std::size_t bytes = 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        const search::SoundIndex index(full.lexicon(), fullSounds());
        bytes = index.memoryUsage();
        texts = index.size();
    }
    state.counters["dutch_texts"] = static_cast<double>(texts);
    state.counters["index_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["per_decoded_text"] =
        static_cast<double>(bytes) / static_cast<double>(full.decodedBytes);
}

// The kept pronunciations read back: all the full-size list's, and 65,000 words' (the
// size of the real word list).
void BM_ReadKeptSounds(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"kept.sound"_s);
    std::vector<search::soundcache::Sounds::Record> records = fullSounds().records();
    records.resize(std::min<std::size_t>(records.size(), static_cast<std::size_t>(state.range(0))));
    search::soundcache::write(file, "spelling 1", search::soundcache::Sounds(std::move(records)));
    std::size_t read = 0;
    for (auto _ : state)
        read = search::soundcache::read(file, "spelling 1")->size();
    state.counters["words"] = static_cast<double>(read);
}

// A first start on a word list of the real list's size (65,000 Dutch words of the generated
// one): every pronunciation worked out by espeak-ng, kept, and indexed; then a start that
// reads them back.
void BM_PronounceRealSize(benchmark::State& state, bool kept)
{
    const lexicon::Lexicon& full = bench::FullWordList::instance().lexicon();
    lexicon::Lexicon real;
    for (int i = 1; i <= full.lijst2.count() && real.lijst2.count() < 65'000; ++i)
        real.lijst2.append(full.lijst2[i].nederlands, full.lijst2[i].dialect);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"kept.sound"_s);
    auto pronouncer = std::make_shared<speech::EspeakPronouncer>();
    if (kept) {
        search::Searcher searcher(real);
        searcher.useKeptOrder({}, nullptr);
        searcher.useSounds(pronouncer, file);
        searcher.waitForSounds();
    }
    std::size_t words = 0;
    for (auto _ : state) {
        if (!kept)
            QFile::remove(file);
        search::Searcher searcher(real);
        searcher.useKeptOrder({}, nullptr);
        searcher.useSounds(pronouncer, file);
        searcher.waitForSounds();
        words = searcher.soundProgress().total;
    }
    state.counters["words"] = static_cast<double>(words);
    // The index of espeak-ng's keys, against the text of these entries as a decoded file
    // holds it (" > " between the sides, CR LF after).
    const std::optional<search::soundcache::Sounds> sounds =
        search::soundcache::read(file, pronouncer->signature());
    if (!sounds)
        return;
    const search::SoundIndex index(real, *sounds);
    double decoded = 0;
    for (int i = 1; i <= real.lijst2.count(); ++i)
        decoded += static_cast<double>(real.lijst2[i].nederlands.size() +
                                       real.lijst2[i].dialect.size() + 5);
    std::map<std::uint32_t, int> keys;
    for (std::uint32_t n = 0; n < index.size(); ++n)
        keys[index.fullKeyOf(n)] += 1;
    state.counters["full_keys"] = static_cast<double>(keys.size());
    state.counters["index_MB"] = static_cast<double>(index.memoryUsage()) / 1e6;
    state.counters["per_decoded_text"] = static_cast<double>(index.memoryUsage()) / decoded;
}

} // namespace

BENCHMARK_CAPTURE(BM_PronounceRealSize, first_start, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PronounceRealSize, kept, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKeptSounds)->Arg(65'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, full_typical, kDutch, RhymeKind::Full, 0, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, full_largest, kDutch, RhymeKind::Full, 1, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, vowel_typical, kDutch, RhymeKind::Vowel, 0, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, vowel_largest, kDutch, RhymeKind::Vowel, 1, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, vowel_largest_two_syllables, kDutch, RhymeKind::Vowel, 1,
                  RhymeNarrowing{.syllables = 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, exact_e_two_syllables, kDutch, RhymeKind::Exact, 2,
                  RhymeNarrowing{.syllables = 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, exact_e_without_places, kDutch, RhymeKind::Exact, 2,
                  RhymeNarrowing{.withoutPlaces = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, full_short_ending, kDutch, RhymeKind::Full, 2, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, full_typed_ending, kDutch, RhymeKind::Full, 4, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, full_no_word, kDutch, RhymeKind::Full, 3, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, dialect_vowel, kDialect, RhymeKind::Vowel, 0, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundRhymes, dialect_full, kDialect, RhymeKind::Full, 0, RhymeNarrowing{})
    ->Unit(benchmark::kMillisecond);
