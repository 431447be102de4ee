#include "loading.h"

#include "codec.h"
#include "codepage.h"
#include "conversion.h"
#include "error.h"
#include "files.h"
#include "textlines.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

constexpr auto npos = std::string_view::npos;

bool contains(std::string_view text, std::string_view what)
{
    return text.find(what) != npos;
}

// Everything from the first occurrence of `marker` on is cut off.
void cutFrom(std::string_view& part, std::string_view marker)
{
    if (const auto at = part.find(marker); at != npos)
        part = part.substr(0, at);
}

void dropFirstIf(std::string_view& text, char c)
{
    if (!text.empty() && text.front() == c)
        text.remove_prefix(1);
}

void dropLastIf(std::string_view& text, char c)
{
    if (!text.empty() && text.back() == c)
        text.remove_suffix(1);
}

// Reads an encoded file of `dir`, decodes every line and hands it to onLine.
template <typename OnLine>
void readEncodedFile(const QDir& dir, const char* name, OnLine&& onLine)
{
    forEachEncodedLine(dir.filePath(QString::fromLatin1(name)), onLine);
}

template <typename OnLine>
void loadTable(WordTable& table, const QDir& dir, const char* name, OnLine&& onLine)
{
    table.clear();
    // Two digits a character: a file's text is at most half its size, and a table keeps no
    // more text than its file holds. Setting that room aside keeps the text from moving
    // while the table fills; pages never written to cost no memory.
    const qint64 size = QFileInfo(dir.filePath(QString::fromLatin1(name))).size();
    table.reserveText(static_cast<std::size_t>(std::max<qint64>(size, 0) / 2));
    readEncodedFile(dir, name, onLine);
}

} // namespace

void forEachEncodedLine(const QString& path, const std::function<void(std::string_view)>& onLine)
{
    std::string decoded;
    int lineNumber = 0;
    const auto decodeLine = [&](std::string_view encoded) {
        ++lineNumber;
        decoded.clear();
        if (const auto bad = decodeBytes(encoded, decoded)) {
            throw Error(invalidPairMessage(codepage::widen(encoded.substr(*bad, 2))),
                        files::displayName(path), lineNumber);
        }
        onLine(std::string_view(decoded));
    };

    LineSplitter lines;
    files::readPieces(path, [&](std::string_view piece) { return lines.feed(piece, decodeLine); });
    lines.finish(decodeLine);
}

void readPlaceLine(std::string_view line, WordTable& lijst4)
{
    const auto semicolon = line.find(';');
    if (semicolon == npos)
        lijst4.append({}, line);
    else
        lijst4.append(line.substr(0, semicolon), line.substr(semicolon + 1));
}

void readRhymeLine(std::string_view line, RhymeGroups& rijmgroepen)
{
    if (line.starts_with("**"))
        rijmgroepen.openGroup();
    else if (rijmgroepen.count() > 0)
        rijmgroepen.appendEnding(line);
}

void readDictionaryLine(std::string_view line, WordTable& lijst2)
{
    static constexpr std::array<std::string_view, 4> kRemarkMarkers = {
        " z. ook:", "z. ook:", " ook:", ": "};

    const auto arrow = line.find('>');
    std::string_view rest = arrow == npos ? std::string_view() : line.substr(0, arrow);
    // The dialect side stands between a character after '>' and a final character
    // (usually a blank and a full stop).
    std::string_view dialect = arrow == npos ? line : line.substr(arrow + 1);
    dialect = dialect.size() < 3 ? std::string_view() : dialect.substr(1, dialect.size() - 2);

    bool cutAtComma;
    do {
        std::string_view part = rest;
        const auto comma = rest.find(',');
        cutAtComma = comma != npos;
        if (cutAtComma) {
            part = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        }
        for (const std::string_view marker : kRemarkMarkers)
            cutFrom(part, marker);

        dropFirstIf(rest, ' ');
        dropFirstIf(rest, ',');
        dropLastIf(rest, ' ');
        dropLastIf(rest, ',');
        dropLastIf(part, ' ');

        if (!contains(part, "fr. ") && !contains(part, "du. "))
            lijst2.append(part, dialect);
    } while (cutAtComma || contains(rest, ","));
}

QStringList missingDataFiles(const QDir& dir)
{
    struct Required
    {
        const char* name;
        QString message;
    };
    const std::array<Required, 3> required = {{
        {files::kDictionaryFile, u"Brammels woordenboek niet gevonden !"_s},
        {files::kRhymeFile, u"Rijmwoorden niet gevonden !"_s},
        {files::kPlacesFile, u"Plaatsnamen bestand niet gevonden !"_s},
    }};
    QStringList messages;
    for (const Required& file : required) {
        if (!files::isFile(dir.filePath(QString::fromLatin1(file.name))))
            messages.append(file.message);
    }
    return messages;
}

void load(Lexicon& lexicon, const QDir& dir)
{
    loadTable(lexicon.lijst4, dir, files::kPlacesFile,
              [&](std::string_view line) { readPlaceLine(line, lexicon.lijst4); });

    lexicon.rijmgroepen.clear();
    readEncodedFile(dir, files::kRhymeFile,
                    [&](std::string_view line) { readRhymeLine(line, lexicon.rijmgroepen); });

    loadTable(lexicon.lijst2, dir, files::kDictionaryFile,
              [&](std::string_view line) { readDictionaryLine(line, lexicon.lijst2); });
}

QStringList openLexicon(Lexicon& lexicon, const QDir& dir)
{
    convertSources(dir);
    QStringList missing = missingDataFiles(dir);
    if (missing.isEmpty())
        load(lexicon, dir);
    return missing;
}

} // namespace lexicon
