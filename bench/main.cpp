// The benchmarks of the core: start-up, the word list model, the searches.

#include "wordlist_generator.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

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
