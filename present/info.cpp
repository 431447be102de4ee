#include "info.h"

using namespace Qt::StringLiterals;

namespace present {

QString woordenRegel(int aantalwoorden)
{
    return u"- "_s + QString::number(aantalwoorden) + u" Brammelse woorden"_s;
}

QString plaatsnamenRegel(int index4)
{
    return u"- "_s + QString::number(index4) + u" Brammelse namen van steden, dorpen en wijken"_s;
}

QString foundMessage(int count)
{
    if (count <= 0)
        return u"Niets gevonden"_s;
    if (count == 1)
        return u"1 woord gevonden"_s;
    return QString::number(count) + u" woorden gevonden"_s;
}

QString translationsMessage(int lines)
{
    if (lines <= 0)
        return u"Geen vertalingen"_s;
    if (lines == 1)
        return u"1 vertaling"_s;
    return QString::number(lines) + u" vertalingen"_s;
}

} // namespace present
