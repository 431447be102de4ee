// Start-up costs at full size, and the check for the word list's makers: converting the
// plain sources, loading the encoded files and checking the sources of a word list with 750,000
// dictionary entries, 250,000 place names and 50 rhyme groups of 250 endings.

#include "full_word_list.h"
#include "lexicon/check.h"
#include "lexicon/conversion.h"
#include "lexicon/loading.h"
#include "search/searcher.h"
#include "wordlist_generator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ConvertSources(benchmark::State& state)
{
    const bench::FullWordList& list = bench::FullWordList::instance();
    for (auto _ : state)
        lexicon::convertSources(list.dir());
    state.SetBytesProcessed(state.iterations() * list.encodedBytes);
}

void BM_Load(benchmark::State& state)
{
    const bench::FullWordList& list = bench::FullWordList::instance();
    std::unique_ptr<lexicon::Lexicon> lexicon;
    for (auto _ : state) {
        state.PauseTiming();
        lexicon = std::make_unique<lexicon::Lexicon>();
        state.ResumeTiming();
        lexicon::load(*lexicon, list.dir());
    }
    if (lexicon->index2() != bench::WordListSize().dictionaryEntries ||
        lexicon->index4() != bench::WordListSize().placeNames ||
        lexicon->aantalgroepen() != bench::WordListSize().rhymeGroups) {
        state.SkipWithError("the generated word list did not load at full size");
        return;
    }
    const auto tableBytes = static_cast<double>(lexicon->memoryUsage());
    state.counters["entries"] = lexicon->index2() + lexicon->index4();
    state.counters["decoded_MB"] = static_cast<double>(list.decodedBytes) / 1e6;
    state.counters["tables_MB"] = tableBytes / 1e6;
    state.counters["tables_per_text"] = tableBytes / static_cast<double>(list.decodedBytes);
    state.SetBytesProcessed(state.iterations() * list.encodedBytes);
}

// All that start-up does before the window shows, conversion apart: loading the three
// encoded files, the indexes of the word lookup, and the order of all words read from
// where the previous start kept it; or, at the first start with a word list, without it
// (the order is then worked out in the background, outside this measure).
void BM_StartUp(benchmark::State& state, bool orderKept)
{
    const bench::FullWordList& list = bench::FullWordList::instance();
    const QString orderFile = orderKept ? list.keptOrderFile() : QString();
    bool hadOrder = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto lexicon = std::make_unique<lexicon::Lexicon>();
        state.ResumeTiming();
        lexicon::load(*lexicon, list.dir());
        search::Searcher searcher(*lexicon);
        searcher.prepare(orderFile);
        hadOrder = hadOrder && searcher.hasOrder();
        state.PauseTiming();
        searcher.waitUntilPrepared();
        state.ResumeTiming();
    }
    if (orderKept && !hadOrder)
        state.SkipWithError("the kept order was not used");
}

// The check for the word list's makers (tolvenaar-cli controleer) over the plain sources.
void BM_CheckWordList(benchmark::State& state)
{
    const bench::FullWordList& list = bench::FullWordList::instance();
    std::size_t findings = 0;
    for (auto _ : state)
        findings = lexicon::checkWordList(list.dir()).size();
    state.counters["findings"] = static_cast<double>(findings);
}

BENCHMARK(BM_ConvertSources)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_StartUp, order_kept, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_StartUp, first_start, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckWordList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
