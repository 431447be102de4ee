#include "conversion.h"

#include "codec.h"
#include "codepage.h"
#include "error.h"
#include "files.h"
#include "textlines.h"

#include <QStringDecoder>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lexicon {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Writes each line it is given onto `out`, encoded and ended by CR LF.
auto encodeLinesOnto(std::string& out)
{
    return [&out](std::string_view line) {
        encodeBytes(line, out);
        out += "\r\n";
    };
}

// Turns the pieces of a plain source into the pieces of its encoded file.
class SourceEncoder
{
public:
    explicit SourceEncoder(SourceEncoding encoding)
    {
        // A decoder drops the byte-order mark at the start by itself.
        if (const auto decoded = decoderEncoding(encoding))
            decoder_.emplace(*decoded);
    }

    // Encodes the lines that `piece` completes onto `out`; false once a Ctrl+Z ended the
    // source.
    bool feed(std::string_view piece, std::string& out)
    {
        if (!decoder_)
            return lines_.feed(piece, encodeLinesOnto(out));
        // A character split between two pieces waits in the decoder for its end.
        narrowed_ = codepage::narrow(QString(decoder_->decode(QByteArrayView(piece))));
        return lines_.feed(narrowed_, encodeLinesOnto(out));
    }

    void finish(std::string& out) { lines_.finish(encodeLinesOnto(out)); }

private:
    std::optional<QStringDecoder> decoder_;
    LineSplitter lines_;
    std::string narrowed_;
};

// Encodes the plain source at `sourcePath`, read in `encoding`, handing the encoded file to
// onPiece piece by piece until it returns false.
void encodeSourceFile(const QString& sourcePath, SourceEncoding encoding,
                      const std::function<bool(std::string_view)>& onPiece)
{
    SourceEncoder encoder(encoding);
    std::string out;
    bool wanted = true;
    files::readPieces(sourcePath, [&](std::string_view piece) {
        out.clear();
        const bool more = encoder.feed(piece, out);
        wanted = out.empty() || onPiece(out);
        return more && wanted;
    });
    if (!wanted)
        return;
    out.clear();
    encoder.finish(out);
    if (!out.empty())
        onPiece(out);
}

SourceEncoding detectEncoding(const QString& sourcePath)
{
    SourceEncodingDetector detector;
    files::readPieces(sourcePath, [&](std::string_view piece) { return detector.feed(piece); });
    return detector.encoding();
}

bool startsUtf16(const unsigned char (&first)[2])
{
    return (first[0] == 0xFF && first[1] == 0xFE) || (first[0] == 0xFE && first[1] == 0xFF);
}

} // namespace

bool SourceEncodingDetector::feed(std::string_view piece)
{
    for (const char c : piece) {
        const auto b = static_cast<unsigned char>(c);
        if (seen_ < 3) {
            if (seen_ < 2)
                first_[seen_] = b;
            bom_ = b == static_cast<unsigned char>(kUtf8Bom[seen_]) && (seen_ == 0 || bom_);
            ++seen_;
            if ((seen_ == 2 && startsUtf16(first_)) || (seen_ == 3 && bom_))
                return false;
        }
        if (b == 0x1A)
            return false;
        if (b < 0x80) {
            invalid_ = invalid_ || due_ != 0;
        } else {
            above7F_ = true;
            if (due_ > 0) {
                invalid_ = invalid_ || b < low_ || b > high_;
                --due_;
                low_ = 0x80;
                high_ = 0xBF;
            } else if (b >= 0xC2 && b <= 0xDF) {
                due_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                due_ = 2;
                low_ = b == 0xE0 ? 0xA0 : 0x80;
                high_ = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                due_ = 3;
                low_ = b == 0xF0 ? 0x90 : 0x80;
                high_ = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                invalid_ = true;
            }
        }
        // Invalid UTF-8 decides, once the first two bytes have shown that it is not UTF-16.
        if (invalid_ && seen_ >= 2)
            return false;
    }
    return true;
}

SourceEncoding SourceEncodingDetector::encoding() const
{
    if (seen_ >= 2 && startsUtf16(first_))
        return first_[0] == 0xFF ? SourceEncoding::Utf16LittleEndian
                                 : SourceEncoding::Utf16BigEndian;
    if (seen_ >= 3 && bom_)
        return SourceEncoding::Utf8;
    if (above7F_ && !invalid_ && due_ == 0)
        return SourceEncoding::Utf8;
    return SourceEncoding::Windows1252;
}

std::optional<QStringConverter::Encoding> decoderEncoding(SourceEncoding encoding)
{
    switch (encoding) {
    case SourceEncoding::Windows1252:
        break;
    case SourceEncoding::Utf8:
        return QStringConverter::Utf8;
    case SourceEncoding::Utf16LittleEndian:
        return QStringConverter::Utf16LE;
    case SourceEncoding::Utf16BigEndian:
        return QStringConverter::Utf16BE;
    }
    return std::nullopt;
}

QByteArray encodeSource(QByteArrayView bytes)
{
    const std::string_view source(bytes.data(), static_cast<std::size_t>(bytes.size()));
    SourceEncodingDetector detector;
    detector.feed(source);
    SourceEncoder encoder(detector.encoding());
    std::string out;
    encoder.feed(source, out);
    encoder.finish(out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

Converted convertSource(const QString& sourcePath, const QString& encodedPath)
{
    if (!files::isFile(sourcePath))
        return {};

    // Piece by piece, never the whole file in memory unless it must stay there.
    const SourceEncoding encoding = detectEncoding(sourcePath);
    Converted converted;
    // Left alone, date included, when nothing changes: also in a folder the user may only
    // read.
    {
        files::SameContent present(encodedPath);
        encodeSourceFile(sourcePath, encoding,
                         [&](std::string_view piece) { return present.feed(piece); });
        if (present.whole()) {
            converted.outcome = Converted::Outcome::Unchanged;
            return converted;
        }
    }
    try {
        files::AtomicWriter writer(encodedPath);
        encodeSourceFile(sourcePath, encoding, [&](std::string_view piece) {
            writer.write(piece);
            return true;
        });
        writer.commit();
        converted.outcome = Converted::Outcome::Written;
        return converted;
    } catch (const Error& e) {
        if (e.file() == files::displayName(sourcePath))
            throw; // the source, not the encoded file, failed
        converted.whyNotWritten = e.text();
    }
    converted.outcome = Converted::Outcome::InMemory;
    encodeSourceFile(sourcePath, encoding, [&](std::string_view piece) {
        converted.encoded += piece;
        return true;
    });
    return converted;
}

ConvertedSources convertSources(const QDir& dir)
{
    ConvertedSources sources;
    for (const files::DataFile& file : files::kDataFiles) {
        Converted converted = convertSource(dir.filePath(QString::fromLatin1(file.source)),
                                            dir.filePath(QString::fromLatin1(file.encoded)));
        if (converted.outcome == Converted::Outcome::InMemory) {
            sources.inMemory.emplace(file.encoded, std::move(converted.encoded));
            sources.notWritten.append(converted.whyNotWritten);
        }
    }
    return sources;
}

} // namespace lexicon
