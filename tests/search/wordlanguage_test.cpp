// The language of a word a search listed, and whether it is a place's name: the rule the
// window and the command line share.

#include "search/searcher.h"
#include "search/wordlanguage.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

TEST(WordLanguage, APlacesDialectNameInADutchListIsBrammelsUnlessItIsDutchToo)
{
    // Zullemoar is only a place's dialect name; Blaak is a dialect name that is also a
    // Dutch word, Bree one that is also a place's Dutch name; Zulmaar a place's Dutch name.
    const lexicon::Lexicon lexicon =
        testsupport::makeLexicon({{"maan", "moa"}, {"Blaak", "blaok"}}, {{"Zulmaar", "Zullemoar"},
                                                                         {"Bree", "Brie"},
                                                                         {"Breeveld", "Bree"},
                                                                         {"Oosterblaak", "Blaak"}});
    const struct
    {
        QString word;
        Languages searched;
        Languages expected;
        bool placeName;
    } cases[] = {
        {u"maan"_s, kDutch, kDutch, false},       {u"Zulmaar"_s, kDutch, kDutch, true},
        {u"Zullemoar"_s, kDutch, kDialect, true}, {u"Blaak"_s, kDutch, kDutch, true},
        {u"Bree"_s, kDutch, kDutch, true},        {u"Brie"_s, kDutch, kDialect, true},
        {u"moa"_s, kDialect, kDialect, false},    {u"Zullemoar"_s, kDialect, kDialect, true},
        {u"zullemoar"_s, kDutch, kDutch, false}, // letter case counts: no such place
    };
    // One word at a time (the window), and after the table of the place names is
    // gathered (the command line, many words in a row): the same answers.
    for (const bool gatheredFirst : {false, true}) {
        Searcher searcher(lexicon);
        WordLanguage languages(searcher);
        if (gatheredFirst) {
            EXPECT_FALSE(languages.isPlaceName(u"maan"_s));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.word.toStdString() + (gatheredFirst ? " gathered" : ""));
            const Languages language = languages.of(c.word, c.searched);
            EXPECT_EQ(language.dutch, c.expected.dutch);
            EXPECT_EQ(language.dialect, c.expected.dialect);
            EXPECT_EQ(languages.isPlaceName(c.word), c.placeName);
        }
    }
}

} // namespace
} // namespace search
