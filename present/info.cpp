/*
 * Builds the Dutch sentences that report counts and search outcomes, as plain strings without
 * state. The messages about found, translated or unknown words share one helper that picks the
 * wording for none, one or many; the two count lines print whatever number they get.
 */
#include "info.h"

using namespace Qt::StringLiterals;

namespace present {
namespace {

// A count in words: `none` for nothing, else the number followed by `one` or `many`.
QString inWords(int count, const QString& none, const QString& one, const QString& many)
{
    // A negative count reads as nothing too.
    if (count <= 0)
        return none;
    // `one` and `many` bring their own leading space: 1 with " woord gevonden" gives "1 woord
    // gevonden".
    return QString::number(count) + (count == 1 ? one : many);
}

} // namespace

QString wordCountLine(int aantalwoorden)
{
    return u"- "_s + QString::number(aantalwoorden) + u" Brammelse woorden"_s;
}

QString placeCountLine(int index4)
{
    return u"- "_s + QString::number(index4) + u" Brammelse namen van steden, dorpen en wijken"_s;
}

QString foundMessage(int count)
{
    return inWords(count, u"Niets gevonden"_s, u" woord gevonden"_s, u" woorden gevonden"_s);
}

QString nothingFoundLine()
{
    return foundMessage(0);
}

QString translationsMessage(int lines)
{
    return inWords(lines, u"Geen vertalingen"_s, u" vertaling"_s, u" vertalingen"_s);
}

QString unknownWordsMessage(int count)
{
    return inWords(count, u"Geen onbekende woorden"_s, u" onbekend woord"_s,
                   u" onbekende woorden"_s);
}

QString searchBroughtBackMessage(const QString& how, const QString& rhymeKind, const QString& text,
                                 const QString& language, const QString& found,
                                 const QString& chosen)
{
    const QString shown = text.isEmpty() ? u"leeg"_s : text;
    QString said = how + u": "_s;
    if (!rhymeKind.isEmpty())
        said += u"rijmwoorden op "_s + shown + u", "_s + rhymeKind;
    else
        said += shown;
    // `found` and `chosen` come without a full stop: the one between them is added below, and the
    // message ends without one.
    said += u", "_s + language + u". "_s + found;
    if (!chosen.isEmpty())
        said += u". Gekozen: "_s + chosen;
    return said;
}

} // namespace present
