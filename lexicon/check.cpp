#include "check.h"

#include "codepage.h"
#include "conversion.h"
#include "error.h"
#include "files.h"
#include "loading.h"
#include "remarks.h"
#include "tables.h"
#include "textlines.h"

#include <QStringDecoder>

#include <algorithm>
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
    const auto encoding = decoderEncoding(detector.encoding());
    if (!encoding) {
        text.lines = splitLines(bytes);
        return text;
    }
    QStringDecoder decoder(*encoding);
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

// The checks of one file; each adds its findings to `findings` in line order of its own.
class Checker
{
public:
    Checker(const Text& text, std::vector<Finding>& findings)
        : text_(text), findings_(findings), firstGroup_(firstGroupLine(text))
    {}

    // What any file can hold: empty lines (an empty entry: `emptyLine` says which),
    // blanks at the end, characters the code page lacks. In the rhyme groups only the
    // endings count, and blanks in them have their own finding.
    void anyFile(bool rhymeGroups, const QString& emptyLine)
    {
        forEachLine([&](int number, std::string_view line) {
            if (rhymeGroups && (number <= firstGroup_ || line.starts_with("**")))
                return;
            if (line.empty())
                add(number, u"lege regel: wordt "_s + emptyLine);
            else if (!rhymeGroups && line.back() == ' ')
                add(number, u"spaties aan het eind van de regel"_s);
            if (text_.unmappable.contains(number))
                add(number, u"teken dat de codetabel niet kent: wordt '?'"_s);
        });
    }

    void dictionary()
    {
        std::unordered_map<std::string_view, int> seen;
        forEachLine([&](int number, std::string_view line) {
            if (line.find('>') == std::string_view::npos)
                return;
            if (line.back() != '.')
                add(number, u"de regel eindigt niet op een punt: het laatste teken, "_s +
                                inQuotes(line.substr(line.size() - 1)) + u", valt weg"_s);
            WordTable entries;
            readDictionaryLine(line, entries);
            bool emptyDutch = false;
            bool emptyDialect = false;
            for (int i = 1; i <= entries.count(); ++i) {
                emptyDutch = emptyDutch || entries[i].nederlands.empty();
                emptyDialect = emptyDialect || entries[i].dialect.empty();
            }
            for (int i = 1; i <= entries.count(); ++i)
                checkRemark(number, line, entries.remark(i));
            if (emptyDutch)
                add(number, u"geeft een leeg Nederlands woord"_s);
            if (emptyDialect)
                add(number, u"geeft een leeg Brammels woord"_s);
            if (const auto [at, added] = seen.emplace(line, number); !added)
                add(number, u"dezelfde regel als regel "_s + QString::number(at->second));
        });
    }

    // A remark with nothing after its marker, or longer than the loading keeps.
    void checkRemark(int number, std::string_view line, std::string_view remark)
    {
        if (remark.empty())
            return;
        const Remark read = readRemark(remark);
        if (read.emptyMeaning)
            add(number, u"een lege betekenis na "_s + inQuotes(": "));
        if (read.emptySeeAlso)
            add(number, u"een lege verwijzing na "_s + inQuotes("ook:"));
        // As the line has it: up to the next comma or ">".
        if (remark.size() == kRemarkWidth) {
            const std::size_t at = line.find(remark);
            const std::size_t end = line.find_first_of(",>", at);
            std::string_view whole =
                line.substr(at, end == std::string_view::npos ? end : end - at);
            if (!whole.empty() && whole.back() == ' ')
                whole.remove_suffix(1);
            if (at != std::string_view::npos && whole.size() > kRemarkWidth)
                add(number, u"een opmerking van meer dan "_s + QString::number(kRemarkWidth) +
                                u" tekens: de rest valt weg"_s);
        }
    }

    void rhymeGroups()
    {
        for (int number = 1; number < firstGroup_; ++number)
            add(number, u"staat voor de eerste '**': wordt overgeslagen"_s);
        // Where each ending stands last, and the group it stands in there.
        struct Place
        {
            int group;
            int line;
        };
        std::unordered_map<std::string, Place> last;
        forEachEnding([&](int group, int number, std::string_view, std::string ending) {
            last[std::move(ending)] = {group, number};
        });
        forEachEnding([&](int, int number, std::string_view line, const std::string& ending) {
            if (line.size() > kEndingWidth)
                add(number, u"uitgang langer dan tien tekens: wordt "_s + inQuotes(ending));
            if (line.find(' ') != std::string_view::npos)
                add(number, u"spatie in de uitgang"_s);
            if (const Place& at = last.at(ending); at.line != number && !line.empty())
                add(number, u"uitgang "_s + inQuotes(ending) + u" staat ook in groep "_s +
                                QString::number(at.group) + u" (regel "_s +
                                QString::number(at.line) + u"): alleen die telt"_s);
        });
    }

    void places()
    {
        forEachLine([&](int number, std::string_view line) {
            if (!line.empty() && line.find(';') == std::string_view::npos)
                add(number,
                    u"geen ';': de hele regel wordt de Brammelse naam, zonder Nederlandse naam"_s);
        });
    }

private:
    // The number of the first "**" line, or one past the last line.
    static int firstGroupLine(const Text& text)
    {
        const auto first =
            std::find_if(text.lines.begin(), text.lines.end(),
                         [](const std::string& line) { return line.starts_with("**"); });
        return static_cast<int>(first - text.lines.begin()) + 1;
    }

    template <typename OnLine>
    void forEachLine(OnLine&& onLine) const
    {
        for (std::size_t i = 0; i < text_.lines.size(); ++i)
            onLine(static_cast<int>(i) + 1, std::string_view(text_.lines[i]));
    }

    // Calls onEnding(group, line number, line, ending as loading keeps it) for every line of
    // a rhyme group after its "**" line.
    template <typename OnEnding>
    void forEachEnding(OnEnding&& onEnding) const
    {
        int group = 0;
        forEachLine([&](int number, std::string_view line) {
            if (line.starts_with("**"))
                ++group;
            else if (group > 0)
                onEnding(group, number, line, std::string(line.substr(0, kEndingWidth)));
        });
    }

    void add(int line, const QString& message) { findings_.push_back({text_.file, line, message}); }

    const Text& text_;
    std::vector<Finding>& findings_;
    const int firstGroup_;
};

} // namespace

std::vector<Finding> checkWordList(const QDir& dir)
{
    struct File
    {
        const char* source;
        const char* encoded;
        void (Checker::*check)();
        bool rhymeGroups;
        const char16_t* emptyLine;
    };
    static const File kFiles[] = {
        {files::kDictionarySource, files::kDictionaryFile, &Checker::dictionary, false,
         u"een leeg woord"},
        {files::kRhymeSource, files::kRhymeFile, &Checker::rhymeGroups, true, u"een lege uitgang"},
        {files::kPlacesSource, files::kPlacesFile, &Checker::places, false, u"een lege plaatsnaam"},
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
        // The checks run one after another over the file; their findings are put in line
        // order, a line's in the order of the checks.
        const auto from = static_cast<std::ptrdiff_t>(findings.size());
        Checker checker(text, findings);
        checker.anyFile(file.rhymeGroups, QString::fromUtf16(file.emptyLine));
        (checker.*file.check)();
        std::stable_sort(findings.begin() + from, findings.end(),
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
