// The word lookup and the rhyme search on the full-size word list, through the code the
// window runs (the list model included), and the literal steps on a 20,000-entry list
// beside them.

#include "full_word_list.h"
#include "lexicon/codepage.h"
#include "present/translation.h"
#include "search/knownwords.h"
#include "search/listmodel.h"
#include "search/nearwordscache.h"
#include "search/nearwordsindex.h"
#include "search/rhymeending.h"
#include "search/searcher.h"
#include "search/textcheck.h"
#include "support/search_oracle.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using search::kDialect;
using search::kDutch;
constexpr search::RhymeKind kExact = search::RhymeKind::Exact;
constexpr search::RhymeKind kSound = search::RhymeKind::Sound;

// The letter most Dutch dictionary words begin with: the largest one-letter lookup.
QString commonestFirstLetter()
{
    const lexicon::WordTable& words = bench::FullWordList::instance().lexicon().lijst2;
    std::array<int, 256> counts{};
    for (int i = 1; i <= words.count(); ++i) {
        if (!words[i].nederlands.empty())
            ++counts[static_cast<unsigned char>(words[i].nederlands.front())];
    }
    const auto most = std::max_element(counts.begin() + 'a', counts.begin() + 'z' + 1);
    return QString(QChar(static_cast<char16_t>(most - counts.begin())));
}

// An ending of the highest rhyme group, which the group lookup finds.
QString endingOfLastGroup()
{
    const lexicon::RhymeGroups& groups = bench::FullWordList::instance().lexicon().rijmgroepen;
    return lexicon::codepage::widen(groups.ending(groups.count(), 1));
}

void report(benchmark::State& state, const search::ListModel& list, const QString& typed)
{
    state.counters["found"] = list.count();
    state.SetLabel('"' + typed.toStdString() + '"');
}

void BM_LookUpWords(benchmark::State& state, search::Languages language, QString typed)
{
    if (typed.isEmpty())
        typed = commonestFirstLetter();
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel list;
    for (auto _ : state)
        searcher.lookUp(language, typed, list);
    report(state, list, typed);
}

void BM_FindRhymes(benchmark::State& state, search::Languages language, search::RhymeKind kind,
                   QString typed)
{
    if (typed.isEmpty())
        typed = endingOfLastGroup();
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel list;
    for (auto _ : state)
        searcher.findRhymes(language, kind, typed, list);
    report(state, list, typed);
}

// The work after loading, in the background: the lookup's indexes and the order of all
// words; with what the searches keep, beside the tables, against the decoded text.
void BM_Prepare(benchmark::State& state)
{
    const bench::FullWordList& full = bench::FullWordList::instance();
    const lexicon::Lexicon& lexicon = full.lexicon();
    std::size_t kept = 0;
    for (auto _ : state) {
        search::Searcher searcher(lexicon);
        searcher.prepare();
        searcher.waitUntilPrepared();
        kept = searcher.memoryUsage();
    }
    const auto decoded = static_cast<double>(full.decodedBytes);
    const auto tables = static_cast<double>(lexicon.memoryUsage());
    state.counters["searches_MB"] = static_cast<double>(kept) / 1e6;
    state.counters["all_per_text"] = (tables + static_cast<double>(kept)) / decoded;
}
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond);

void BM_BuildIndexes(benchmark::State& state)
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    search::ListModel list;
    for (auto _ : state) {
        search::Searcher searcher(lexicon);
        searcher.lookUp(kDutch, u"zzzz"_s, list); // makes all four indexes
    }
}

BENCHMARK(BM_BuildIndexes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpWords, three_letters, kDutch, u"kra"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpWords, three_letters_dialect, kDialect, u"kro"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpWords, three_letters_largest, kDutch, u"ver"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookUpWords, one_letter_largest, kDutch, QString())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, exact, kDialect, kExact, u"oa"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, exact_dutch, kDutch, kExact, u"ing"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, exact_three_letters, kDialect, kExact, u"oat"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, sound_no_group, kDialect, kSound, u"oap"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, sound_no_group_dutch, kDutch, kSound, u"ing"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, sound_group_of_250, kDialect, kSound, QString())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, exact_one_vowel, kDialect, kExact, u"e"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, sound_one_vowel, kDialect, kSound, u"e"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindRhymes, sound_en_dutch, kDutch, kSound, u"en"_s)
    ->Unit(benchmark::kMillisecond);

