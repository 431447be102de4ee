#pragma once

#include <QString>
#include <QStringList>

namespace present {

// The word in a line of the result list, as Ctrl+C copies it: the tab and the kind label
// go, then the four-space indent; a word that holds one of the phrases of inflected forms
// ("     meervoud       : ", "     verkleinwoord: ", "vervoeging 1", "vervoeging 2") loses
// the first 22, 20 or 21 characters; a remark goes: the 150 characters from " (" on. Of a
// line "    zie ook: woning" the word referred to.
QString bareWord(QString line);

// What a line of a word to see as well begins with after its indent: "zie ook: ".
QString referenceMark();

// What "Alles kopiëren" puts on the clipboard: the words of a whole list, one a line, and
// how many there are.
struct WholeList
{
    QString text; // the words joined by newlines, none after the last
    int count = 0;
};
// The words of the search list (or the near words), as listed; empty ones left out.
WholeList wholeListOfWords(const QStringList& words);
// The bare words of the result list's lines, as Ctrl+C copies each; the lines without a
// word (the empty ones between the translations) left out.
WholeList wholeListOfTranslations(const QStringList& lines);
// What a screen reader hears after it: "12 woorden gekopieerd", "1 woord gekopieerd", and
// "Niets te kopiëren" for an empty list.
QString wholeListCopiedMessage(int count);

} // namespace present
