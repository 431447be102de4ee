#pragma once

#include <QChar>

namespace search {

// A typed character as the entry fields take it: a capital from A to Z becomes its small
// letter; every other character, accented capitals included, stays as it is.
inline QChar kleineletter(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

} // namespace search
