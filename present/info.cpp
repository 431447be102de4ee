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

} // namespace present
