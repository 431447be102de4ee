// The searches stepped back and forth through, and kept between runs.

#include "search/history.h"
#include "search/plainsettings.h"
#include "support/fixture.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// Sets only language and text; the other fields keep the defaults of Search, so two of these with
// the same arguments are the same question.
Search lookUp(const QString& text, Languages language = kDutch)
{
    Search s;
    s.language = language;
    s.text = text;
    return s;
}

// The language is fixed to the dialect, which the test with carriage returns relies on when it
// checks language.dialect.
Search rhyme(const QString& text, RhymeKind kind = RhymeKind::Exact,
             int syllables = RhymeNarrowing::kAny)
{
    Search s;
    s.kind = Search::Kind::Rhyme;
    s.language = kDialect;
    s.rhymeKind = kind;
    s.syllables = syllables;
    s.text = text;
    return s;
}

// Lists all searches held, oldest first, also those ahead of the position, so it shows what was
// cut or kept without stepping.
QStringList textsOf(const SearchHistory& history)
{
    QStringList texts;
    for (const Search& s : history.searches())
        texts << s.text;
    return texts;
}

// back() and forward() move the position and hand over the search found there; at an end they give
// a false result and stay. After the failed back() at a, forward() must therefore give b.
TEST(SearchHistory, StepsBackAndForthAndDropsWhatLayAheadOfANewSearch)
{
    SearchHistory history;
    EXPECT_FALSE(history.canGoBack());
    EXPECT_FALSE(history.back());
    for (const char* text : {"a", "b", "c"})
        history.record(lookUp(QString::fromLatin1(text)));
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.back()->text, u"b"_s);
    EXPECT_EQ(history.back()->text, u"a"_s);
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.forward()->text, u"b"_s);

    // The position is on b with c ahead of it. The new search cuts c and goes behind b: a, b, c
    // becomes a, b, oa.
    history.record(rhyme(u"oa"_s));
    EXPECT_EQ(textsOf(history), (QStringList{u"a"_s, u"b"_s, u"oa"_s}));
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.back()->text, u"b"_s);
}

TEST(SearchHistory, TheSameQuestionAgainIsNoNewStep)
{
    SearchHistory history;
    history.record(rhyme(u"oa"_s));
    history.record(rhyme(u"oa"_s));
    EXPECT_EQ(history.searches().size(), 1U);
    // Another kind of rhyme, another number of syllables, another language or another kind
    // of search is a new question.
    history.record(rhyme(u"oa"_s, RhymeKind::Sound));
    history.record(rhyme(u"oa"_s, RhymeKind::Sound, 2));
    history.record(lookUp(u"oa"_s, kDialect));
    history.record(lookUp(u"oa"_s, kDutch));
    // One exact rhyme, two by sound (any number of syllables, and two), and a look-up in each
    // language.
    EXPECT_EQ(history.searches().size(), 5U);
    // Nor after the list on screen was emptied.
    history.leave();
    // leave() keeps the position, so the question is still compared with the search there, and
    // recording it only shows that search again.
    history.record(lookUp(u"oa"_s, kDutch));
    EXPECT_EQ(history.searches().size(), 5U);
    EXPECT_TRUE(history.showing());
    // Stepping back brings the syllables of each search.
    EXPECT_EQ(history.back()->language.dialect, true);
    EXPECT_EQ(history.back()->syllables, 2);
    EXPECT_EQ(history.back()->syllables, RhymeNarrowing::kAny);
}

// The chosen row and word are kept in the search itself and come back with it; row -1 means that
// nothing is chosen.
TEST(SearchHistory, KeepsTheChosenEntryOfTheSearchOnScreen)
{
    SearchHistory history;
    history.record(lookUp(u"kr"_s));
    history.choose(2, u"kraai"_s);
    history.record(lookUp(u"m"_s));
    // Copied, because another call of back() would be another step: both fields have to be read
    // from one result.
    const Search kr = *history.back();
    EXPECT_EQ(kr.selectedRow, 2);
    EXPECT_EQ(kr.selectedWord, u"kraai"_s);
    // Made again, it is the same step, with nothing chosen in its new list, and what lay
    // ahead stays.
    history.record(lookUp(u"kr"_s));
    EXPECT_EQ(history.searches().size(), 2U);
    EXPECT_EQ(history.searches().at(0).selectedRow, -1);
    EXPECT_TRUE(history.canGoForward());
}

