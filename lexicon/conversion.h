#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QString>

// Regenerates the encoded data files from their plain sources.
namespace lexicon {

// The encoded file for the bytes of a plain source: one line of digits, ended by a
// carriage return and a line feed, for every line of the source. A source that begins with
// the UTF-8 byte-order mark, or is valid UTF-8 throughout and holds a byte above 7F, is
// read as UTF-8; any other as Windows-1252. Lines follow the rules of textlines.h.
QByteArray encodeSource(QByteArrayView source);

// Converts one plain source into its encoded file. Does nothing when the source is not a
// file. Throws Error when the source cannot be read or the encoded file not written; the
// encoded file is then as it was.
void convertSource(const QString& sourcePath, const QString& encodedPath);

// Converts the plain sources of `dir` that are present, in the order dictionary, rhyme
// groups, place names. The first failure stops the conversions (see convertSource).
void convertSources(const QDir& dir);

} // namespace lexicon
