#include "textwords.h"

namespace search {

namespace {

constexpr char16_t kTypographicApostrophe = u'\u2019';

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == kTypographicApostrophe;
}

// What the character at `k` is to a word, a surrogate pair read as its one character.
enum class Kind
{
    Other,
    Letter, // a letter or a combining mark
    Joiner, // joinsLetters()
    Digit,
};

Kind kindAt(QStringView line, qsizetype k)
{
    const QChar c = line[k];
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && k + 1 < line.size() && line[k + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, line[k + 1]);
    else if (c.isLowSurrogate() && k > 0 && line[k - 1].isHighSurrogate())
        code = QChar::surrogateToUcs4(line[k - 1], c);
    if (QChar::isLetter(code) || QChar::isMark(code))
        return Kind::Letter;
    if (joinsLetters(c))
        return Kind::Joiner;
    return QChar::isDigit(code) ? Kind::Digit : Kind::Other;
}

} // namespace

bool joinsLetters(QChar c)
{
    return isApostrophe(c) || c == u'-';
}

std::vector<TextWord> wordsOfLine(QStringView line)
{
    std::vector<TextWord> words;
    const qsizetype size = line.size();
    qsizetype i = 0;
    int column = 1; // of line[i]
    // Columns count characters: the second half of a surrogate pair adds none.
    const auto columnsBetween = [&](qsizetype from, qsizetype to) {
        int columns = 0;
        for (qsizetype k = from; k < to; ++k)
            columns += line[k].isLowSurrogate() ? 0 : 1;
        return columns;
    };
    while (i < size) {
        if (kindAt(line, i) == Kind::Other) {
            column += line[i].isLowSurrogate() ? 0 : 1;
            ++i;
            continue;
        }
        // A run of letters, joiners and digits.
        qsizetype end = i;
        bool digit = false;
        for (Kind kind; end < size && (kind = kindAt(line, end)) != Kind::Other; ++end)
            digit = digit || kind == Kind::Digit;
        if (!digit) {
            qsizetype first = i;
            qsizetype last = end;
            // Hyphens and apostrophes before the word, but one apostrophe right before a
            // letter ('t); hyphens and apostrophes after it.
            const auto apostropheBeforeALetter = [&](qsizetype k) {
                return isApostrophe(line[k]) && k + 1 < last && kindAt(line, k + 1) == Kind::Letter;
            };
            while (first < last && joinsLetters(line[first]) && !apostropheBeforeALetter(first))
                ++first;
            while (last > first && joinsLetters(line[last - 1]))
                --last;
            bool hasLetter = false;
            for (qsizetype k = first; k < last && !hasLetter; ++k)
                hasLetter = kindAt(line, k) == Kind::Letter;
            if (hasLetter) {
                QString text = line.mid(first, last - first).toString();
                text.replace(QChar(kTypographicApostrophe), QChar(u'\''));
                words.push_back(
                    {first, last - first, column + columnsBetween(i, first), std::move(text)});
            }
        }
        column += columnsBetween(i, end);
        i = end;
    }
    return words;
}

} // namespace search