// leave() hides the search at the position without moving. The next back() shows that search
// again, b here, and the one after it goes on to a.
TEST(SearchHistory, AfterTheListWasEmptiedBackBringsTheLastSearchShown)
{
    SearchHistory history;
    history.record(lookUp(u"a"_s));
    history.record(lookUp(u"b"_s));
    history.leave();
    history.choose(5, u"x"_s); // nothing on screen to choose in
    EXPECT_TRUE(history.canGoBack());
    const Search b = *history.back();
    EXPECT_EQ(b.text, u"b"_s);
    // The row 5 given after leave() must not have reached b, though b is still the search at the
    // position.
    EXPECT_EQ(b.selectedRow, -1);
    EXPECT_EQ(history.back()->text, u"a"_s);
}

TEST(SearchHistory, FromTheFirstSearchNotShownBackBringsItAndForwardTheOneAfter)
{
    // The list was emptied while the first search was on screen: position 0, not showing.
    SearchHistory history;
    history.record(lookUp(u"a"_s));
    history.record(lookUp(u"b"_s));
    history.back();
    history.leave();
    ASSERT_EQ(history.position(), 0);
    ASSERT_FALSE(history.showing());
    EXPECT_TRUE(history.canGoBack());
    EXPECT_TRUE(history.canGoForward());
    EXPECT_EQ(history.back()->text, u"a"_s); // shown again, not stepped past
    EXPECT_TRUE(history.showing());
    EXPECT_FALSE(history.canGoBack());

    // forward() does not bring the hidden search first, as back() does: from a, hidden at 0, it
    // goes straight to b at 1.
    history.leave();
    EXPECT_EQ(history.forward()->text, u"b"_s);
    EXPECT_EQ(history.position(), 1);
    EXPECT_FALSE(history.canGoForward());
}

// The bound drops the oldest: of 0 to 149 the hundred from 50 to 149 stay, and the position ends
// on the last index, 99.
TEST(SearchHistory, HoldsTheLastHundredAndNoOverlongTexts)
{
    SearchHistory history;
    for (int i = 0; i < 150; ++i)
        history.record(lookUp(QString::number(i)));
    ASSERT_EQ(history.searches().size(), 100U);
    EXPECT_EQ(history.searches().front().text, u"50"_s);
    EXPECT_EQ(history.position(), 99);

    // One character over the limit, so the text is not stored. Yet 149 no longer counts as shown:
    // back() must bring 149 and not 148, just as after leave().
    history.record(lookUp(QString(SearchHistory::kLongestText + 1, u'a')));
    EXPECT_EQ(history.searches().back().text, u"149"_s);
    EXPECT_EQ(history.back()->text, u"149"_s);
}

// Gives each test a settings file in a folder of its own, as the framework builds a new fixture
// object for every test.
class KeptHistory : public ::testing::Test
{
protected:
    // Opens the same file anew at each call. QSettings cannot be copied; returning it works
    // because the object is built directly in the caller's variable.
    QSettings settings() const
    {
        return QSettings(folder.path(u"tolvenaar.conf"_s), plainSettingsFormat());
    }

    testsupport::TempFolder folder;
};

// A loaded history starts as if after leave(): at the last search, not showing, whatever the
// position was when it was saved.
TEST_F(KeptHistory, ComesBackWithItsChosenEntriesAndTheLastSearchMadeToStepBackTo)
{
    SearchHistory history;
    history.record(lookUp(u"kraai"_s));
    history.choose(1, u"kraaien"_s);
    history.record(rhyme(u"oan"_s, RhymeKind::Sound));
    // A tab, a quote, a backslash and an accent in one text: characters a settings file may have
    // to escape must come back unchanged.
    history.record(lookUp(u"maan\t\"\\ê"_s, kDialect));
    history.back(); // "oan" on screen when the program ends: no matter
    {
        // The block ends before the file is read, since QSettings writes what is pending at the
        // latest when it is destroyed.
        QSettings out = settings();
        history.save(out);
    }
    QSettings in = settings();
    SearchHistory read = SearchHistory::load(in);
    ASSERT_EQ(textsOf(read), textsOf(history));
    EXPECT_EQ(read.searches().at(0).selectedWord, u"kraaien"_s);
    EXPECT_EQ(read.searches().at(0).selectedRow, 1);
    EXPECT_EQ(read.searches().at(1).rhymeKind, RhymeKind::Sound);
    EXPECT_EQ(read.searches().at(1).kind, Search::Kind::Rhyme);
    EXPECT_TRUE(read.searches().at(2).language.dialect);
    EXPECT_FALSE(read.showing());
    EXPECT_FALSE(read.canGoForward());
    EXPECT_EQ(read.back()->text, history.searches().at(2).text);
    EXPECT_EQ(read.back()->text, u"oan"_s);
    // A new search after the start cuts none of the kept ones.
    read.forward();
    // forward() has put the position back on the last search. From oan, one before it, this call
    // would have cut the search for maan and left three.
    read.record(lookUp(u"baan"_s));
    EXPECT_EQ(read.searches().size(), 4U);
}

