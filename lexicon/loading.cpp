/*
 * Opens a word list and fills the three tables of a Lexicon. openLexicon() first converts the
 * plain sources, then checks that each encoded file is in the folder or in memory, and only then
 * calls load(). Every file is split into lines, each line is decoded from hexadecimal to code page
 * bytes, and one of the three line readers puts it in its table. A conversion held in memory takes
 * precedence over the file of that name in the folder.
 */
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

// One of the word list's encoded files: in the folder, or converted in memory.
class EncodedFile
{
public:
    EncodedFile(const QDir& dir, const char* name, const EncodedInMemory& inMemory)
        : path_(dir.filePath(QString::fromLatin1(name)))
    {
        // content_ points into the map, so the map must outlive this object. An entry with empty
        // content still counts as in memory, since the pointer is what decides.
        if (const auto it = inMemory.find(std::string_view(name)); it != inMemory.end())
            content_ = &it->second;
    }

    qint64 size() const
    {
        return content_ ? static_cast<qint64>(content_->size()) : QFileInfo(path_).size();
    }

    // Decodes every line and hands it to onLine.
    void forEachLine(const std::function<void(std::string_view)>& onLine) const
    {
        if (content_)
            forEachEncodedLineOf(*content_, path_, onLine);
        else
            forEachEncodedLine(path_, onLine);
    }

private:
    QString path_;
    const std::string* content_ = nullptr;
};

void loadTable(WordTable& table, const EncodedFile& file,
               const std::function<void(std::string_view)>& onLine)
{
    table.clear();
    // Two digits a character: a file's text is at most half its size, and a table keeps no
    // more text than its file holds. Setting that room aside keeps the text from moving
    // while the table fills; pages never written to cost no memory.
    table.reserveText(static_cast<std::size_t>(std::max<qint64>(file.size(), 0) / 2));
    file.forEachLine(onLine);
}

// Decodes each line it is given and hands it on; a line that cannot be decoded is an
// error naming the file and the line.
class LineDecoder
{
public:
    LineDecoder(const QString& path, const std::function<void(std::string_view)>& onLine)
        : path_(path), onLine_(onLine)
    {}

    void operator()(std::string_view encoded)
    {
        // Counted before decoding, so that the first line is reported as 1.
        ++lineNumber_;
        // decodeBytes() appends, so the buffer is emptied for each line but keeps its room. The
        // view given to onLine_ therefore holds only until the next line.
        decoded_.clear();
        // Tests whether there is an offset, not its value: a bad pair at offset 0 is an error too.
        // For "41G1" the offset is 2 and the message quotes "G1".
        if (const auto bad = decodeBytes(encoded, decoded_)) {
            throw Error(invalidPairMessage(codepage::widen(encoded.substr(*bad, 2))),
                        files::displayName(path_), lineNumber_);
        }
        onLine_(std::string_view(decoded_));
    }

private:
    const QString& path_;
    const std::function<void(std::string_view)>& onLine_;
    std::string decoded_;
    int lineNumber_ = 0;
};

} // namespace

void forEachEncodedLine(const QString& path, const std::function<void(std::string_view)>& onLine)
{
    LineDecoder decodeLine(path, onLine);
    LineSplitter lines;
    // One splitter and one decoder serve all pieces, so a line may run across two pieces and the
    // line count goes on from piece to piece.
    files::readPieces(path, [&](std::string_view piece) { return lines.feed(piece, decodeLine); });
    lines.finish(decodeLine);
}

// `path` is not read here; it only names the file in an error.
void forEachEncodedLineOf(std::string_view content, const QString& path,
                          const std::function<void(std::string_view)>& onLine)
{
    LineDecoder decodeLine(path, onLine);
    LineSplitter lines;
    lines.feed(content, decodeLine);
    lines.finish(decodeLine);
}

void readPlaceLine(std::string_view line, WordTable& lijst4)
{
    // Only the first semicolon divides: "a;b;c" gives "a" and "b;c". A line without one goes whole
    // into the second text, with the first left empty.
    const auto semicolon = line.find(';');
    if (semicolon == npos)
        lijst4.append({}, line);
    else
        lijst4.append(line.substr(0, semicolon), line.substr(semicolon + 1));
}

void readRhymeLine(std::string_view line, RhymeGroups& rijmgroepen)
{
    // The rest of a "**" line is ignored. Lines before the first group are skipped, as there is no
    // group yet to take them.
    if (line.starts_with("**"))
        rijmgroepen.openGroup();
    else if (rijmgroepen.count() > 0)
        rijmgroepen.appendEnding(line);
}