// The same searches on the first 20,000 dictionary entries (and a third as many place
// names), literally and through the program's code, for their ratio.
const lexicon::Lexicon& smallLexicon()
{
    static const lexicon::Lexicon small = [] {
        const lexicon::Lexicon& full = bench::FullWordList::instance().lexicon();
        lexicon::Lexicon lx;
        for (int i = 1; i <= 20'000; ++i)
            lx.lijst2.append(full.lijst2[i].nederlands, full.lijst2[i].dialect);
        for (int i = 1; i <= 6'667; ++i)
            lx.lijst4.append(full.lijst4[i].nederlands, full.lijst4[i].dialect);
        return lx;
    }();
    return small;
}

void BM_Small_LookUpWords(benchmark::State& state, bool literal)
{
    search::Searcher searcher(smallLexicon());
    search::ListModel list;
    oracle::OracleList expected;
    for (auto _ : state) {
        if (literal)
            oracle::lookUp(smallLexicon(), u"Nederlands"_s, u"aa"_s, expected);
        else
            searcher.lookUp(kDutch, u"aa"_s, list);
    }
    state.counters["found"] = literal ? expected.items.size() : list.count();
}

void BM_Small_FindRhymes(benchmark::State& state, bool literal)
{
    search::Searcher searcher(smallLexicon());
    search::ListModel list;
    oracle::OracleList expected;
    for (auto _ : state) {
        if (literal)
            oracle::findRhymes(smallLexicon(), u"Brammels Dialect"_s, u"Klank rijm"_s, u"oa"_s,
                               expected);
        else
            searcher.findRhymes(kDialect, kSound, u"oa"_s, list);
    }
    state.counters["found"] = literal ? expected.items.size() : list.count();
}

BENCHMARK_CAPTURE(BM_Small_LookUpWords, literal, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Small_LookUpWords, program, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Small_FindRhymes, literal, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Small_FindRhymes, program, false)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The translation view on the full word list: the result list's items for a selected
// word, and the list filled with them, as ListBox1Click does.
// With `remarked`, the word of the first entry from the middle on that has a remark (a
// meaning or a word to see as well).
void BM_Translate(benchmark::State& state, search::Languages language, bool dialectSide,
                  bool remarked = false)
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    int at = lexicon.index2() / 2;
    while (remarked && at < lexicon.index2() && lexicon.lijst2.remark(at).empty())
        ++at;
    if (remarked && lexicon.lijst2.remark(at).empty()) {
        state.SkipWithError("no entry with a remark");
        return;
    }
    const lexicon::TWoordPaar middle = lexicon.lijst2[at];
    const QString word = lexicon::codepage::widen(dialectSide ? middle.dialect : middle.nederlands);
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel results;
    for (auto _ : state) {
        results.clear();
        results.addAll(present::translations(searcher, language, word));
    }
    state.counters["items"] = results.count();
    state.SetLabel('"' + word.toStdString() + '"');
}

BENCHMARK_CAPTURE(BM_Translate, dutch_word, kDutch, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Translate, dialect_word, kDialect, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Translate, dutch_word_with_remark, kDutch, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Translate, dialect_word_with_remark, kDialect, true, true)
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Texts of 1 to 30 characters that the word lookup does not find, made from words of the
// list as a writer who cannot spell them might type them: a letter changed near the end,
// accents dropped, or, for the lengths no word reaches, letters no word has.
std::vector<QString> misspelledTexts(bool dialectSide)
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    search::Searcher& searcher = bench::preparedSearcher();
    const search::Languages language = dialectSide ? kDialect : kDutch;
    std::vector<QString> texts;
    search::ListModel list;
    for (qsizetype length = 1; length <= 30; ++length) {
        QString typed;
        for (int i = 1 + static_cast<int>(length) * 7919 % 1000; i <= lexicon.index2(); i += 997) {
            const lexicon::TWoordPaar& entry = lexicon.lijst2[i];
            const QString word =
                lexicon::codepage::widen(dialectSide ? entry.dialect : entry.nederlands).toLower();
            if (word.size() < length)
                continue;
            QString candidate = word.left(length);
            candidate[length - 1] = candidate[length - 1] == u'q' ? u'x' : u'q';
            searcher.lookUp(language, candidate, list);
            if (list.count() == 0) {
                typed = candidate;
                break;
            }
        }
        if (typed.isEmpty())
            typed = QString(length, u'q');
        texts.push_back(typed);
    }
    return texts;
}

