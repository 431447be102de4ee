#include "present/info.h"
#include "present/nearwordlines.h"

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

TEST(Messages, NothingFoundNamesTheFirstThreeNearWords)
{
    const NearWordLine bloem{u"bloêm"_s, false, search::kDialect};
    const NearWordLine kroan{u"kroan"_s, true, search::kDialect};
    const NearWordLine bot{u"bôt"_s, false, search::kDialect};
    const NearWordLine boot{u"boot"_s, false, search::kDialect};
    const struct
    {
        std::vector<NearWordLine> near;
        QString said;
    } cases[] = {
        {{}, u"Niets gevonden"_s},
        {{bloem}, u"Niets gevonden. Bedoelde u: bloêm?"_s},
        {{bloem, kroan}, u"Niets gevonden. Bedoelde u: bloêm of kroan – Brammels?"_s},
        {{bloem, kroan, bot, boot},
         u"Niets gevonden. Bedoelde u: bloêm, kroan – Brammels of bôt?"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nothingFoundMessage(c.near), c.said);
}

} // namespace
} // namespace present
