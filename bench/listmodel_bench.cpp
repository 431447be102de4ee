// The word list model at 100,000 entries: filling it in sorted mode, switching sorted mode
// on, and replacing every entry in place (what the rhyme order does twice).

#include "search/listmodel.h"
#include "wordlist_generator.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kEntries = 100'000;

// The first 100,000 words of the Dutch word list, in a scrambled but fixed order.
const QStringList& words()
{
    static const QStringList list = [] {
        QFile file(QString::fromLatin1(bench::kDutchWords));
        QStringList all;
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd() && all.size() < kEntries)
                all.append(QString::fromUtf8(file.readLine()).trimmed());
        }
        for (qsizetype i = 0; i < all.size(); ++i)
            std::swap(all[i], all[(i * 7919) % all.size()]);
        return all;
    }();
    return list;
}

void BM_AddAllSorted(benchmark::State& state)
{
    for (auto _ : state) {
        search::ListModel model;
        model.setSorted(true);
        model.addAll(words());
        benchmark::DoNotOptimize(model.count());
    }
    state.SetItemsProcessed(state.iterations() * words().size());
}

void BM_SwitchSortedOn(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        search::ListModel model;
        model.addAll(words());
        state.ResumeTiming();
        model.setSorted(true);
    }
    state.SetItemsProcessed(state.iterations() * words().size());
}

void BM_ReplaceEveryEntryReversed(benchmark::State& state)
{
    search::ListModel model;
    model.setSorted(true);
    model.addAll(words());
    for (auto _ : state) {
        for (int i = 0; i < model.count(); ++i) {
            QString reversed = model.item(i);
            std::reverse(reversed.begin(), reversed.end());
            model.replace(i, reversed);
        }
    }
    state.SetItemsProcessed(state.iterations() * model.count());
}

BENCHMARK(BM_AddAllSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchSortedOn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceEveryEntryReversed)->Unit(benchmark::kMillisecond);

} // namespace
