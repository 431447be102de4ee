// The searches a poet may type that find the most: a scan of the full-size word list for
// the commonest beginnings and endings of one and two characters on either side, each
// searched in every way it can be (lookup, exact and sound rhyme, through a group where
// the ending is in one); and the first search right after start-up, before the work in
// the background is done.

#include "full_word_list.h"
#include "lexicon/codepage.h"
#include "page_faults.h"
#include "search/listmodel.h"
#include "search/searcher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using search::RhymeKind;

// The commonest texts of one character and the two commonest of two, among the
// beginnings or endings counted; only texts a user can type into the lower-casing fields.
std::vector<QString> commonest(const std::map<std::string, int>& counts)
{
    std::vector<QString> picked;
    for (const std::size_t length : {std::size_t{1}, std::size_t{2}}) {
        std::vector<std::pair<int, std::string>> ranked;
        for (const auto& [text, count] : counts) {
            if (text.size() == length &&
                std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                ranked.emplace_back(count, text);
        }
        std::sort(ranked.rbegin(), ranked.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(length, ranked.size()); ++i)
            picked.push_back(lexicon::codepage::widen(ranked[i].second));
    }
    return picked;
}

struct Candidates
{
    std::vector<QString> dutchBeginnings, dialectBeginnings, dutchEndings, dialectEndings;
};

const Candidates& candidates()
{
    static const Candidates found = [] {
        const lexicon::Lexicon& lexicon = bench::FullWordList::instance().lexicon();
        std::map<std::string, int> dutchBegin, dialectBegin, dutchEnd, dialectEnd;
        const auto count = [](std::map<std::string, int>& begin, std::map<std::string, int>* end,
                              std::string_view text, bool folded) {
            for (std::size_t n = 1; n <= std::min<std::size_t>(2, text.size()); ++n) {
                std::string b(text.substr(0, n));
                if (folded) {
                    for (char& c : b)
                        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
                }
                ++begin[b];
                if (end)
                    ++(*end)[std::string(text.substr(text.size() - n))];
            }
        };
        for (int i = 1; i <= lexicon.index2(); ++i) {
            count(dutchBegin, &dutchEnd, lexicon.lijst2.side(i, true), false);
            count(dialectBegin, &dialectEnd, lexicon.lijst2.side(i, false), false);
        }
        for (int i = 1; i <= lexicon.index4(); ++i) {
            count(dutchBegin, &dutchEnd, lexicon.lijst4.side(i, true), true);
            // Dialect place names are found by every lookup, in either language.
            count(dutchBegin, nullptr, lexicon.lijst4.side(i, false), true);
            count(dialectBegin, nullptr, lexicon.lijst4.side(i, false), true);
        }
        return Candidates{commonest(dutchBegin), commonest(dialectBegin), commonest(dutchEnd),
                          commonest(dialectEnd)};
    }();
    return found;
}

void BM_WorstLookUp(benchmark::State& state, bool dutch, std::size_t which)
{
    const Candidates& c = candidates();
    const QString typed = (dutch ? c.dutchBeginnings : c.dialectBeginnings).at(which);
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel list;
    for (auto _ : state)
        searcher.lookUp(dutch ? search::kDutch : search::kDialect, typed, list);
    state.counters["found"] = list.count();
    state.SetLabel('"' + typed.toStdString() + '"');
}

void BM_WorstRhyme(benchmark::State& state, bool dutch, RhymeKind kind, std::size_t which)
{
    const Candidates& c = candidates();
    const QString typed = (dutch ? c.dutchEndings : c.dialectEndings).at(which);
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel list;
    for (auto _ : state)
        searcher.findRhymes(dutch ? search::kDutch : search::kDialect, kind, typed, list);
    state.counters["found"] = list.count();
    state.SetLabel('"' + typed.toStdString() + '"');
}

#define WORST_LOOKUP(name, dutch, which)                                                           \
    BENCHMARK_CAPTURE(BM_WorstLookUp, name, dutch, which)->Unit(benchmark::kMillisecond)
#define WORST_RHYME(name, dutch, kind, which)                                                      \
    BENCHMARK_CAPTURE(BM_WorstRhyme, name, dutch, kind, which)->Unit(benchmark::kMillisecond)

WORST_LOOKUP(dutch_1, true, 0);
WORST_LOOKUP(dutch_2a, true, 1);
WORST_LOOKUP(dutch_2b, true, 2);
WORST_LOOKUP(dialect_1, false, 0);
WORST_LOOKUP(dialect_2a, false, 1);
WORST_LOOKUP(dialect_2b, false, 2);
WORST_RHYME(dutch_exact_1, true, RhymeKind::Exact, 0);
WORST_RHYME(dutch_exact_2a, true, RhymeKind::Exact, 1);
WORST_RHYME(dutch_exact_2b, true, RhymeKind::Exact, 2);
WORST_RHYME(dutch_sound_1, true, RhymeKind::Sound, 0);
WORST_RHYME(dutch_sound_2a, true, RhymeKind::Sound, 1);
WORST_RHYME(dutch_sound_2b, true, RhymeKind::Sound, 2);
WORST_RHYME(dialect_exact_1, false, RhymeKind::Exact, 0);
WORST_RHYME(dialect_exact_2a, false, RhymeKind::Exact, 1);
WORST_RHYME(dialect_exact_2b, false, RhymeKind::Exact, 2);
WORST_RHYME(dialect_sound_1, false, RhymeKind::Sound, 0);
WORST_RHYME(dialect_sound_2a, false, RhymeKind::Sound, 1);
WORST_RHYME(dialect_sound_2b, false, RhymeKind::Sound, 2);

// A search as the window's handlers make it.
struct Search
{
    bool rhyme;
    search::Languages language;
    RhymeKind kind;
    QString typed;

    void run(search::Searcher& searcher, search::ListModel& list) const
    {
        if (rhyme)
            searcher.findRhymes(language, kind, typed, list);
        else
            searcher.lookUp(language, typed, list);
    }
};

const Search kLookUpB{false, search::kDutch, RhymeKind::Exact, u"b"_s};
const Search kLookUpKra{false, search::kDutch, RhymeKind::Exact, u"kra"_s};
const Search kSoundRhymeE{true, search::kDialect, RhymeKind::Sound, u"e"_s};
const Search kSoundRhymeN{true, search::kDutch, RhymeKind::Sound, u"n"_s};
const Search kSoundRhymeEn{true, search::kDutch, RhymeKind::Sound, u"en"_s};

// The first search right after start-up, the key pressed the moment the window shows: with
// the order of all words read from where the previous start kept it, and at the first
// start with a word list, when the order is still being worked out in the background (held
// while the search runs) and the search sorts what it finds.
void BM_FirstSearchAfterStartUp(benchmark::State& state, bool orderKept, Search first)
{
    const bench::FullWordList& words = bench::FullWordList::instance();
    const QString orderFile = orderKept ? words.keptOrderFile() : QString();
    search::ListModel list;
    bool hadOrder = orderKept;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto searcher = std::make_unique<search::Searcher>(words.lexicon());
        searcher->prepare(orderFile); // as start-up does before the window shows
        hadOrder = orderKept ? hadOrder && searcher->hasOrder() : hadOrder || searcher->hasOrder();
        state.ResumeTiming();
        const long faultsBefore = bench::minorPageFaults();
        first.run(*searcher, list);
        faults += bench::minorPageFaults() - faultsBefore;
        state.PauseTiming();
        searcher.reset(); // waits for the work in the background
        state.ResumeTiming();
    }
    if (orderKept && !hadOrder)
        state.SkipWithError("the kept order was not used");
    if (!orderKept && hadOrder)
        state.SkipWithError("the order was ready before the first search");
    state.counters["found"] = list.count();
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    state.SetLabel('"' + first.typed.toStdString() + '"');
}

BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, lookup_b, true, kLookUpB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, sound_rhyme_e, true, kSoundRhymeE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, first_start_lookup_b, false, kLookUpB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, first_start_sound_rhyme_e, false, kSoundRhymeE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, first_start_dutch_sound_rhyme_n, false, kSoundRhymeN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSearchAfterStartUp, first_start_dutch_sound_rhyme_en, false,
                  kSoundRhymeEn)
    ->Unit(benchmark::kMillisecond);

// A search right after another one in the same list, the order of all words ready: the
// previous list's size must not show in the next search's time.
void BM_SearchAfter(benchmark::State& state, Search before, Search measured)
{
    search::Searcher& searcher = bench::preparedSearcher();
    search::ListModel list;
    for (auto _ : state) {
        state.PauseTiming();
        before.run(searcher, list);
        state.ResumeTiming();
        measured.run(searcher, list);
    }
    state.counters["found"] = list.count();
    state.SetLabel('"' + before.typed.toStdString() + "\" then \"" + measured.typed.toStdString() +
                   '"');
}

BENCHMARK_CAPTURE(BM_SearchAfter, lookup_kra_after_small_list, kLookUpKra, kLookUpKra)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchAfter, lookup_kra_after_largest_rhyme_list, kSoundRhymeN, kLookUpKra)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchAfter, lookup_b_after_largest_rhyme_list, kSoundRhymeN, kLookUpB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchAfter, sound_rhyme_en_after_largest_lookup, kLookUpB, kSoundRhymeEn)
    ->Unit(benchmark::kMillisecond);

} // namespace
