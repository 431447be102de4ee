// Converting an arbitrary plain source: every encoded line decodes, and the lines read
// back are the source's lines in the code page, whatever bytes they hold.

#include "lexicon/codec.h"
#include "lexicon/codepage.h"
#include "lexicon/conversion.h"
#include "lexicon/textlines.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const QByteArray encoded = lexicon::encodeSource(QByteArrayView(source.data(), source.size()));

    // What the lines must hold: the source's text in the code page.
    lexicon::SourceEncodingDetector detector;
    detector.feed(source);
    std::string text(source);
    if (const auto encoding = lexicon::decoderEncoding(detector.encoding())) {
        QStringDecoder decoder(*encoding);
        text = lexicon::codepage::narrow(QString(decoder.decode(QByteArrayView(source))));
    }
    std::vector<std::string> expected;
    lexicon::forEachLine(text, [&](std::string_view line) { expected.emplace_back(line); });

    std::vector<std::string> decoded;
    const std::string_view encodedView(encoded.constData(),
                                       static_cast<std::size_t>(encoded.size()));
    lexicon::forEachLine(encodedView, [&](std::string_view line) {
        std::string bytes;
        if (lexicon::decodeBytes(line, bytes))
            std::abort();
        decoded.push_back(bytes);
    });
    if (decoded != expected)
        std::abort();
    return 0;
}
