#include "addition.h"

#include "codec.h"
#include "codepage.h"
#include "conversion.h"
#include "error.h"
#include "files.h"
#include "listlock.h"
#include "loading.h"
#include "remarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

bool holdsAny(const QString& text, QStringView characters)
{
    for (const QChar c : characters) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// The first character of `text` the code page lacks, if any.
std::optional<QString> missingCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char byte = 0;
        if (!codepage::tryNarrow(text[i], byte)) {
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
            return text.mid(i, pair ? 2 : 1);
        }
    }
    return std::nullopt;
}

// The whole content of a file.
std::string contentOf(const QString& path)
{
    std::string content;
    files::readPieces(path, [&](std::string_view piece) {
        content += piece;
        return true;
    });
    return content;
}

// Replaces the file at `path` with `content`, whole or not at all; throws NotWritable when
// it cannot.
void replace(const QString& path, std::string_view content)
{
    try {
        files::AtomicWriter writer(path);
        writer.write(content);
        writer.commit();
    } catch (const NotWritable&) {
        throw;
    } catch (const Error& e) {
        throw NotWritable(e);
    }
}

// `line` in the encoding of a plain source that reads as `encoding`.
std::string sourceBytes(const QString& line, SourceEncoding encoding)
{
    QByteArray bytes;
    switch (encoding) {
    case SourceEncoding::Windows1252:
        return codepage::narrow(line);
    case SourceEncoding::Utf8:
        bytes = line.toUtf8();
        break;
    case SourceEncoding::Utf16LittleEndian:
        bytes = QStringEncoder(QStringConverter::Utf16LE).encode(line);
        break;
    case SourceEncoding::Utf16BigEndian:
        bytes = QStringEncoder(QStringConverter::Utf16BE).encode(line);
        break;
    }
    return bytes.toStdString();
}

// Where the text a reader takes from `bytes` ends: at the first Ctrl+Z (in UTF-16, a code
// unit of its own), or at the end.
std::size_t endOfText(const std::string& bytes, SourceEncoding encoding)
{
    const bool little = encoding == SourceEncoding::Utf16LittleEndian;
    if (little || encoding == SourceEncoding::Utf16BigEndian) {
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            if (bytes[i + (little ? 0 : 1)] == '\x1A' && bytes[i + (little ? 1 : 0)] == '\0')
                return i;
        }
        return bytes.size();
    }
    return std::min(bytes.find('\x1A'), bytes.size());
}

