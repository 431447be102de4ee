#include "translation.h"

#include "copy.h"
#include "lexicon/codepage.h"
#include "lexicon/remarks.h"
#include "search/textmatch.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace present {
namespace {

const QString kBrammelsLabel = u"(Brammels)"_s;
const QString kNederlandsLabel = u"(Nederlands)"_s;
const QString kPlaatsnaamLabel = u"(Plaatsnaam)"_s;

// The words the dictionary entry at `position` refers to: its own remark's, and those of
// the parts of its line that are only a reference ("woning, z. ook: huis > wönning." gives
// an entry without a Dutch word) — entries without a Dutch word beside it that share its
// dialect side, as the parts of one line do.
std::vector<std::string_view> referencesOf(const lexicon::WordTable& table, int position)
{
    std::vector<std::string_view> words;
    const auto add = [&](int at) {
        if (const std::string_view word = lexicon::readRemark(table.remark(at)).seeAlso;
            !word.empty())
            words.push_back(word);
    };
    add(position);
    // Within the entry's own line of the file (where the loading marked where lines begin).
    const std::string_view dialect = table.side(position, false);
    for (int at = position - 1;
         at >= 1 && !table.beginsLine(at + 1) && table.side(at, false) == dialect; --at) {
        if (table.side(at, true).empty())
            add(at);
    }
    for (int at = position + 1;
         at <= table.count() && !table.beginsLine(at) && table.side(at, false) == dialect; ++at) {
        if (table.side(at, true).empty())
            add(at);
    }
    return words;
}

class ResultItems
{
public:
    // A dictionary match: the empty item and the line, unless the line is listed; then,
    // under the line (after the words it refers to already), a line for each word it
    // refers to that is not listed.
    void addDictionaryLine(const lexicon::WordTable& table, int position, bool fromDutch)
    {
        const lexicon::TWoordPaar entry = table[position];
        const std::string_view meaning = lexicon::readRemark(table.remark(position)).meaning;
        const QString line = lineFor(fromDutch ? entry.dialect : entry.nederlands,
                                     fromDutch ? kBrammelsLabel : kNederlandsLabel, meaning);
        if (!listed_.contains(line)) {
            items_.append(QString());
            append(line);
            endOf_.insert(line, items_.size());
        }
        // Under their line, also where it was listed before: after the words it refers to
        // already.
        qsizetype at = endOf_.value(line);
        for (const std::string_view word : referencesOf(table, position)) {
            const QString reference = u"    "_s + referenceMark() + lexicon::codepage::widen(word);
            if (listed_.contains(reference))
                continue;
            items_.insert(at, reference);
            listed_.insert(reference);
            for (qsizetype& end : endOf_) {
                if (end >= at)
                    ++end;
            }
            endOf_[line] = ++at;
        }
    }

    // A place-name match: the empty item always, the line unless it is listed.
    void addPlaceLine(std::string_view translated)
    {
        items_.append(QString());
        const QString line = lineFor(translated, kPlaatsnaamLabel, {});
        if (!listed_.contains(line))
            append(line);
    }

    QStringList take() { return std::move(items_); }

private:
    static QString lineFor(std::string_view translated, const QString& label,
                           std::string_view meaning)
    {
        QString line = u"    "_s + lexicon::codepage::widen(translated) + u'\t' + label;
        if (!meaning.empty())
            line += u'\t' + lexicon::codepage::widen(meaning);
        return line;
    }

    void append(const QString& line)
    {
        items_.append(line);
        listed_.insert(line);
    }

    QStringList items_;
    QSet<QString> listed_; // the lines (an empty item never equals one)
    // Where the words a listed dictionary line refers to end: the item after them.
    QHash<QString, qsizetype> endOf_;
};

} // namespace

LineParts partsOf(const QString& line)
{
    LineParts parts;
    const QString mark = u"    "_s + referenceMark();
    if (line.startsWith(mark)) {
        parts.seeAlso = line.mid(mark.size());
        return parts;
    }
    const QStringList pieces = line.split(u'\t');
    parts.word = pieces.size() > 1 ? pieces[0].trimmed() : pieces[0];
    if (pieces.size() > 1) {
        parts.kind = pieces[1];
        if (parts.kind.startsWith(u'(') && parts.kind.endsWith(u')'))
            parts.kind = parts.kind.mid(1, parts.kind.size() - 2);
    }
    if (pieces.size() > 2)
        parts.meaning = pieces.mid(2).join(u'\t');
    return parts;
}

QString spokenLine(const QString& line)
{
    const LineParts parts = partsOf(line);
    if (!parts.seeAlso.isEmpty())
        return referenceMark() + parts.seeAlso;
    if (parts.kind.isEmpty())
        return line;
    QStringList said;
    for (const QString& part : {parts.word, parts.kind, parts.meaning}) {
        if (!part.isEmpty())
            said << part;
    }
    return said.join(u", "_s);
}

QString makersLine(search::Languages language, const QString& word, const QString& line)
{
    const LineParts parts = partsOf(line);
    if (parts.meaning.isEmpty() || (language.dutch == language.dialect))
        return {};
    const QString dutch = language.dutch ? word : parts.word;
    const QString dialect = language.dutch ? parts.word : word;
    return dutch + u": "_s + parts.meaning + u" > "_s + dialect + u'.';
}

QStringList kindLabels()
{
    return {kBrammelsLabel, kNederlandsLabel, kPlaatsnaamLabel};
}

QStringList translations(search::Searcher& searcher, search::Languages language,
                         const QString& word)
{
    const lexicon::Lexicon& lexicon = searcher.lexicon();
    using lexicon::Column;
    const std::optional<std::string> w = search::toCodePage(word);
    if (word.isEmpty() || !w)
        return {};

    // The four passes, each in table order over the entries that are the word.
    ResultItems items;
    if (language.dutch) {
        searcher.forEachEntryEqualTo(Column::DictionaryDutch, *w, [&](int i) {
            items.addDictionaryLine(lexicon.lijst2, i, true);
        });
        searcher.forEachEntryEqualTo(Column::PlacesDutch, *w,
                                     [&](int i) { items.addPlaceLine(lexicon.lijst4[i].dialect); });
    }
    if (language.dialect) {
        searcher.forEachEntryEqualTo(Column::DictionaryDialect, *w, [&](int i) {
            items.addDictionaryLine(lexicon.lijst2, i, false);
        });
        searcher.forEachEntryEqualTo(Column::PlacesDialect, *w, [&](int i) {
            items.addPlaceLine(lexicon.lijst4[i].nederlands);
        });
    }
    return items.take();
}

} // namespace present
