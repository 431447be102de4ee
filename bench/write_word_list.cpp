// Writes the generated full-size word list into a folder, for what measures the programs
// themselves (cli_bench.sh): tolvenaar_bench_write_word_list FOLDER

#include "lexicon/conversion.h"
#include "wordlist_generator.h"

#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const QString dir = QString::fromLocal8Bit(argv[1]);
        bench::writePlainWordList(dir, QString::fromLatin1(bench::kDutchWords), {});
        lexicon::convertSources(QDir(dir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
