#include "translation.h"

#include "lexicon/codepage.h"
#include "search/textmatch.h"

#include <QSet>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace present {
namespace {

const QString kBrammelsLabel = u"(Brammels)"_s;
const QString kNederlandsLabel = u"(Nederlands)"_s;
const QString kPlaatsnaamLabel = u"(Plaatsnaam)"_s;

class ResultItems
{
public:
    // A dictionary match: the empty item and the line, unless the line is listed.
    void addDictionaryLine(std::string_view translated, const QString& label)
    {
        const QString line = lineFor(translated, label);
        if (listed_.contains(line))
            return;
        items_.append(QString());
        append(line);
    }

    // A place-name match: the empty item always, the line unless it is listed.
    void addPlaceLine(std::string_view translated)
    {
        items_.append(QString());
        const QString line = lineFor(translated, kPlaatsnaamLabel);
        if (!listed_.contains(line))
            append(line);
    }

    QStringList take() { return std::move(items_); }

private:
    static QString lineFor(std::string_view translated, const QString& label)
    {
        return u"    "_s + lexicon::codepage::widen(translated) + u'\t' + label;
    }

    void append(const QString& line)
    {
        items_.append(line);
        listed_.insert(line);
    }

    QStringList items_;
    QSet<QString> listed_; // the translation lines (an empty item never equals one)
};

} // namespace

QString spokenLine(const QString& line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return line;
    QString kind = line.mid(tab + 1);
    if (kind.startsWith(u'(') && kind.endsWith(u')'))
        kind = kind.mid(1, kind.size() - 2);
    const QString word = line.left(tab).trimmed();
    return word.isEmpty() ? kind : word + u", "_s + kind;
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
            items.addDictionaryLine(lexicon.lijst2[i].dialect, kBrammelsLabel);
        });
        searcher.forEachEntryEqualTo(Column::PlacesDutch, *w,
                                     [&](int i) { items.addPlaceLine(lexicon.lijst4[i].dialect); });
    }
    if (language.dialect) {
        searcher.forEachEntryEqualTo(Column::DictionaryDialect, *w, [&](int i) {
            items.addDictionaryLine(lexicon.lijst2[i].nederlands, kNederlandsLabel);
        });
        searcher.forEachEntryEqualTo(Column::PlacesDialect, *w, [&](int i) {
            items.addPlaceLine(lexicon.lijst4[i].nederlands);
        });
    }
    return items.take();
}

} // namespace present
