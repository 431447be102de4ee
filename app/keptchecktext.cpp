#include "keptchecktext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kLanguageLine{"Taal: "};

QString languageName(search::Languages language)
{
    return language.dutch ? u"Nederlands"_s : u"Brammels"_s;
}

} // namespace

QString keptCheckTextFile()
{
    // Qt 6.4 has no state location of its own.
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is to be ignored: it would name a folder in the word list's folder.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + u"/.local/state"_s;
    return folder + u"/tolvenaar/nakijken.txt"_s;
}

QByteArray keptCheckTextBytes(const KeptCheckText& kept)
{
    return (kLanguageLine + languageName(kept.language) + u'\n' + kept.text).toUtf8();
}

KeptCheckText keptCheckTextFrom(const QByteArray& bytes)
{
    const QString all = QString::fromUtf8(bytes);
    KeptCheckText kept;
    if (!all.startsWith(kLanguageLine)) {
        kept.text = all;
        return kept;
    }
    const qsizetype end = all.indexOf(u'\n');
    const QStringView name =
        QStringView(all)
            .mid(kLanguageLine.size(), end < 0 ? -1 : end - kLanguageLine.size())
            .trimmed();
    kept.language = name == u"Nederlands" ? search::kDutch : search::kDialect;
    kept.text = end < 0 ? QString() : all.mid(end + 1);
    return kept;
}

KeptCheckText readKeptCheckText()
{
    QFile file(keptCheckTextFile());
    // Only a regular file: a device or a pipe put there is not read.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return keptCheckTextFrom(file.readAll());
}

bool writeKeptCheckText(const KeptCheckText& kept)
{
    const QString path = keptCheckTextFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = keptCheckTextBytes(kept);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