// The four searches share text and language and differ in rhyme kind and syllables, so none is
// taken for a repeat of the one before.
TEST_F(KeptHistory, KeepsEveryKindOfRhymeWithItsSyllables)
{
    struct Case
    {
        RhymeKind kind;
        int syllables;
        const char* kept; // the kind's word in the file
    };
    const Case cases[] = {
        {RhymeKind::Exact, RhymeNarrowing::kAny, "exact"},
        {RhymeKind::Sound, 1, "klank"},
        {RhymeKind::Full, 2, "vol"},
        {RhymeKind::Vowel, RhymeNarrowing::kSixOrMore, "klinker"},
    };
    SearchHistory history;
    for (const Case& c : cases)
        history.record(rhyme(u"oa"_s, c.kind, c.syllables));
    {
        QSettings out = settings();
        history.save(out);
    }
    // The raw bytes are checked beside the loaded values: if saving and loading both changed a
    // word they would still agree, but files already written would no longer be understood.
    const QByteArray file = folder.read(u"tolvenaar.conf"_s);
    QSettings in = settings();
    const SearchHistory read = SearchHistory::load(in);
    ASSERT_EQ(read.searches().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].kept);
        EXPECT_EQ(read.searches()[i].rhymeKind, cases[i].kind);
        EXPECT_EQ(read.searches()[i].syllables, cases[i].syllables);
        EXPECT_TRUE(file.contains(QByteArray("rhymeKind=").append(cases[i].kept)));
    }
}

// Absent and wrong syllables are told apart: the first entry is kept as kAny, while 7, veel and -1
// each cost the whole entry.
TEST_F(KeptHistory, AnEntryKeptWithoutSyllablesReadsAsAnyNumberAndDamagedOnesAreLeftOut)
{
    // As an earlier version kept them: no syllables. Then entries whose syllables cannot be
    // read.
    folder.write(u"tolvenaar.conf"_s, R"(history/1/kind=rijm
history/1/language=nederlands
history/1/rhymeKind=klank
history/1/text=aai
history/2/kind=rijm
history/2/language=nederlands
history/2/rhymeKind=vol
history/2/text=inder
history/2/syllables=7
history/3/kind=rijm
history/3/language=nederlands
history/3/rhymeKind=vol
history/3/text=elder
history/3/syllables=veel
history/4/kind=rijm
history/4/language=nederlands
history/4/rhymeKind=klinker
history/4/text=ie
history/4/syllables=-1
history/5/kind=rijm
history/5/language=brammels
history/5/rhymeKind=klinker
history/5/text=oa
history/5/syllables=6
history/size=5
)");
    QSettings in = settings();
    const SearchHistory read = SearchHistory::load(in);
    // The first and fifth entries remain and close up, so the fifth is now at index 1. Its 6 is
    // accepted as kSixOrMore.
    ASSERT_EQ(textsOf(read), (QStringList{u"aai"_s, u"oa"_s}));
    EXPECT_EQ(read.searches()[0].rhymeKind, RhymeKind::Sound);
    EXPECT_EQ(read.searches()[0].syllables, RhymeNarrowing::kAny);
    EXPECT_EQ(read.searches()[1].rhymeKind, RhymeKind::Vowel);
    EXPECT_EQ(read.searches()[1].syllables, RhymeNarrowing::kSixOrMore);
}

