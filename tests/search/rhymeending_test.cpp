// The ending a word rhymes on.

#include "lexicon/loading.h"
#include "search/rhymeending.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// Each row gives one word, a set of groups and a language to rhymeEnding and compares the whole
// result, so both the place where the ending begins and its small letters are checked.
TEST(RhymeEnding, IsTheLongestGroupEndingInBrammelsOrElseTheLastVowelsOn)
{
    lexicon::Lexicon sample;
    lexicon::load(sample, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    // "ai" and "rai" both fit "krai", so the length has to decide; "nt" is the ending that begins
    // with a consonant. Endings join the group opened before them, so openGroup comes first.
    lexicon::RhymeGroups groups;
    groups.openGroup();
    groups.appendEnding("ai");
    groups.appendEnding("rai");
    groups.openGroup();
    groups.appendEnding("nt");
    struct Case
    {
        const char* what;
        // A reference, so the groups it names are declared before the table and outlive it.
        const lexicon::RhymeGroups& groups;
        Languages language;
        QString word;
        QString ending;
    };
    // "kraai" ends on "ai", but another vowel stands before it, so the group ending is passed over
    // and the last run of vowels gives "aai". In "kwaint" the "i" before "nt" does no harm,
    // because "nt" begins with a consonant.
    const Case cases[] = {
        {"a group ending", sample.rijmgroepen, kDialect, "kroan", "oan"},
        {"a short group ending", sample.rijmgroepen, kDialect, "moa", "oa"},
        {"the longest group ending", sample.rijmgroepen, kDialect, "kroai", "oai"},
        {"Dutch: the last vowels and what follows", sample.rijmgroepen, kDutch, "kraai", "aai"},
        {"an accented vowel", sample.rijmgroepen, kDialect, QStringLiteral("bloêm"),
         QStringLiteral("oêm")},
        {"capitals A to Z as small letters", sample.rijmgroepen, kDialect, "KROAN", "oan"},
        {"the longer group ending", groups, kDialect, "krai", "rai"},
        {"a group ending after a vowel is passed over", groups, kDialect, "kraai", "aai"},
        {"... unless it begins with a consonant", groups, kDialect, "kwaint", "nt"},
        {"Dutch never takes the groups", groups, kDutch, "krai", "ai"},
        {"y is a vowel", groups, kDutch, "baby", "y"},
        {"a word without a vowel is its own ending", groups, kDialect, "brrr", "brrr"},
        {"nothing after the vowels", groups, kDutch, "zee", "ee"},
        {"a word that begins with its last vowels is its own ending", groups, kDutch, "eet", "eet"},
        {"... with nothing after them", groups, kDutch, "ei", "ei"},
        {"... in Brammels too, without a group ending", groups, kDialect, "aai", "aai"},
        {"an empty word", groups, kDutch, "", ""},
        {"a character the code page lacks is no vowel", groups, kDutch, QStringLiteral("kroan😀"),
         QStringLiteral("oan😀")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rhymeEnding(c.groups, c.language, c.word), c.ending);
    }
}

TEST(RhymeEnding, AnyWordGivesItsEndingByTheSameRule)
{
    lexicon::Lexicon sample;
    lexicon::load(sample, QDir(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data")));
    // A control character is no vowel: standing between "o" and "a" it breaks the run, so the
    // ending is the "a" alone. A text without any vowel comes back whole, whatever its length or
    // script.
    const struct
    {
        const char* what;
        QString word;
        QString ending;
    } cases[] = {
        {"10,000 characters without a vowel", QString(10'000, u'k'), QString(10'000, u'k')},
        {"10,000 characters ending on a group ending", QString(10'000, u'k') + u"roan"_s, u"oan"_s},
        {"no letters", u"-- 42 --"_s, u"-- 42 --"_s},
        {"emoji after the vowels", u"moa😀"_s, u"oa😀"_s},
        {"right-to-left letters are no vowels", u"מים"_s, u"מים"_s},
        {"control characters", u"kro\u0001a"_s, u"a"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rhymeEnding(sample.rijmgroepen, kDialect, c.word), c.ending);
    }
}

} // namespace
} // namespace search
