#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QStringConverter>

#include <optional>
#include <string_view>

// Regenerates the encoded data files from their plain sources.
namespace lexicon {

// How the bytes of a plain source are read.
enum class SourceEncoding
{
    Windows1252,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};

// Tells how a plain source is read: as UTF-16 when it begins with a UTF-16 byte-order
// mark (FF FE, little-endian, or FE FF, big-endian: "Unicode" as Windows editors save
// it); as UTF-8 when it begins with the UTF-8 byte-order mark, or is valid UTF-8
// throughout and holds a byte above 7F; otherwise as Windows-1252. Only the bytes before
// a Ctrl+Z count.
class SourceEncodingDetector
{
public:
    // Takes the next piece of the source; false once the answer can no longer change.
    bool feed(std::string_view piece);
    SourceEncoding encoding() const;

private:
    int seen_ = 0; // bytes taken so far, while fewer than the byte-order mark
    unsigned char first_[2] = {0, 0};
    bool bom_ = false;
    bool above7F_ = false;
    bool invalid_ = false;
    // The UTF-8 sequence under way: continuation bytes still due, and the range the next
    // one must lie in (narrower after some lead bytes, against overlong forms, surrogates
    // and code points beyond U+10FFFF).
    int due_ = 0;
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

// The encoding a decoder reads a source in; none for Windows-1252, whose bytes are the code
// page's own.
std::optional<QStringConverter::Encoding> decoderEncoding(SourceEncoding encoding);

// The encoded file for the bytes of a plain source: one line of digits, ended by a
// carriage return and a line feed, for every line of the source (textlines.h), read as
// SourceEncodingDetector decides and written through the code page.
QByteArray encodeSource(QByteArrayView source);

// Converts one plain source into its encoded file. Does nothing when the source is not a
// file. Throws Error when the source cannot be read or the encoded file not written; the
// encoded file is then as it was.
void convertSource(const QString& sourcePath, const QString& encodedPath);

// Converts the plain sources of `dir` that are present, in the order dictionary, rhyme
// groups, place names. The first failure stops the conversions (see convertSource).
void convertSources(const QDir& dir);

} // namespace lexicon
