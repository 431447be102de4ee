// A pair of words as a user may type it (any UTF-8, line breaks, markers, overlong texts)
// added to a small word list: a pair that is refused leaves the files as they were; one that
// is accepted is written, and the word list read back holds it once more than before, the
// other entries unchanged.
//
// Input: the Dutch text, a NUL byte, the Brammels text; a first byte whose low bit chooses a
// plain source beside the encoded file.

#include "lexicon/addition.h"
#include "lexicon/codepage.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void write(const QTemporaryDir& folder, const char* name, const QByteArray& content)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(content) == content.size());
}

QByteArray read(const QTemporaryDir& folder, const char* name)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::pair<std::string, std::string>> dictionaryOf(const lexicon::Lexicon& lexicon)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 1; i <= lexicon.lijst2.count(); ++i)
        entries.emplace_back(lexicon.lijst2[i].nederlands, lexicon.lijst2[i].dialect);
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool withSource = (data[0] & 1) != 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const qsizetype nul = rest.indexOf('\0');
    const QString dutch = QString::fromUtf8(nul < 0 ? rest : rest.left(nul));
    const QString brammels = nul < 0 ? QString() : QString::fromUtf8(rest.mid(nul + 1));

    QTemporaryDir folder;
    require(folder.isValid());
    // "kraai, kraaien > kroa." and "maan > moa.", encoded.
    write(folder, lexicon::files::kDictionaryFile,
          "6B726161692C206B72616169656E203E206B726F612E\r\n6D61616E203E206D6F612E\r\n");
    write(folder, lexicon::files::kRhymeFile, "2A2A\r\n6F61\r\n");
    write(folder, lexicon::files::kPlacesFile, "613B62\r\n");
    if (withSource)
        write(folder, lexicon::files::kDictionarySource, "kraai, kraaien > kroa.\nmaan > moa.\n");

    lexicon::Lexicon before;
    require(lexicon::openLexicon(before, QDir(folder.path())).missing.isEmpty());
    const QByteArray encodedBefore = read(folder, lexicon::files::kDictionaryFile);
    const QByteArray sourceBefore = read(folder, lexicon::files::kDictionarySource);

    const lexicon::NewPair pair{dutch, brammels};
    if (lexicon::refusal(pair, before)) {
        require(read(folder, lexicon::files::kDictionaryFile) == encodedBefore);
        require(read(folder, lexicon::files::kDictionarySource) == sourceBefore);
        return 0;
    }
    lexicon::addPair(QDir(folder.path()), pair);
    lexicon::Lexicon after;
    require(lexicon::openLexicon(after, QDir(folder.path())).missing.isEmpty());
    auto expected = dictionaryOf(before);
    expected.emplace_back(lexicon::codepage::narrow(dutch.trimmed()),
                          lexicon::codepage::narrow(brammels.trimmed()));
    require(dictionaryOf(after) == expected);
    // Now it is there: refused.
    require(lexicon::refusal(pair, after).has_value());
    return 0;
}
