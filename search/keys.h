#pragma once

#include <QChar>
#include <QString>

namespace search {

// A typed character as the entry fields take it: a capital from A to Z becomes its small
// letter; every other character, accented capitals included, stays as it is.
inline QChar kleineletter(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

// The text of an entry field as the searches take it: every capital from A to Z made its
// small letter, nothing else changed.
inline QString lowerCased(QString text)
{
    for (QChar& c : text)
        c = kleineletter(c);
    return text;
}

} // namespace search
