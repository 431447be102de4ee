#include "conversion.h"

#include "codec.h"
#include "codepage.h"
#include "files.h"
#include "textlines.h"

#include <QStringDecoder>
#include <array>
#include <string>
#include <string_view>

namespace lexicon {
namespace {

bool hasByteAbove7F(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

// The source's text as bytes of the code page.
std::string toCodePage(QByteArrayView source)
{
    static constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
    const bool bom = source.startsWith(kUtf8Bom);
    if (bom || (hasByteAbove7F(source) && isValidUtf8(source))) {
        if (bom)
            source = source.sliced(kUtf8Bom.size());
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return codepage::narrow(QString(decoder.decode(source)));
    }
    return std::string(source.data(), static_cast<std::size_t>(source.size()));
}

} // namespace

QByteArray encodeSource(QByteArrayView source)
{
    // Ctrl+Z ends the text before anything else is decided.
    if (const auto eof = source.indexOf('\x1A'); eof >= 0)
        source = source.first(eof);
    const std::string text = toCodePage(source);

    std::string encoded;
    encoded.reserve(2 * text.size() + 2);
    forEachLine(text, [&](std::string_view line) {
        encodeBytes(line, encoded);
        encoded += "\r\n";
    });
    return QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

void convertSource(const QString& sourcePath, const QString& encodedPath)
{
    if (!files::isFile(sourcePath))
        return;
    files::writeAtomically(encodedPath, encodeSource(files::readAll(sourcePath)));
}

void convertSources(const QDir& dir)
{
    struct Conversion
    {
        const char* source;
        const char* encoded;
    };
    static constexpr std::array<Conversion, 3> kConversions = {{
        {files::kWoordenboekBron, files::kWoordenboek},
        {files::kRijmwoordenBron, files::kRijmwoorden},
        {files::kPlaatsnamenBron, files::kPlaatsnamen},
    }};
    for (const Conversion& c : kConversions) {
        convertSource(dir.filePath(QString::fromLatin1(c.source)),
                      dir.filePath(QString::fromLatin1(c.encoded)));
    }
}

} // namespace lexicon
