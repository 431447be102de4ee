#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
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

// What converting one plain source did with its encoded file.
struct Converted
{
    enum class Outcome
    {
        NoSource,  // no source: the encoded file is used as it is
        Unchanged, // the encoded file already held the conversion, byte for byte: left alone
        Written,   // the encoded file replaced by the conversion
        InMemory,  // the encoded file could not be written: it is as it was, and `encoded`
                   // holds the conversion
    };
    Outcome outcome = Outcome::NoSource;
    std::string encoded;
    QString whyNotWritten; // the write's failure, for an InMemory outcome
};

// Converts one plain source into its encoded file, which is written only when its content
// changes, and then whole (or not at all). Does nothing when the source is not a file.
// Throws Error when the source cannot be read; the encoded file is then as it was.
Converted convertSource(const QString& sourcePath, const QString& encodedPath);

// The encoded files whose conversion could not be written, by file name, with the content
// they should have had: the loading reads them from here instead of the folder.
using EncodedInMemory = std::map<std::string, std::string, std::less<>>;

struct ConvertedSources
{
    EncodedInMemory inMemory;
    QStringList notWritten; // for each file in memory, why it could not be written
};

// Converts the plain sources of `dir` that are present, in the order dictionary, rhyme
// groups, place names. A source that cannot be read stops the conversions (Error); an
// encoded file that cannot be written does not: its conversion is kept in memory.
ConvertedSources convertSources(const QDir& dir);

} // namespace lexicon
