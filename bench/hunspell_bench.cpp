// The spelling dictionary of the full word list's Brammels words, written as
// `tolvenaar-cli hunspell` and the window's "Spellingwoordenboek maken…" write it.

#include "full_word_list.h"
#include "hunspell/export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_WriteHunspellDictionary(benchmark::State& state)
{
    const bench::FullWordList& list = bench::FullWordList::instance();
    QTemporaryDir target;
    hunspell::Written written;
    for (auto _ : state) {
        written = hunspell::writeDictionary(list.lexicon(), list.dir(), target.path(),
                                            QDateTime::currentDateTimeUtc());
    }
    state.counters["words"] = static_cast<double>(written.words);
    state.counters["dic_MB"] = static_cast<double>(QFileInfo(written.dic).size()) / 1e6;
    state.counters["oxt_MB"] = static_cast<double>(QFileInfo(written.oxt).size()) / 1e6;
}
BENCHMARK(BM_WriteHunspellDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
