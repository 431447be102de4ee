/*
 * Turns displayed lines into plain text for copying, one word per line, with the message that
 * reports the number. Translation lines are first stripped to their bare word, then go through the
 * same joining as plain words.
 */
#include "copy.h"

using namespace Qt::StringLiterals;

namespace present {

QString referenceMark()
{
    return u"zie ook: "_s;
}

QString bareWord(QString line)
{
    // QString::remove(position, n) takes what there is: fewer than n characters at the end,
    // nothing beyond it — as the steps want.
    if (const auto tab = line.indexOf(u'\t'); tab >= 0)
        line.remove(tab, 150);
    // The labels below are measured after this cut: "    huis (o)" becomes "huis (o)" here and
    // "huis" at the end.
    line.remove(0, 4);
    // A reference returns early, so a bracketed remark in it is kept.
    if (line.startsWith(referenceMark()))
        return line.mid(referenceMark().size());
    if (line.contains(u"     meervoud       : "_s))
        line.remove(0, 22);
    if (line.contains(u"     verkleinwoord: "_s))
        line.remove(0, 20);
    if (line.contains(u"vervoeging 1"_s))
        line.remove(0, 21);
    if (line.contains(u"vervoeging 2"_s))
        line.remove(0, 21);
    if (const auto remark = line.indexOf(u" ("_s); remark >= 0)
        line.remove(remark, 150);
    return line;
}

// Empty words are dropped before counting, so the count matches the lines of the text; with none
// left it is 0.
WholeList wholeListOfWords(const QStringList& words)
{
    QStringList kept;
    kept.reserve(words.size());
    for (const QString& word : words) {
        if (!word.isEmpty())
            kept.append(word);
    }
    return {kept.join(u'\n'), static_cast<int>(kept.size())};
}

WholeList wholeListOfTranslations(const QStringList& lines)
{
    QStringList words;
    words.reserve(lines.size());
    for (const QString& line : lines)
        words.append(bareWord(line));
    return wholeListOfWords(words);
}

QString wholeListCopiedMessage(int count)
{
    if (count == 0)
        return u"Niets te kopiëren"_s;
    return count == 1 ? u"1 woord gekopieerd"_s : u"%1 woorden gekopieerd"_s.arg(count);
}

} // namespace present
