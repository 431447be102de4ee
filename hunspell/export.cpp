#include "export.h"

#include "afffile.h"
#include "dicfile.h"
#include "dictionaryname.h"
#include "extension.h"
#include "lexicon/error.h"
#include "search/knownwords.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hunspell {
namespace {

[[noreturn]] void notWritten(const QString& path, const QString& reason)
{
    throw lexicon::Error(u"Het spellingwoordenboek kon niet geschreven worden: "_s + reason,
                         QDir::toNativeSeparators(path));
}

// The files written together: each opened before any is written, so that one that cannot
// be opened (a folder in its place, a folder that cannot be written) leaves all as they
// were; each replaced whole at its commit, or not at all.
void writeAll(const std::vector<std::pair<QString, const QByteArray*>>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const auto& [path, bytes] : files) {
        saves.push_back(std::make_unique<QSaveFile>(path));
        if (!saves.back()->open(QIODevice::WriteOnly))
            notWritten(path, saves.back()->errorString()); // the others are dropped unwritten
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QByteArray& bytes = *files[i].second;
        if (saves[i]->write(bytes) != bytes.size())
            notWritten(files[i].first, saves[i]->errorString());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!saves[i]->commit())
            notWritten(files[i].first, saves[i]->errorString());
    }
}

// The word list's licence: its folder's LICENSE file, if any and readable.
QByteArray licenceOf(const QDir& listFolder)
{
    for (const QString& name : {u"LICENSE"_s, u"LICENSE.txt"_s, u"LICENCE"_s}) {
        QFile file(listFolder.filePath(name));
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

QString listNameOf(const QDir& listFolder)
{
    const QString path = QDir::cleanPath(listFolder.absolutePath());
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

} // namespace

Written writeDictionary(const lexicon::Lexicon& lexicon, const QDir& listFolder,
                        const QString& target, const QDateTime& when)
{
    const search::KnownWords known(lexicon, search::kDialect);
    ExtensionText text;
    text.dic = dicText(known.words());
    text.aff = affText(known.words());
    text.listName = listNameOf(listFolder);
    text.licence = licenceOf(listFolder);
    text.version = when.toUTC().toString(u"yyyy.M.d.HHmm"_s);
    const QByteArray package = extensionPackage(text);

    const QDir folder(target);
    if (!QDir().mkpath(folder.absolutePath()))
        notWritten(folder.absolutePath(), u"de map kon niet gemaakt worden"_s);
    Written written;
    written.dic = folder.absoluteFilePath(kFileName + u".dic"_s);
    written.aff = folder.absoluteFilePath(kFileName + u".aff"_s);
    written.oxt = folder.absoluteFilePath(kFileName + u".oxt"_s);
    written.words = known.words().size();
    writeAll({{written.dic, &text.dic}, {written.aff, &text.aff}, {written.oxt, &package}});
    return written;
}

} // namespace hunspell