// Damages one field of the middle entry at a time: the whole entry goes, its neighbours stay.
TEST_F(KeptHistory, LeavesOutWhatCannotBeReadAndUsesTheRest)
{
    const QString longText(SearchHistory::kLongestText + 1, u'a');
    struct Case
    {
        const char* what;
        QString key;
        // An invalid QVariant stands for a key that is taken out rather than overwritten.
        QVariant value;
    };
    const Case cases[] = {
        {"an unknown language", u"language"_s, u"frans"_s},
        {"an unknown kind", u"kind"_s, u"vertalen"_s},
        {"an unknown rhyme kind", u"rhymeKind"_s, u""_s},
        {"a text too long", u"text"_s, longText},
        {"no text", u"text"_s, QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SearchHistory history;
        for (const char* text : {"a", "b", "c"})
            history.record(lookUp(QString::fromLatin1(text)));
        {
            QSettings out = settings();
            // Entries are numbered from 1 in the file, so history/2 is b, at index 1 of the
            // history. The damage comes after save(), which writes these keys itself.
            history.save(out);
            // The second entry damaged.
            if (c.value.isValid())
                out.setValue(u"history/2/"_s + c.key, c.value);
            else
                out.remove(u"history/2/"_s + c.key);
        }
        QSettings in = settings();
        SearchHistory read = SearchHistory::load(in);
        EXPECT_EQ(textsOf(read), (QStringList{u"a"_s, u"c"_s}));
        // With two searches left, the position must be on the last of those and not on the third
        // one saved.
        EXPECT_EQ(read.back()->text, u"c"_s);
    }
}

TEST_F(KeptHistory, IsReadBackFromAFileWithCarriageReturnsBeforeItsLineEnds)
{
    // As an editor on another system may have saved it: every entry read as it was meant,
    // none taken for an unknown kind, language or text with a CR at its end.
    SearchHistory history;
    history.record(lookUp(u"kraai"_s));
    history.choose(1, u"kraaien"_s);
    history.record(rhyme(u"oan"_s, RhymeKind::Sound));
    {
        QSettings out = settings();
        history.save(out);
    }
    QByteArray content = folder.read(u"tolvenaar.conf"_s);
    // The lines must end in a bare LF so far, or the replacement would put a second CR into them.
    ASSERT_FALSE(content.contains('\r'));
    content.replace('\n', "\r\n");
    folder.write(u"tolvenaar.conf"_s, content);

    QSettings in = settings();
    const SearchHistory read = SearchHistory::load(in);
    ASSERT_EQ(textsOf(read), textsOf(history));
    EXPECT_EQ(read.searches().at(0).selectedWord, u"kraaien"_s);
    EXPECT_EQ(read.searches().at(1).kind, Search::Kind::Rhyme);
    EXPECT_EQ(read.searches().at(1).rhymeKind, RhymeKind::Sound);
    EXPECT_TRUE(read.searches().at(1).language.dialect);
}

TEST_F(KeptHistory, SurvivesAWrongSizeAPositionOutOfRangeAndAFileOfAnotherKind)
{
    {
        SearchHistory history;
        for (int i = 0; i < 3; ++i)
            history.record(lookUp(QString::number(i)));
        // The choice goes to the last search, "2", which is entry 3 in the file, the one whose row
        // is damaged below.
        history.choose(3, u"x"_s);
        QSettings out = settings();
        history.save(out);
        // The size claims two billion entries where three exist; loading must come back with just
        // those three.
        out.setValue(u"history/size"_s, 2'000'000'000);
        out.setValue(u"history/3/selectedRow"_s, u"veel"_s);
    }
    {
        QSettings in = settings();
        SearchHistory read = SearchHistory::load(in);
        EXPECT_EQ(textsOf(read), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
        EXPECT_EQ(read.back()->selectedRow, -1); // the damaged row alone dropped
    }

    // Not a settings file at all.
    QByteArray noise;
    // Gives the same bytes at each run. As 7919 is odd, every 256 steps run through all 256 byte
    // values, sixteen times in 4096; the largest product, about 32 million, fits an int.
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919) % 256));
    folder.write(u"tolvenaar.conf"_s, noise);
    QSettings in = settings();
    const SearchHistory read = SearchHistory::load(in);
    // A file that yields no entry gives an empty history, in which back() has nothing to bring.
    EXPECT_TRUE(read.searches().empty());
    EXPECT_FALSE(read.canGoBack());
}

} // namespace
} // namespace search
