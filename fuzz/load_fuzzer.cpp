// Loading arbitrary bytes as one of the three encoded files (the first byte chooses which;
// the other two are small good files): the loading finishes or reports an error with the
// file and the line, and never stores more entries than the file has lines.

#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void write(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QDir dir(folder.path());
    if (size == 0)
        return 0;
    const char* names[] = {lexicon::files::kDictionaryFile, lexicon::files::kRhymeFile,
                           lexicon::files::kPlacesFile};
    const std::size_t chosen = data[0] % 3;
    const QByteArrayView good[] = {"6D61616E203E206D6F612E\r\n", "2A2A\r\n6F61\r\n", "613B62\r\n"};
    for (std::size_t i = 0; i < 3; ++i) {
        write(dir.filePath(QString::fromLatin1(names[i])),
              i == chosen ? QByteArrayView(reinterpret_cast<const char*>(data + 1), size - 1)
                          : good[i]);
    }
    const auto lines = std::count(data + 1, data + size, '\n') + 1;
    lexicon::Lexicon lx;
    try {
        lexicon::load(lx, dir);
    } catch (const lexicon::Error& e) {
        if (e.file().isEmpty())
            std::abort();
    }
    if (lx.index4() > lines || lx.aantalgroepen() > lines)
        std::abort();
    return 0;
}
