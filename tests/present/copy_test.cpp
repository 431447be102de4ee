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
        QString copied;
    };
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

} // namespace
} // namespace present
