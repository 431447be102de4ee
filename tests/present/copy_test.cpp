/*
 * Pins down what reaches the clipboard from the result list. bareWord takes one displayed line and
 * strips the indent, the source label after the tab, a parenthesised remark and the phrases of
 * inflected forms. The whole-list functions join many words into one text with a count, and that
 * count is what the last test turns into a Dutch message.
 */
#include "present/copy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace present {
namespace {

TEST(Clipboard, CopiesTheBareWordOfAResultLine)
{
    struct Case
    {
        QString line;
        // Qt compares a null QString equal to an empty one, so the rows that expect QString()
        // accept either.
        QString copied;
    };
    // In the row with 148 x's, " (" and the x's make up the 150 characters cut, so the closing
    // parenthesis survives in "hoês)yz". The cut for "meervoud" is 26 characters: 9 blanks, the
    // word, 7 blanks and ": ". With "groot" in front the same 26 end three blanks before the
    // colon, which leaves "   : groten".
    const Case cases[] = {
        {u"    kroai\t(Brammels)"_s, u"kroai"_s},
        {u"    Zullemoar\t(Plaatsnaam)"_s, u"Zullemoar"_s},
        {u"    hoês (oud)\t(Brammels)"_s, u"hoês"_s},
        {u"    hoês(oud)\t(Brammels)"_s, u"hoês(oud)"_s}, // no blank before the parenthesis
        {u"    hoês (een woord uit de tijd van de stoomtrein)\t(Brammels)"_s, u"hoês"_s},
        // 150 characters go from " (" on, however long the line.
        {u"    hoês ("_s + QString(148, u'x') + u")yz\t(Brammels)"_s, u"hoês)yz"_s},
        {u"    \t(Nederlands)"_s, QString()},
        {QString(), QString()},
        {u"  x"_s, QString()}, // shorter than the indent
        // The phrases of inflected forms: so many characters go from the start.
        {u"         meervoud       : groten\t(Brammels)"_s, u"groten"_s},
        {u"         verkleinwoord: hoêske\t(Brammels)"_s, u"hoêske"_s},
        {u"    groot     meervoud       : groten\t(Brammels)"_s, u"   : groten"_s},
        {u"    loope vervoeging 1 : liep, geloope\t(Brammels)"_s, u"liep, geloope"_s},
        {u"    loope vervoeging 2 : loopt\t(Brammels)"_s, u"loopt"_s},
        {u"    vervoeging 1\t(Brammels)"_s, QString()},
        {u"    a\tb\t(Brammels)"_s, u"a"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(bareWord(c.line), c.copied);
    }
}

TEST(Clipboard, CopiesAWholeListOneWordALineAndCountsIt)
{
    struct Case
    {
        const char* what;
        WholeList copied;
        QString expectedText;
        int expectedCount;
    };
    // In the translations row seven lines give four words: the two empty lines and the one with
    // only a source label add nothing. The count is of words, not lines, and line feeds stand only
    // between words, with none at the end.
    const Case cases[] = {
        {"words as listed", wholeListOfWords({u"kraai"_s, u"kraaien"_s, u"kraam"_s}),
         u"kraai\nkraaien\nkraam"_s, 3},
        {"one word", wholeListOfWords({u"kraai"_s}), u"kraai"_s, 1},
        {"an empty list", wholeListOfWords({}), QString(), 0},
        // The result list: the bare words, the empty lines between translations left out,
        // a word to see as well without its mark.
        {"translations",
         wholeListOfTranslations({QString(), u"    kroai\t(Brammels)"_s,
                                  u"    hoês (oud)\t(Brammels)"_s, QString(),
                                  u"         meervoud       : kroaien\t(Brammels)"_s,
                                  u"    zie ook: woning"_s, u"    \t(Nederlands)"_s}),
         u"kroai\nhoês\nkroaien\nwoning"_s, 4},
        {"only empty lines", wholeListOfTranslations({QString(), QString()}), QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.copied.text, c.expectedText);
        EXPECT_EQ(c.copied.count, c.expectedCount);
    }
}

TEST(Clipboard, SaysHowManyWordsWereCopied)
{
    // One takes the singular "woord"; zero gets a sentence without a number.
    EXPECT_EQ(wholeListCopiedMessage(12), u"12 woorden gekopieerd"_s);
    EXPECT_EQ(wholeListCopiedMessage(2), u"2 woorden gekopieerd"_s);
    EXPECT_EQ(wholeListCopiedMessage(1), u"1 woord gekopieerd"_s);
    EXPECT_EQ(wholeListCopiedMessage(0), u"Niets te kopiëren"_s);
}

} // namespace
} // namespace present