// The near words for each text, the worst text's median reported.
void BM_NearWords(benchmark::State& state, bool dialectSide)
{
    const std::vector<QString> texts = misspelledTexts(dialectSide);
    search::Searcher& searcher = bench::preparedSearcher();
    const search::Languages language = dialectSide ? kDialect : kDutch;
    std::vector<std::vector<double>> times(texts.size());
    std::size_t found = 0;
    for (auto _ : state) {
        for (std::size_t t = 0; t < texts.size(); ++t) {
            const auto start = std::chrono::steady_clock::now();
            found += searcher.nearWords(language, texts[t]).size();
            times[t].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    double worst = 0;
    std::size_t worstText = 0;
    for (std::size_t t = 0; t < times.size(); ++t) {
        std::vector<double>& v = times[t];
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        if (qEnvironmentVariableIsSet("TOLVENAAR_BENCH_EACH"))
            fprintf(stderr, "%-32s %.2f ms\n", texts[t].toUtf8().constData(), v[v.size() / 2]);
        if (v[v.size() / 2] > worst) {
            worst = v[v.size() / 2];
            worstText = t;
        }
    }
    state.counters["worst_text_ms"] = worst;
    state.counters["near_words"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetLabel("worst: \"" + texts[worstText].toStdString() + '"');
}

BENCHMARK_CAPTURE(BM_NearWords, dutch_1_to_30, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearWords, dialect_1_to_30, true)->Unit(benchmark::kMillisecond);

// What the near words need of the order: their index made from the tables
// (`BM_NearWordsIndex/made`), or read from the file an earlier start kept beside the order
// (`…/kept`), each time into fresh memory as in a new process.
void BM_NearWordsIndex(benchmark::State& state, bool kept)
{
    const bench::FullWordList& words = bench::FullWordList::instance();
    const lexicon::Lexicon& lexicon = words.lexicon();
    const search::TextOrder order(lexicon);
    const QString file = search::nearwordscache::fileBeside(words.keptOrderFile());
    if (kept &&
        !search::nearwordscache::write(file, lexicon, search::NearWordsIndex(lexicon, order)))
        state.SkipWithError("the index could not be kept");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<search::NearWordsIndex> index =
            kept ? search::nearwordscache::read(file, lexicon, order)
                 : std::make_unique<search::NearWordsIndex>(lexicon, order);
        if (!index)
            state.SkipWithError("no index");
        else
            bytes = index->memoryUsage();
    }
    state.counters["texts"] = order.textCount();
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK_CAPTURE(BM_NearWordsIndex, made, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearWordsIndex, kept, true)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Ctrl+R on a word: its rhyme ending, then one rhyme search. "ben" rhymes on "en", the
// largest Dutch sound rhyme but one.
void BM_RhymesOnAWord(benchmark::State& state, search::Languages language, QString word)
{
    search::Searcher& searcher = bench::preparedSearcher();
    const lexicon::RhymeGroups& groups = bench::FullWordList::instance().lexicon().rijmgroepen;
    search::ListModel list;
    QString ending;
    for (auto _ : state) {
        ending = search::rhymeEnding(groups, language, word);
        searcher.findRhymes(language, kSound, ending, list);
    }
    report(state, list, word + u" → "_s + ending);
}

BENCHMARK_CAPTURE(BM_RhymesOnAWord, dutch_ben, kDutch, u"ben"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RhymesOnAWord, dialect_kroan, kDialect, u"kroan"_s)
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The words the spelling check knows, gathered from the full word list (the first unknown
// word of a text, or of a language chosen, waits for it).
void BM_KnownWords(benchmark::State& state, bool dialectSide)
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    std::size_t words = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const search::KnownWords known(lexicon, dialectSide ? kDialect : kDutch);
        words = known.words().size();
        bytes = known.memoryUsage();
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// What an unknown word may have been meant as: dialect words of the list spread over it,
// misspelt as writers do (oa written oo, a letter doubled, an accent dropped), the
// suggestions of each.
void BM_SpellingSuggestions(benchmark::State& state)
{
    const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
    search::Searcher& searcher = bench::preparedSearcher();
    const search::KnownWords known(lexicon, kDialect);
    std::vector<QString> misspelt;
    for (int i = 1; i <= lexicon.index2() && misspelt.size() < 300; i += 2503) {
        QString word = lexicon::codepage::widen(lexicon.lijst2[i].dialect);
        if (word.contains(u' ') || word.size() < 3)
            continue;
        switch (misspelt.size() % 3) {
        case 0:
            if (word.contains(u"oa"_s)) {
                word.replace(u"oa"_s, u"oo"_s);
                break;
            }
            [[fallthrough]];
        case 1:
            word.append(word.back());
            break;
        default:
            word = word.normalized(QString::NormalizationForm_D);
            word.removeIf([](QChar c) { return c.isMark(); });
            word.insert(word.size() / 2, u'x');
        }
        if (!known.isKnown(word))
            misspelt.push_back(word);
    }
    std::size_t offered = 0;
    for (auto _ : state) {
        offered = 0;
        for (const QString& word : misspelt)
            offered += static_cast<std::size_t>(
                search::spellingSuggestions(known, searcher, kDialect, word).size());
    }
    state.counters["words"] = static_cast<double>(misspelt.size());
    state.counters["ms_per_word"] = benchmark::Counter(
        static_cast<double>(misspelt.size()) * 1e-3,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["offered"] = static_cast<double>(offered);
}

} // namespace

BENCHMARK_CAPTURE(BM_KnownWords, dialect, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KnownWords, dutch, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellingSuggestions)->Unit(benchmark::kMillisecond);
