#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace hunspell {

// A file of a zip archive: its path inside the archive and its bytes.
struct ZipEntry
{
    QString path;
    QByteArray bytes;
};

// A zip archive of `entries`, in that order, compressed (deflate, level 6), made in memory.
// Throws lexicon::Error when the zip library fails.
QByteArray zipArchive(const std::vector<ZipEntry>& entries);

} // namespace hunspell
