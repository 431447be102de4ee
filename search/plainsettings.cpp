/*
 * Gives QSettings a reader and a writer of text lines: values are escaped before they are joined
 * into lines and unescaped only after the content is split, so a line break within a value never
 * ends its line.
 */
#include "plainsettings.h"

#include <QIODevice>

namespace search {

namespace {

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        // Both characters of a pair are taken at once, so an escaped backslash followed by n gives
        // a backslash and n, not a line feed. A backslash before another character, or at the end,
        // stays as it is.
        if (c == u'\\' && (next == u'\\' || next == u'n' || next == u'r')) {
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : QChar(u'\\');
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool readPlain(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray content = device.readAll();
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The first '=' divides: a=b=c gives the key a and the value b=c. Of a key given twice,
        // the later line counts.
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue; // a blank line, a section heading, a comment or noise
        const QString key = QString::fromUtf8(line.first(equals)).trimmed();
        if (!key.isEmpty())
            map.insert(key, unescaped(QString::fromUtf8(line.sliced(equals + 1))));
    }
    return true;
}

bool writePlain(QIODevice& device, const QSettings::SettingsMap& map)
{
    QByteArray content;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Keys are the program's own: no line breaks or '=' in them.
        content += it.key().toUtf8() + '=' + escaped(it.value().toString()).toUtf8() + '\n';
    }
    // A failed write gives -1, which never equals the size.
    return device.write(content) == content.size();
}

} // namespace

QSettings::Format plainSettingsFormat()
{
    // Static, so that later calls return the same format instead of registering another.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readPlain, writePlain);
    return format;
}

} // namespace search
