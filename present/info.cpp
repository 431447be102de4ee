#include "info.h"

using namespace Qt::StringLiterals;

namespace present {
namespace {

// A count in words: `none` for nothing, else the number followed by `one` or `many`.
QString inWords(int count, const QString& none, const QString& one, const QString& many)
{
    if (count <= 0)
        return none;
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

QString translationsMessage(int lines)
{
    return inWords(lines, u"Geen vertalingen"_s, u" vertaling"_s, u" vertalingen"_s);
}

} // namespace present
