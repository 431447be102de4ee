#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace search {

// A word of a line of text, as the spelling check reads it: letters (accents and combining
// marks with them), with an apostrophe or a hyphen inside, as the word list writes them
// ('t, zo'n, Sint-Jan). An apostrophe may begin a word (the list's 't); hyphens before or
// after, an apostrophe after, and a run with a digit in it are no part of any word.
struct TextWord
{
    qsizetype start = 0;  // in the line, in UTF-16 code units
    qsizetype length = 0; // the same
    int column = 1;       // in characters (code points) from 1
    QString text;         // the typographic apostrophe (’) made a plain one (')

    bool operator==(const TextWord&) const = default;
};

// Whether a character joins the letters before and after it into one word: the
// apostrophes (' ’) and the hyphen.
bool joinsLetters(QChar c);

// The words of one line (a text without line breaks), in their order.
std::vector<TextWord> wordsOfLine(QStringView line);

} // namespace search