// Splits the text before '>' at its commas and stores each part with the same dialect text. The
// line "huis, woning: oud> hoes." gives "huis" with "hoes", then "woning" with "hoes" and the
// remark ": oud".
void readDictionaryLine(std::string_view line, WordTable& lijst2)
{
    static constexpr std::array<std::string_view, 4> kRemarkMarkers = {
        " z. ook:", "z. ook:", " ook:", ": "};

    const auto arrow = line.find('>');
    std::string_view rest = arrow == npos ? std::string_view() : line.substr(0, arrow);
    // The dialect side stands between a character after '>' and a final character
    // (usually a blank and a full stop).
    std::string_view dialect = arrow == npos ? line : line.substr(arrow + 1);
    // Below three characters nothing stands between the first and the last; the test also keeps
    // size() - 2 from wrapping around.
    dialect = dialect.size() < 3 ? std::string_view() : dialect.substr(1, dialect.size() - 2);

    lijst2.beginLine();
    bool cutAtComma;
    // Runs at least once, so a line without '>' still gets an entry, with an empty first text. A
    // cut at a comma asks for another pass over what follows it.
    do {
        std::string_view part = rest;
        const auto comma = rest.find(',');
        cutAtComma = comma != npos;
        if (cutAtComma) {
            part = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        }
        // What the markers cut off is the entry's remark: the end of the part, from the
        // marker that stands first among those cut.
        const std::string_view whole = part;
        // Each marker is sought in what the earlier ones left: "x: y z. ook: q" becomes "x: y",
        // then "x", with the remark ": y z. ook: q".
        for (const std::string_view marker : kRemarkMarkers)
            cutFrom(part, marker);
        // Works because part is still a prefix of whole. It must come before the blank at the end
        // of part is dropped, or that blank would land in the remark.
        const std::string_view remark = whole.substr(part.size());

        // Tidies the text for the next pass, at most one blank and then one comma at each end: "
        // b," becomes "b", so the last comma there makes no empty part.
        dropFirstIf(rest, ' ');
        dropFirstIf(rest, ',');
        dropLastIf(rest, ' ');
        dropLastIf(rest, ',');
        dropLastIf(part, ' ');

        // Tested after the markers have cut, so "fr. " or "du. " within a remark does not keep the
        // part out.
        if (!contains(part, "fr. ") && !contains(part, "du. ")) {
            lijst2.append(part, dialect);
            lijst2.setRemark(remark);
        }
    } while (cutAtComma || contains(rest, ","));
}

QStringList missingDataFiles(const QDir& dir, const EncodedInMemory& inMemory)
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
        // A file kept in memory counts as present, since its conversion may have had no folder it
        // could be written to.
        if (!files::isFile(dir.filePath(QString::fromLatin1(file.name))) &&
            !inMemory.contains(std::string_view(file.name)))
            messages.append(file.message);
    }
    return messages;
}

// Each table is emptied just before its own file is read. An Error therefore leaves the earlier
// tables new, the current one partly filled and the later ones as they were.
void load(Lexicon& lexicon, const QDir& dir, const EncodedInMemory& inMemory)
{
    loadTable(lexicon.lijst4, EncodedFile(dir, files::kPlacesFile, inMemory),
              [&](std::string_view line) { readPlaceLine(line, lexicon.lijst4); });

    lexicon.rijmgroepen.clear();
    EncodedFile(dir, files::kRhymeFile, inMemory).forEachLine([&](std::string_view line) {
        readRhymeLine(line, lexicon.rijmgroepen);
    });

    loadTable(lexicon.lijst2, EncodedFile(dir, files::kDictionaryFile, inMemory),
              [&](std::string_view line) { readDictionaryLine(line, lexicon.lijst2); });
}

QString missingFilesText(const QStringList& messages, const QDir& dir)
{
    return messages.join(u'\n') + u"\n\nGezocht in de map: "_s +
           QDir::toNativeSeparators(dir.absolutePath()) +
           u"\n\nStart Tolvenaar met een map die een woordenlijst bevat (tolvenaar MAP, of "
           "tolvenaar-cli --map MAP), of vanuit het menu: dat opent uw eigen woordenlijst, "
           "of anders de voorbeeldwoordenlijst."_s;
}

Opened openLexicon(Lexicon& lexicon, const QDir& dir)
{
    // Must come before the check for missing files, because it can create encoded files from their
    // sources. The result must also live until load() returns, which reads the contents in memory
    // through pointers.
    const ConvertedSources converted = convertSources(dir);
    Opened opened;
    opened.missing = missingDataFiles(dir, converted.inMemory);
    // Returns before load(), so the lexicon passed in keeps its content when a file is missing.
    if (!opened.missing.isEmpty())
        return opened;
    load(lexicon, dir, converted.inMemory);
    // Reached only after a complete load, so the notice can say that the converted list is in use.
    if (!converted.notWritten.isEmpty()) {
        opened.notice = u"De woordenlijst is opnieuw omgezet uit haar bronbestanden, maar "
                        "kon niet worden bewaard:\n\n"_s +
                        converted.notWritten.join(u"\n\n"_s) +
                        u"\n\nTolvenaar werkt deze keer met de omgezette woordenlijst in het "
                        "geheugen. Er gaat niets verloren: de bestanden zijn gebleven zoals "
                        "ze waren."_s;
    }
    return opened;
}

} // namespace lexicon
