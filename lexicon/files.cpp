#include "files.h"

#include "error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace lexicon::files {
namespace {

int g_operations = 0;
int g_failAt = 0;

// Counts one file operation; true when the test seam wants this one to fail.
bool injectFailure()
{
    ++g_operations;
    return g_operations == g_failAt;
}

const QString kInjectedError = u"Input/output error (injected)"_s;

[[noreturn]] void fail(const QString& what, const QString& reason, const QString& path)
{
    throw Error(what + u": "_s + reason, displayName(path));
}

} // namespace

QString displayName(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (injectFailure())
        fail(u"Het bestand kan niet worden geopend"_s, kInjectedError, path);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"Het bestand kan niet worden geopend"_s, file.errorString(), path);

    if (injectFailure())
        fail(u"Het bestand kan niet worden gelezen"_s, kInjectedError, path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(u"Het bestand kan niet worden gelezen"_s, file.errorString(), path);
    return data;
}

void writeAtomically(const QString& path, const QByteArray& data)
{
    // The mode bits only: WriteUser tells what this user may do, and root may do anything.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & anyWrite)) {
        fail(u"Het bestand kan niet worden geschreven"_s, u"het is alleen-lezen"_s, path);
    }

    QSaveFile file(path);
    if (injectFailure())
        fail(u"Het bestand kan niet worden aangemaakt"_s, kInjectedError, path);
    if (!file.open(QIODevice::WriteOnly))
        fail(u"Het bestand kan niet worden aangemaakt"_s, file.errorString(), path);

    if (injectFailure()) {
        // As a full disk would: part of the data reaches the temporary file.
        file.write(data.first(data.size() / 2));
        fail(u"Het bestand kan niet worden geschreven"_s, kInjectedError, path);
    }
    if (file.write(data) != data.size())
        fail(u"Het bestand kan niet worden geschreven"_s, file.errorString(), path);

    if (injectFailure())
        fail(u"Het bestand kan niet worden geschreven"_s, kInjectedError, path);
    if (!file.commit())
        fail(u"Het bestand kan niet worden geschreven"_s, file.errorString(), path);
}

namespace testing {

void failOperation(int n)
{
    g_failAt = n;
    g_operations = 0;
}

int operationCount()
{
    return g_operations;
}

} // namespace testing

} // namespace lexicon::files
