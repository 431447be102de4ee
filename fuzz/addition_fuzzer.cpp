// A pair of words as a user may type it (any UTF-8, line breaks, markers, overlong texts),
// with a meaning or none, added to a small word list, whose plain source comes in every encoding
// and form the program reads (or is not there): a pair that is accepted is written, and the word
// list read back holds it once more than before, the other entries unchanged, with its meaning read
// back from its remark as it was given; then it is refused as
// already there. A pair that the list holds already is refused as such.
//
// Input: a first byte whose low bit chooses a plain source beside the encoded file, the
// next three bits which one (see kSources), the next one a Ctrl+Z at the end of the encoded
// file; then the Dutch text, a NUL byte, the Brammels text, and after a second NUL byte the
// meaning.

#include "lexicon/addition.h"
#include "lexicon/codepage.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "lexicon/remarks.h"
#include "require.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using fuzzing::require;

// Plain sources in the encodings and forms the program reads (the UTF-16 ones hold NULs:
// their lengths are the literals' own).
constexpr char kUtf16Little[] = "\xFF\xFEm\0a\0a\0n\0 \0>\0 \0m\0o\0a\0.\0\r\0\n\0\x1A\0";
constexpr char kUtf16Big[] = "\xFE\xFF\0m\0a\0a\0n\0 \0>\0 \0m\0o\0a\0.";
const QByteArray kSources[] = {
    QByteArray("kraai, kraaien > kroa.\nmaan > moa.\n"),
    QByteArray("caf\xE9 > kaffee.\r\nmaan > moa.\r\n"),
    QByteArray("\xEF\xBB\xBFmaan > moa.\n"),
    QByteArray(kUtf16Little, sizeof kUtf16Little - 1),
    QByteArray(kUtf16Big, sizeof kUtf16Big - 1),
    QByteArray("maan > moa.\r\n\x1A"),
    QByteArray(),
    QByteArray("\xEF\xBB\xBF"),
};

void write(const QTemporaryDir& folder, const char* name, const QByteArray& content)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(content) == content.size());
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
    const QByteArray& plain = kSources[(data[0] >> 1) & 7];
    const bool endMark = (data[0] & 16) != 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const qsizetype nul = rest.indexOf('\0');
    const QString dutch = QString::fromUtf8(nul < 0 ? rest : rest.left(nul));
    const QByteArray tail = nul < 0 ? QByteArray() : rest.mid(nul + 1);
    const qsizetype second = tail.indexOf('\0');
    const QString brammels = QString::fromUtf8(second < 0 ? tail : tail.left(second));
    const QString meaning = second < 0 ? QString() : QString::fromUtf8(tail.mid(second + 1));

    QTemporaryDir folder;
    require(folder.isValid());
    // "kraai, kraaien > kroa." and "maan > moa.", encoded.
    write(folder, lexicon::files::kDictionaryFile,
          QByteArray("6B726161692C206B72616169656E203E206B726F612E\r\n6D61616E203E206D6F612E\r\n") +
              (endMark ? "\x1A" : ""));
    write(folder, lexicon::files::kRhymeFile, "2A2A\r\n6F61\r\n");
    write(folder, lexicon::files::kPlacesFile, "613B62\r\n");
    if (withSource)
        write(folder, lexicon::files::kDictionarySource, plain);

    lexicon::Lexicon before;
    require(lexicon::openLexicon(before, QDir(folder.path())).missing.isEmpty());
    const lexicon::NewPair pair{dutch, brammels, meaning};
    const lexicon::AddResult added = lexicon::addPair(QDir(folder.path()), pair);
    using Outcome = lexicon::AddResult::Outcome;
    if (lexicon::refusal(pair)) {
        require(added.outcome == Outcome::Refused);
        return 0;
    }
    // Not there before, or there already (and then left out).
    if (lexicon::holdsPair(before.lijst2, pair)) {
        require(added.outcome == Outcome::AlreadyThere);
        return 0;
    }
    require(added.outcome == Outcome::Added);
    lexicon::Lexicon after;
    require(lexicon::openLexicon(after, QDir(folder.path())).missing.isEmpty());
    // (An empty source reads as one empty line, which the new one takes the place of.)
    auto expected = dictionaryOf(before);
    if (expected == decltype(expected){{"", ""}})
        expected.clear();
    expected.emplace_back(lexicon::codepage::narrow(dutch.trimmed()),
                          lexicon::codepage::narrow(brammels.trimmed()));
    require(dictionaryOf(after) == expected);
    const int last = after.lijst2.count();
    require(lexicon::readRemark(after.lijst2.remark(last)).meaning ==
            lexicon::codepage::narrow(meaning.trimmed()));
    // Now it is there: refused, and nothing written.
    require(lexicon::addPair(QDir(folder.path()), pair).outcome == Outcome::AlreadyThere);
    lexicon::Lexicon again;
    require(lexicon::openLexicon(again, QDir(folder.path())).missing.isEmpty());
    require(dictionaryOf(again) == expected);
    return 0;
}
