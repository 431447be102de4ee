#pragma once

#include <QChar>
#include <QString>

namespace search {

// The folding of letter case comes in three rules, each named for what it folds:
// kleineletter and lowerAToZ fold A to Z only (the ending field, the rhyme ending),
// lowerAnyCapital every capital, accented ones included (the word field), and
// lexicon::codepage::lowerCapitals every capital of the code page (the words of the tables).

// A character typed in the ending field: a capital from A to Z becomes its small letter;
// every other character, accented capitals included, stays as it is.
inline QChar kleineletter(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

// A character typed in the word field: every capital, accented ones included, becomes its
// small letter.
inline QChar lowerAnyCapital(QChar c)
{
    return c.toLower();
}

// The text of an entry field with every capital from A to Z made its small letter, nothing
// else changed.
inline QString lowerAToZ(QString text)
{
    for (QChar& c : text)
        c = kleineletter(c);
    return text;
}

// The word field's text as the word lookup takes it: without blanks before and after,
// without the invisible formatting characters that text pasted from elsewhere may hold
// (direction marks, zero-width spaces; none of them is in the code page), and with every
// capital made its small letter.
inline QString wordText(const QString& typed)
{
    QString text = typed;
    text.removeIf([](QChar c) {
        const bool softHyphen = c.unicode() == 0xAD; // in the code page
        return c.category() == QChar::Other_Format && !softHyphen;
    });
    return text.trimmed().toLower();
}

// The ending field's text as the rhyme search takes it: without blanks before and after,
// capitals from A to Z made small letters.
inline QString endingText(const QString& typed)
{
    return lowerAToZ(typed.trimmed());
}

} // namespace search
