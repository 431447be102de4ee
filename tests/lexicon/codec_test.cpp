/*
 * Pins down the hexadecimal form of a line: coderen writes two capital digits for each character
 * of the code page, and decoderen reads them back. The code page functions are tested next to it
 * over all 256 byte values, since the codec must agree with them on which character a byte stands
 * for. The remaining tests cover characters the code page lacks, which turn into a question mark,
 * and digit pairs that cannot be read, which raise an Error.
 */
#include "lexicon/codec.h"
#include "lexicon/codepage.h"
#include "lexicon/error.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

// Gives the text as UTF-8, so that a failed comparison prints readably and literals such as
// "'$6é'" can be compared directly.
std::string str(const QString& s)
{
    return s.toStdString();
}

TEST(Codec, EncodesAndDecodesTheFormatsExamples)
{
    struct Case
    {
        QString plain;
        QString encoded;
    };
    // One character gives one pair: "ab;cd" becomes 61 62 3B 63 64, and "é" the single pair E9,
    // not its two UTF-8 bytes.
    const Case cases[] = {
        {u"ab;cd"_s, u"61623B6364"_s},
        {u"kat"_s, u"6B6174"_s},
        {u"é"_s, u"E9"_s},
        {u"\tx"_s, u"0978"_s},
        {u"plof, snuit > blaom."_s, u"706C6F662C20736E756974203E20626C616F6D2E"_s},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.plain));
        EXPECT_EQ(str(coderen(c.plain)), str(c.encoded));
        EXPECT_EQ(str(decoderen(c.encoded)), str(c.plain));
    }
}

TEST(Codec, DecodesSmallLettersAndIgnoresAnUnpairedDigit)
{
    EXPECT_EQ(str(decoderen(u"6b61"_s)), "ka");
    EXPECT_EQ(str(decoderen(u"41B"_s)), "A");
    EXPECT_EQ(str(decoderen(u"4"_s)), "");
    // Compared as a QString of length one, because a C literal would end at the NUL.
    EXPECT_EQ(decoderen(u"00"_s), QString(QChar(0)));
}

TEST(Codec, EveryByteWidensNarrowsAndRoundTripsThroughTheCodec)
{
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would never
    // end.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QChar c = codepage::widen(static_cast<unsigned char>(b));
        char back = 0;
        ASSERT_TRUE(codepage::tryNarrow(c, back));
        EXPECT_EQ(static_cast<unsigned char>(back), b);

        const QString digits = QString::asprintf("%02X", b);
        EXPECT_EQ(coderen(QString(c)), digits);
        EXPECT_EQ(decoderen(digits), QString(c));
        EXPECT_EQ(decoderen(digits.toLower()), QString(c));
    }
}

TEST(Codec, EveryCapitalOfTheCodePageHasItsSmallLetterAsUnicodeLowersIt)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QChar c = codepage::widen(static_cast<unsigned char>(b));
        const char small = codepage::lowerCapitals(static_cast<char>(b));
        // Compared as Unicode because the distance between the cases varies: C9 goes to E9, but 8A
        // to 9A and 9F to FF.
        EXPECT_EQ(codepage::widen(static_cast<unsigned char>(small)), c.toLower());
    }
    EXPECT_EQ(codepage::lowerCapitals("CAF\xC9 \x8A\x9F"), "caf\xE9 \x9A\xFF");
}

TEST(Codec, CharactersOfBytes80To9FKeepTheirByte)
{
    struct Case
    {
        char16_t character;
        const char* digits;
    };
    // The last five characters have the same number as their byte; the others lie above U+00FF and
    // need the table.
    const Case cases[] = {
        {u'€', "80"}, {u'‚', "82"}, {u'ƒ', "83"}, {u'„', "84"}, {u'…', "85"}, {u'†', "86"},
        {u'‰', "89"}, {u'Š', "8A"}, {u'Œ', "8C"}, {u'Ž', "8E"}, {u'‘', "91"}, {u'’', "92"},
        {u'“', "93"}, {u'”', "94"}, {u'•', "95"}, {u'–', "96"}, {u'—', "97"}, {u'˜', "98"},
        {u'™', "99"}, {u'š', "9A"}, {u'œ', "9C"}, {u'ž', "9E"}, {u'Ÿ', "9F"}, {0x81, "81"},
        {0x8D, "8D"}, {0x8F, "8F"}, {0x90, "90"}, {0x9D, "9D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const QString text(QChar(c.character));
        EXPECT_EQ(str(coderen(text)), c.digits);
        EXPECT_EQ(decoderen(QString::fromLatin1(c.digits)), text);
    }
    const QString line = u"„Zó…” – één—€"_s;
    EXPECT_EQ(decoderen(coderen(line)), line);
}

TEST(Codec, CharactersOutsideTheCodePageBecomeAQuestionMark)
{
    EXPECT_EQ(str(coderen(u"a中b"_s)), "613F62");
    EXPECT_EQ(str(coderen(u"a😀b"_s)), "613F62");           // one character, two 16-bit units
    EXPECT_EQ(str(coderen(QString(QChar(0x80)))), "3F");   // a control the code page lacks
    EXPECT_EQ(str(coderen(QString(QChar(0xD800)))), "3F"); // a lone surrogate
}

TEST(Codec, RejectsAPairThatIsNotHexadecimal)
{
    struct Case
    {
        QString encoded;
        const char* message;
    };
    // The message quotes the failing pair after a "$". Of the two bad pairs in "4x41zz" the first
    // is named, and a sign or a blank is no digit.
    const Case cases[] = {
        {u"61G2"_s, "'$G2' is not a valid integer value"},
        {u"616 "_s, "'$6 ' is not a valid integer value"},
        {u"-1"_s, "'$-1' is not a valid integer value"},
        {u"6é"_s, "'$6é' is not a valid integer value"},
        {u"41$4"_s, "'$$4' is not a valid integer value"},
        {u"4x41zz"_s, "'$4x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.encoded));
        try {
            decoderen(c.encoded);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(str(e.message()), c.message);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace lexicon
