// Start-up costs at full size: converting the plain sources and loading the encoded files
// of a word list with 750,000 dictionary entries, 250,000 place names and 50 rhyme groups
// of 250 endings.

#include "lexicon/conversion.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "wordlist_generator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The generated word list, made once per run: plain sources and their encoded files.
class FullWordList
{
public:
    static const FullWordList& instance()
    {
        static const FullWordList list;
        return list;
    }

    QDir dir() const { return QDir(tmp_.path()); }

    // Size of the encoded files, and of the text they decode to (two digits a character,
    // CR LF a line).
    qint64 encodedBytes = 0;
    qint64 decodedBytes = 0;

private:
    FullWordList()
    {
        bench::writePlainWordList(tmp_.path(), QString::fromLatin1(bench::kDutchWords), {});
        lexicon::convertSources(dir());
        for (const char* name : {lexicon::files::kWoordenboek, lexicon::files::kRijmwoorden,
                                 lexicon::files::kPlaatsnamen}) {
            QFile file(dir().filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read the generated word list");
            const QByteArray data = file.readAll();
            encodedBytes += data.size();
            decodedBytes += (data.size() - 2 * data.count('\n')) / 2;
        }
    }

    QTemporaryDir tmp_;
};

void BM_ConvertSources(benchmark::State& state)
{
    const FullWordList& list = FullWordList::instance();
    for (auto _ : state)
        lexicon::convertSources(list.dir());
    state.SetBytesProcessed(state.iterations() * list.encodedBytes);
}

void BM_Load(benchmark::State& state)
{
    const FullWordList& list = FullWordList::instance();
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

BENCHMARK(BM_ConvertSources)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (!QFileInfo::exists(QString::fromLatin1(bench::kDutchWords))) {
        std::fprintf(stderr, "%s is missing: install Debian's wdutch package (scripts/setup.sh)\n",
                     bench::kDutchWords);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