// The length of the byte-order mark `bytes` begin with.
std::size_t markLength(const std::string& bytes, SourceEncoding encoding)
{
    if (encoding == SourceEncoding::Utf16LittleEndian || encoding == SourceEncoding::Utf16BigEndian)
        return 2;
    return encoding == SourceEncoding::Utf8 && bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

// The plain source with the line added at its end, in its encoding and with its line ends.
std::string sourceWithLine(const std::string& source, const QString& line)
{
    SourceEncodingDetector detector;
    detector.feed(source);
    SourceEncoding encoding = detector.encoding();
    // A source of plain ASCII reads as Windows-1252 but is as likely UTF-8, which editors
    // save today: a letter beyond ASCII is added as UTF-8.
    const bool ascii = std::all_of(source.begin(), source.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && encoding == SourceEncoding::Windows1252)
        encoding = SourceEncoding::Utf8;
    const QString lineEnd =
        source.find(sourceBytes(u"\r"_s, encoding)) != std::string::npos ? u"\r\n"_s : u"\n"_s;
    // A Ctrl+Z ends the source for the program: the line goes before it.
    const std::size_t end = endOfText(source, encoding);
    std::string out = source.substr(0, end);
    const std::string newline = sourceBytes(lineEnd.right(1), encoding);
    const bool endsWithNewline =
        out.size() >= newline.size() &&
        out.compare(out.size() - newline.size(), newline.size(), newline) == 0;
    // A source whose last line has no line end gets one first (an empty source has none).
    if (out.size() > markLength(source, encoding) && !endsWithNewline)
        out += sourceBytes(lineEnd, encoding);
    out += sourceBytes(line + lineEnd, encoding);
    out += source.substr(end);
    return out;
}

// The pair with each part trimmed.
NewPair trimmedPair(const NewPair& pair)
{
    return {pair.dutch.trimmed(), pair.brammels.trimmed(), pair.meaning.trimmed()};
}

// Whether `table` has the entry dutch / brammels (in the code page): with that meaning,
// unless `meaning` is empty.
bool holdsEntry(const WordTable& table, std::string_view dutch, std::string_view brammels,
                std::string_view meaning)
{
    for (int i = 1; i <= table.count(); ++i) {
        const TWoordPaar e = table[i];
        if (e.nederlands == dutch && e.dialect == brammels &&
            (meaning.empty() || readRemark(table.remark(i)).meaning == meaning))
            return true;
    }
    return false;
}

// Whether the dictionary whose file (at `path`) holds `content` gives the pair as an entry,
// read as opening the list would read it: a plain source through its conversion, an
// encoded file as it is. Throws Error naming the file and line that cannot be decoded.
bool dictionaryHolds(const std::string& content, bool isSource, const QString& path,
                     const NewPair& pair)
{
    const QByteArray converted = isSource ? encodeSource(QByteArrayView(content)) : QByteArray();
    const std::string_view lines =
        isSource
            ? std::string_view(converted.constData(), static_cast<std::size_t>(converted.size()))
            : std::string_view(content);
    const std::string dutch = codepage::narrow(pair.dutch);
    const std::string brammels = codepage::narrow(pair.brammels);
    const std::string meaning = codepage::narrow(pair.meaning);
    bool found = false;
    WordTable entries; // of one line at a time
    forEachEncodedLineOf(lines, path, [&](std::string_view line) {
        if (found)
            return;
        entries.clear();
        readDictionaryLine(line, entries);
        found = holdsEntry(entries, dutch, brammels, meaning);
    });
    return found;
}

// The addition of an accepted pair (trimmed) to the word list in `dir`, its lock held or,
// where no lock can be made, not to be had: then the pair is looked for, and nothing is
// written.
AddResult addUnderLock(const QDir& dir, const NewPair& trimmed, const ListLock& lock)
{
    // Where no lock can be made nothing can be written either; what is there is still
    // looked at, so that a pair already there is said to be so.
    const QString source = dir.filePath(QString::fromLatin1(files::kDictionarySource));
    const QString encoded = dir.filePath(QString::fromLatin1(files::kDictionaryFile));
    const bool withSource = files::isFile(source);
    const std::string content = contentOf(withSource ? source : encoded);
    if (dictionaryHolds(content, withSource, withSource ? source : encoded, trimmed))
        return {AddResult::Outcome::AlreadyThere,
                trimmed.meaning.isEmpty()
                    ? u"Dit woordpaar staat al in de woordenlijst."_s
                    : u"Dit woordpaar staat al met deze betekenis in de woordenlijst."_s};
    if (lock.state() == ListLock::State::CannotMake)
        lock.throwCannotMake(withSource ? source : encoded);

    if (withSource) {
        const QString line = codepage::widen(dictionaryLine(trimmed));
        replace(source, sourceWithLine(content, line));
        // Made as at start-up. The pair is in once the source is written: where the encoded
        // file cannot be made now, opening the list again makes it (in memory if need be,
        // and says so).
        try {
            convertSource(source, encoded);
        } catch (const Error&) {
        }
        return {};
    }
    // Before a Ctrl+Z, which ends the file for the program.
    const std::size_t end = endOfText(content, SourceEncoding::Windows1252);
    std::string out = content.substr(0, end);
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    encodeBytes(dictionaryLine(trimmed), out);
    out += "\r\n";
    out += content.substr(end);
    replace(encoded, out);
    return {};
}

// Why a text of the line (`what`: "Een woord", "Een betekenis") cannot be stored as it is:
// "fr. " or "du. " in `written` (the text with what follows it in the line) makes the
// loading drop its part, a character the code page lacks cannot be stored, and more than
// `width` characters are cut.
std::optional<QString> storingRefusal(const QString& text, const QString& written, QStringView what,
                                      std::size_t width)
{
    if (written.contains(u"fr. "_s) || written.contains(u"du. "_s))
        return what + u" mag geen \u201Cfr. \u201D of \u201Cdu. \u201D bevatten: de "
                      "woordenlijst leest dat als een Frans of Duits woord."_s;
    if (const std::optional<QString> c = missingCharacter(text))
        return u"Het teken \u201C"_s + *c +
               u"\u201D kan niet in de woordenlijst worden opgeslagen."_s;
    if (text.size() > static_cast<qsizetype>(width))
        return what + u" mag hooguit %1 tekens lang zijn."_s.arg(width);
    return std::nullopt;
}

// Why a meaning (trimmed; empty is none) cannot be written after a Dutch word, if it cannot.
std::optional<QString> meaningRefusal(const QString& meaning)
{
    if (meaning.isEmpty())
        return std::nullopt;
    if (holdsAny(meaning, u">,;\n\r\u2028\u2029\x0B\x0C"))
        return u"Een betekenis mag geen >, komma, puntkomma of regeleinde bevatten: \u201C"_s +
               meaning + u"\u201D."_s;
    if (std::any_of(meaning.begin(), meaning.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return u"Een betekenis mag geen stuurteken bevatten (zoals een tab of Ctrl+Z)."_s;
    // ": " ends the meaning, and a word ending on "ook:" points to another word; either
    // would cut the line elsewhere than meant. The meaning is written with a blank after it.
    const QString written = meaning + u' ';
    if (written.contains(u": "_s) || meaning.contains(u"ook:"_s))
        return u"Een betekenis mag geen \u201C: \u201D of \u201Cook:\u201D bevatten: de "
               "woordenlijst leest daar een nieuwe opmerking."_s;
    return storingRefusal(meaning, written, u"Een betekenis", kMeaningWidth);
}

AddResult folderHoldsAWordList(const QDir& dir, const QString& name)
{
    return {AddResult::Outcome::Refused,
            u"In de map %1 staat al een bestand van een woordenlijst (%2). Tolvenaar begint daar "
            "geen nieuwe woordenlijst en laat de map zoals ze is."_s.arg(
                files::displayName(dir.absolutePath()), name)};
}

// The copy's files written into `to` (each recorded in `written` once it is) and the pair
// added, the lock of `to` taken.
AddResult fillCopy(const QDir& from, const QDir& to, const NewPair& trimmed, const ListLock& lock,
                   QStringList& written)
{
    if (lock.state() == ListLock::State::Busy)
        return {AddResult::Outcome::Busy, lock.busyText()};
    if (lock.state() == ListLock::State::CannotMake)
        lock.throwCannotMake(to.filePath(QString::fromLatin1(files::kDictionaryFile)));
    // Again under the lock: another program may have begun a list there meanwhile.
    if (const std::optional<QString> name = files::wordListFileIn(to))
        return folderHoldsAWordList(to, *name);
    for (const files::DataFile& file : files::kDataFiles) {
        for (const char* name : {file.encoded, file.source}) {
            const QString path = from.filePath(QString::fromLatin1(name));
            if (!files::isFile(path))
                continue;
            const QString copy = to.filePath(QString::fromLatin1(name));
            replace(copy, contentOf(path));
            written << copy;
        }
    }
    return addUnderLock(to, trimmed, lock);
}

} // namespace

std::string dictionaryLine(const NewPair& pair)
{
    std::string line = codepage::narrow(pair.dutch);
    if (!pair.meaning.isEmpty())
        line += ": " + codepage::narrow(pair.meaning);
    return line + " > " + codepage::narrow(pair.brammels) + ".";
}

std::optional<QString> refusal(const NewPair& pair)
{
    const QString dutch = pair.dutch.trimmed();
    const QString brammels = pair.brammels.trimmed();
    if (dutch.isEmpty() || brammels.isEmpty())
        return u"Vul zowel het Nederlandse als het Brammelse woord in."_s;
    for (const QString& side : {dutch, brammels}) {
        if (holdsAny(side, u">,;:\n\r\u2028\u2029\x0B\x0C"))
            return u"Een woord mag geen >, komma, puntkomma, dubbele punt of regeleinde "
                   "bevatten: \u201C"_s +
                   side + u"\u201D."_s;
        // A tab, a Ctrl+Z (which ends a plain source), any control character.
        if (std::any_of(side.begin(), side.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return u"Een woord mag geen stuurteken bevatten (zoals een tab of Ctrl+Z)."_s;
        if (std::optional<QString> why = storingRefusal(side, side, u"Een woord", kWordWidth))
            return why;
    }
    const QString meaning = pair.meaning.trimmed();
    if (std::optional<QString> why = meaningRefusal(meaning))
        return why;
    // Read back as the loading reads it, the line must give exactly this pair, with exactly
    // this meaning and nothing else as its remark.
    const NewPair trimmed{dutch, brammels, meaning};
    WordTable read;
    readDictionaryLine(dictionaryLine(trimmed), read);
    if (read.count() != 1 || !holdsPair(read, trimmed))
        return u"Dit woordpaar kan de woordenlijst niet zo lezen."_s;
    const Remark remark = readRemark(read.remark(1));
    if (remark.meaning != codepage::narrow(meaning) || !remark.seeAlso.empty() ||
        remark.emptySeeAlso)
        return u"Deze betekenis kan de woordenlijst niet zo lezen."_s;
    return std::nullopt;
}

bool holdsPair(const WordTable& dictionary, const NewPair& pair)
{
    return holdsEntry(dictionary, codepage::narrow(pair.dutch.trimmed()),
                      codepage::narrow(pair.brammels.trimmed()),
                      codepage::narrow(pair.meaning.trimmed()));
}

AddResult addPair(const QDir& dir, const NewPair& pair)
{
    const NewPair trimmed = trimmedPair(pair);
    if (std::optional<QString> why = refusal(trimmed))
        return {AddResult::Outcome::Refused, *why};
    const ListLock lock(dir);
    if (lock.state() == ListLock::State::Busy)
        return {AddResult::Outcome::Busy, lock.busyText()};
    return addUnderLock(dir, trimmed, lock);
}

AddResult copyWordListWith(const QDir& from, const QDir& to, const NewPair& pair)
{
    const NewPair trimmed = trimmedPair(pair);
    if (std::optional<QString> why = refusal(trimmed))
        return {AddResult::Outcome::Refused, *why};
    if (const std::optional<QString> name = files::wordListFileIn(to))
        return folderHoldsAWordList(to, *name);
    // The folders to be made, deepest first: removed again, if empty, when the copy fails.
    const QString target = QDir::cleanPath(to.absolutePath());
    QStringList made;
    for (QString up = target; !QFileInfo::exists(up); up = QFileInfo(up).path())
        made << up;
    const auto removeMade = [&] {
        for (const QString& folder : made)
            QDir().rmdir(folder);
    };
    if (!QDir().mkpath(target)) {
        removeMade(); // those made before the one that could not be
        throw NotWritable(u"De map kan niet worden aangemaakt"_s, files::displayName(to.path()));
    }

    QStringList written;
    AddResult added{AddResult::Outcome::Refused, {}};
    std::exception_ptr failure;
    {
        const ListLock lock(to);
        try {
            added = fillCopy(from, to, trimmed, lock, written);
        } catch (const Error&) {
            failure = std::current_exception();
        }
        if (failure || added.outcome != AddResult::Outcome::Added) {
            for (const QString& copy : written)
                QFile::remove(copy);
        }
    } // the lock file removed: the folders made can go too
    if (failure || added.outcome != AddResult::Outcome::Added)
        removeMade();
    if (failure)
        std::rethrow_exception(failure);
    return added;
}

} // namespace lexicon
