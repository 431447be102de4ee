#include "check.h"

#include "codepage.h"
#include "conversion.h"
#include "error.h"
#include "files.h"
#include "loading.h"
#include "tables.h"
#include "textlines.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

// A file's lines in the code page, and the lines (from 1) that held a character the code
// page lacks.
struct Text
{
    QString file;
    std::vector<std::string> lines;
    std::unordered_set<int> unmappable;
};

std::string readAll(const QString& path)
{
    std::string bytes;
    files::readPieces(path, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// A plain source, read as the conversion reads it.
Text readSource(const QString& path)
{
    Text text{files::displayName(path), {}, {}};
    const std::string bytes = readAll(path);
    SourceEncodingDetector detector;
    detector.feed(bytes);
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    switch (detector.encoding()) {
    case SourceEncoding::Windows1252:
        text.lines = splitLines(bytes);
        return text;
    case SourceEncoding::Utf8:
        encoding = QStringConverter::Utf8;
        break;
    case SourceEncoding::Utf16LittleEndian:
        encoding = QStringConverter::Utf16LE;
        break;
    case SourceEncoding::Utf16BigEndian:
        encoding = QStringConverter::Utf16BE;
        break;
    }
    QStringDecoder decoder(encoding);
    const QString decoded = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    int line = 1;
    for (const QChar c : decoded) {
        char narrowed;
        if (c == u'\n')
            ++line;
        else if (!codepage::tryNarrow(c, narrowed))
            text.unmappable.insert(line);
    }
    text.lines = splitLines(codepage::narrow(decoded));
    return text;
}

// An encoded file, decoded as the loading decodes it.
Text readEncoded(const QString& path)
{
    Text text{files::displayName(path), {}, {}};
    forEachEncodedLine(path, [&](std::string_view line) { text.lines.emplace_back(line); });
    return text;
}

QString inQuotes(std::string_view text)
{
    return u'\'' + codepage::widen(text) + u'\'';
}

class Checker
{
public:
    explicit Checker(std::vector<Finding>& findings) : findings_(findings) {}

    void dictionary(const Text& text)
    {
        std::unordered_map<std::string_view, int> seen;
        forEachLine(text, [&](int number, std::string_view line) {
            if (line.find('>') == std::string_view::npos || line.empty())
                return;
            if (line.back() != '.')
                add(text, number,
                    u"de regel eindigt niet op een punt: het laatste teken, "_s +
                        inQuotes(line.substr(line.size() - 1)) + u", valt weg"_s);
            WoordLijst entries;
            readDictionaryLine(line, entries);
            bool emptyDutch = false;
            bool emptyDialect = false;
            for (int i = 1; i <= entries.count(); ++i) {
                emptyDutch = emptyDutch || entries[i].nederlands.empty();
                emptyDialect = emptyDialect || entries[i].dialect.empty();
            }
            if (emptyDutch)
                add(text, number, u"geeft een leeg Nederlands woord"_s);
            if (emptyDialect)
                add(text, number, u"geeft een leeg Brammels woord"_s);
            if (const auto [at, added] = seen.emplace(line, number); !added)
                add(text, number, u"dezelfde regel als regel "_s + QString::number(at->second));
        });
    }

    void rhymeGroups(const Text& text)
    {
        // Where each ending stands last, and the group it stands in there.
        struct Place
        {
            int group;
            int line;
        };
        std::unordered_map<std::string, Place> last;
        int group = 0;
        const auto walk = [&](const auto& onEnding) {
            group = 0;
            forEachLine(text, [&](int number, std::string_view line) {
                if (line.starts_with("**"))
                    ++group;
                else if (group > 0)
                    onEnding(number, line, std::string(line.substr(0, kEindeBreedte)));
            });
        };
        walk([&](int number, std::string_view, std::string ending) {
            last[std::move(ending)] = {group, number};
        });
        const int firstGroup = firstGroupLine(text);
        for (int number = 1; number < firstGroup; ++number)
            add(text, number, u"staat voor de eerste '**': wordt overgeslagen"_s);
        walk([&](int number, std::string_view line, const std::string& ending) {
            if (line.size() > kEindeBreedte)
                add(text, number, u"uitgang langer dan tien tekens: wordt "_s + inQuotes(ending));
            if (line.find(' ') != std::string_view::npos)
                add(text, number, u"spatie in de uitgang"_s);
            if (const Place& at = last.at(ending); at.line != number && !line.empty())
                add(text, number,
                    u"uitgang "_s + inQuotes(ending) + u" staat ook in groep "_s +
                        QString::number(at.group) + u" (regel "_s + QString::number(at.line) +
                        u"): alleen die telt"_s);
        });
    }

    void places(const Text& text)
    {
        forEachLine(text, [&](int number, std::string_view line) {
            if (!line.empty() && line.find(';') == std::string_view::npos)
                add(text, number, u"geen ';': de plaats krijgt geen Brammelse naam"_s);
        });
    }

    // What any file can hold: empty lines (an empty entry: `emptyLine` says which),
    // blanks at the end, characters the code page lacks. In the rhyme groups only the
    // endings count, and blanks in them have their own finding.
    void anyFile(const Text& text, int number, std::string_view line, int firstGroup,
                 const QString& emptyLine)
    {
        const bool rhymes = firstGroup > 0;
        if (rhymes && (number <= firstGroup || line.starts_with("**")))
            return;
        if (line.empty())
            add(text, number, u"lege regel: wordt "_s + emptyLine);
        else if (!rhymes && line.back() == ' ')
            add(text, number, u"spaties aan het eind van de regel"_s);
        if (text.unmappable.contains(number))
            add(text, number, u"teken dat de codetabel niet kent: wordt '?'"_s);
    }

    template <typename OnLine>
    static void forEachLine(const Text& text, OnLine&& onLine)
    {
        for (std::size_t i = 0; i < text.lines.size(); ++i)
            onLine(static_cast<int>(i) + 1, std::string_view(text.lines[i]));
    }

    // The number of the first "**" line, or one past the last line.
    static int firstGroupLine(const Text& text)
    {
        for (std::size_t i = 0; i < text.lines.size(); ++i) {
            if (text.lines[i].starts_with("**"))
                return static_cast<int>(i) + 1;
        }
        return static_cast<int>(text.lines.size()) + 1;
    }

    void add(const Text& text, int line, const QString& message)
    {
        findings_.push_back({text.file, line, message});
    }

private:
    std::vector<Finding>& findings_;
};

} // namespace

std::vector<Finding> checkWordList(const QDir& dir)
{
    struct File
    {
        const char* source;
        const char* encoded;
        void (Checker::*check)(const Text&);
        bool rhymeGroups;
        const char16_t* emptyLine;
    };
    static const File kFiles[] = {
        {files::kWoordenboekBron, files::kWoordenboek, &Checker::dictionary, false,
         u"een leeg woord"},
        {files::kRijmwoordenBron, files::kRijmwoorden, &Checker::rhymeGroups, true,
         u"een lege uitgang"},
        {files::kPlaatsnamenBron, files::kPlaatsnamen, &Checker::places, false,
         u"een lege plaatsnaam"},
    };
    std::vector<Finding> findings;
    for (const File& file : kFiles) {
        const QString source = dir.filePath(QString::fromLatin1(file.source));
        const QString encoded = dir.filePath(QString::fromLatin1(file.encoded));
        Text text;
        if (files::isFile(source))
            text = readSource(source);
        else if (files::isFile(encoded))
            text = readEncoded(encoded);
        else
            continue;
        // Each file's findings in line order: the checks of a kind run over the whole file,
        // so they are gathered apart and merged by line.
        std::vector<Finding> general;
        Checker generalChecker(general);
        const int firstGroup = file.rhymeGroups ? Checker::firstGroupLine(text) : 0;
        const QString emptyLine = QString::fromUtf16(file.emptyLine);
        Checker::forEachLine(text, [&](int number, std::string_view line) {
            generalChecker.anyFile(text, number, line, firstGroup, emptyLine);
        });
        std::vector<Finding> specific;
        Checker specificChecker(specific);
        (specificChecker.*file.check)(text);
        std::stable_sort(specific.begin(), specific.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        std::merge(general.begin(), general.end(), specific.begin(), specific.end(),
                   std::back_inserter(findings),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    return findings;
}

QString findingsSummary(std::size_t count)
{
    if (count == 0)
        return u"Geen meldingen."_s;
    if (count == 1)
        return u"1 melding."_s;
    return QString::number(count) + u" meldingen."_s;
}

} // namespace lexicon
