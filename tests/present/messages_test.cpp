#include "present/info.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace present {
namespace {

TEST(Messages, CountsAreSaidInWords)
{
    const struct
    {
        int count;
        QString found;
        QString translations;
    } cases[] = {
        {0, u"Niets gevonden"_s, u"Geen vertalingen"_s},
        {1, u"1 woord gevonden"_s, u"1 vertaling"_s},
        {2, u"2 woorden gevonden"_s, u"2 vertalingen"_s},
        {1234567, u"1234567 woorden gevonden"_s, u"1234567 vertalingen"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundMessage(c.count), c.found);
        EXPECT_EQ(translationsMessage(c.count), c.translations);
    }
}

} // namespace
} // namespace present
