// The word list model: sorted mode, adding one or many texts, replacing, and what views
// and screen readers get of it.

#include "search/listmodel.h"
#include "search/searcher.h"
#include "support/fixture.h"
#include "support/lists.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using testsupport::itemsOf;

class ListModelTest : public ::testing::Test
{
protected:
    ListModel model;
    // Checks every signal the model sends against what views rely on.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ListModelTest, ReplacingNeverResortsUntilSortedModeIsSwitchedOnAgain)
{
    model.setSorted(true);
    model.addAll({u"b"_s, u"c"_s, u"a"_s});
    ASSERT_EQ(itemsOf(model), (QStringList{u"a"_s, u"b"_s, u"c"_s}));

    model.replace(0, u"zz"_s);
    EXPECT_EQ(itemsOf(model), (QStringList{u"zz"_s, u"b"_s, u"c"_s}));
    model.setSorted(false);
    EXPECT_EQ(itemsOf(model), (QStringList{u"zz"_s, u"b"_s, u"c"_s}));
    model.setSorted(true);
    EXPECT_EQ(itemsOf(model), (QStringList{u"b"_s, u"c"_s, u"zz"_s}));
}

TEST_F(ListModelTest, AddsAtTheEndOrAtTheTextsPlace)
{
    EXPECT_EQ(model.add(u"moa"_s), 0);
    EXPECT_EQ(model.add(u"kroa"_s), 1); // unsorted: appended
    model.setSorted(true);
    EXPECT_EQ(itemsOf(model), (QStringList{u"kroa"_s, u"moa"_s}));
    EXPECT_EQ(model.add(u"ploat"_s), 2);
    EXPECT_EQ(model.add(u"bruo"_s), 0);
    EXPECT_EQ(model.add(u"moa"_s), 3); // after its equal
    EXPECT_EQ(itemsOf(model), (QStringList{u"bruo"_s, u"kroa"_s, u"moa"_s, u"moa"_s, u"ploat"_s}));
}

TEST_F(ListModelTest, SortsInDutchOrderWithIdenticalTextsAsNeighbours)
{
    const QStringList texts = {u"zulmaar"_s, u"Zulmaar"_s, u"zul"_s,  u"Éverzel"_s,
                               u"kroa"_s,    u"everzel"_s, u"Kroa"_s, u"kröa"_s,
                               u"kroa"_s,    u"Everzel"_s, u"zul"_s,  u"éverzel"_s,
                               u"IJsrode"_s, u"ik"_s,      u"ij"_s,   u"Kroa"_s};
    model.setSorted(true);
    for (const QString& text : texts)
        model.add(text);
    EXPECT_EQ(itemsOf(model),
              (QStringList{u"everzel"_s, u"Everzel"_s, u"éverzel"_s, u"Éverzel"_s, u"ij"_s,
                           u"IJsrode"_s, u"ik"_s, u"kroa"_s, u"kroa"_s, u"Kroa"_s, u"Kroa"_s,
                           u"kröa"_s, u"zul"_s, u"zul"_s, u"zulmaar"_s, u"Zulmaar"_s}));
}

TEST_F(ListModelTest, AddingManyEqualsAddingOneAfterAnother)
{
    // A deterministic mix with doubles, capitals and accents.
    const QStringList syllables = {u"kro"_s, u"Moa"_s, u"é"_s, u"ploa"_s, u"oa"_s, u"Ë"_s, u"t"_s};
    QStringList texts;
    for (int i = 0; i < 400; ++i)
        texts.append(syllables[i % 7] + syllables[(i * 3) % 5] + syllables[(i * 5) % 7]);

    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        ListModel oneByOne;
        oneByOne.setSorted(sorted);
        model.clear();
        model.setSorted(sorted);
        for (const QStringList& part : {texts.mid(0, 150), texts.mid(150)}) {
            for (const QString& text : part)
                oneByOne.add(text);
            model.addAll(part);
            EXPECT_EQ(itemsOf(model), itemsOf(oneByOne));
        }
        // Out of order after a replace: still what adding one by one gives.
        oneByOne.replace(0, u"zzz"_s);
        model.replace(0, u"zzz"_s);
        oneByOne.add(u"kroa"_s);
        model.addAll({u"kroa"_s});
        EXPECT_EQ(itemsOf(model), itemsOf(oneByOne));
    }
}

TEST_F(ListModelTest, RemovesReplacesAndClears)
{
    model.addAll({u"a"_s, u"b"_s, u"c"_s});
    model.remove(1);
    EXPECT_EQ(itemsOf(model), (QStringList{u"a"_s, u"c"_s}));
    model.replace(1, u"d"_s);
    EXPECT_EQ(itemsOf(model), (QStringList{u"a"_s, u"d"_s}));
    EXPECT_EQ(model.data(model.index(1)).toString(), u"d"_s);
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ListModelTest, GivesAScreenReaderTheSpokenTextWhereItIsSet)
{
    model.addAll({u"a"_s, u"b"_s});
    EXPECT_FALSE(model.data(model.index(0), Qt::AccessibleTextRole).isValid());
    model.setSpokenText([](const QString& text) -> QString { return u"<"_s + text + u">"_s; });
    EXPECT_EQ(model.data(model.index(1), Qt::AccessibleTextRole).toString(), u"<b>"_s);
    EXPECT_EQ(model.data(model.index(1)).toString(), u"b"_s);
}

TEST_F(ListModelTest, ReplacesAllAndRemovesDoublesOfNeighboursInOneStep)
{
    model.addAll({u"ab"_s, u"ab"_s, u"Ab"_s, u"ab"_s, u"ab"_s, u"ab"_s});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.replaceAll([](const QString& text) { return QString(text).append(u'!'); });
    EXPECT_EQ(changes.count(), 1);
    model.removeDoublesOfNeighbours();
    EXPECT_EQ(itemsOf(model), (QStringList{u"ab!"_s, u"Ab!"_s, u"ab!"_s}));
}

TEST_F(ListModelTest, SettingThePresentModeChangesNothing)
{
    model.addAll({u"b"_s, u"a"_s});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setSorted(false);
    EXPECT_EQ(resets.count(), 0);
    model.setSorted(true);
    EXPECT_EQ(resets.count(), 1);
    model.replace(0, u"z"_s);
    model.setSorted(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(itemsOf(model), (QStringList{u"z"_s, u"b"_s}));
}

TEST(ListModelEntries, AnEntryReadAfterWhatItPointsIntoIsGoneStopsTheProgram)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the check is an assertion, and assertions are off in this build";
#else
    // A search's entries point into the tables (before the order of all words is ready) or
    // into the order; resetting or preparing the searcher lets go of both.
    struct Case
    {
        const char* name;
        bool withOrder;
        void (*letGo)(Searcher&);
    };
    const Case cases[] = {
        {"views of the tables, reset", false, [](Searcher& s) { s.reset(); }},
        {"ranks of the order, reset", true, [](Searcher& s) { s.reset(); }},
        {"ranks of the order, prepared again", true, [](Searcher& s) { s.prepare(); }},
    };
    const lexicon::Lexicon lexicon =
        testsupport::makeLexicon({{"kraai", "kroai"}, {"kraan", "kroan"}, {"maan", "moa"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Searcher searcher(lexicon);
        if (c.withOrder) {
            searcher.prepare();
            searcher.waitUntilPrepared();
        }
        ListModel list;
        searcher.lookUp(kDutch, u"kra"_s, list);
        ASSERT_EQ(itemsOf(list), (QStringList{u"kraai"_s, u"kraan"_s}));
        c.letGo(searcher);
        EXPECT_DEATH((void)list.item(0), "outlived the texts it points into");
        // Emptied, the list is in use again.
        list.clear();
        searcher.lookUp(kDutch, u"m"_s, list);
        EXPECT_EQ(itemsOf(list), (QStringList{u"maan"_s}));
    }
#endif
}

TEST_F(ListModelTest, EmptyTextsSetApartCannotBeChosen)
{
    ListModel lines;
    lines.addAll({QString(), u"    kroai\t(Brammels)"_s, QString(), u"    kroaj\t(Brammels)"_s});
    const Qt::ItemFlags item = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // As any list: every row an item.
    for (int row = 0; row < lines.count(); ++row)
        EXPECT_TRUE(lines.flags(lines.index(row)).testFlags(item)) << row;
    // Set apart, the empty ones are blank lines: no flags; the others stay items, also
    // after a change of text either way.
    lines.setEmptyTextsSeparate(true);
    const auto choosable = [&] {
        std::vector<bool> rows;
        for (int row = 0; row < lines.count(); ++row)
            rows.push_back(lines.flags(lines.index(row)).testFlags(item));
        return rows;
    };
    EXPECT_EQ(choosable(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(lines.flags(lines.index(0)), Qt::NoItemFlags);
    lines.replace(0, u"    kraoi\t(Brammels)"_s);
    lines.replace(1, QString());
    EXPECT_EQ(choosable(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(lines.flags({}), Qt::NoItemFlags) << "no row";
}

// A long list shows its top before the rest is in order: the rest is handed over when a
// row past the top is read or the list is changed, once, never when the list is emptied
// first; the views learn of every row at once and of nothing when the rest comes.
TEST_F(ListModelTest, TakesTheRestOfALongListWhenAskedForItOnce)
{
    const std::vector<std::string> texts = {"a", "b", "c", "d", "e"};
    const std::vector<std::string_view> top(texts.begin(), texts.begin() + 2);
    const auto alive = std::make_shared<int>();
    int handedOver = 0;
    const ListModel::Rest rest = [&](const auto& add) {
        ++handedOver;
        for (std::size_t i = 2; i < texts.size(); ++i)
            add(texts[i]);
    };
    const QStringList all{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};

    struct Case
    {
        const char* what;
        std::function<void(ListModel&)> change; // what takes the rest
        QStringList after;
    };
    const Case cases[] = {
        {"a row past the top read", [](ListModel& m) { m.item(4); }, all},
        {"the data of such a row", [](ListModel& m) { m.data(m.index(2)); }, all},
        {"a text added",
         [](ListModel& m) { m.add(u"f"_s); },
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}},
        {"a row removed", [](ListModel& m) { m.remove(0); }, {u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {"sorted mode on", [](ListModel& m) { m.setSorted(true); }, all},
        {"every text replaced",
         [](ListModel& m) { m.replaceAll([](const QString& t) { return t + t; }); },
         {u"aa"_s, u"bb"_s, u"cc"_s, u"dd"_s, u"ee"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handedOver = 0;
        model.clear();
        model.setSorted(false);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addAllInOrderLater(top, texts.size(), rest, alive);
        ASSERT_EQ(model.count(), 5);
        ASSERT_EQ(inserted.count(), 1);
        EXPECT_EQ(inserted.first().at(2).toInt(), 4) << "every row told at once";
        EXPECT_TRUE(model.waitsForRest());
        EXPECT_EQ(model.item(1), u"b"_s);
        EXPECT_EQ(handedOver, 0) << "the top is there without the rest";

        c.change(model);
        EXPECT_EQ(handedOver, 1);
        EXPECT_FALSE(model.waitsForRest());
        EXPECT_EQ(itemsOf(model), c.after);
        EXPECT_EQ(handedOver, 1);
    }

    // Emptied first, the rest never comes; a list of its top alone waits for nothing.
    handedOver = 0;
    model.clear();
    model.addAllInOrderLater(top, texts.size(), rest, alive);
    model.clear();
    EXPECT_EQ(model.count(), 0);
    model.addAllInOrderLater(top, top.size(), rest, alive);
    EXPECT_FALSE(model.waitsForRest());
    EXPECT_EQ(itemsOf(model), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(handedOver, 0);
    model.clear();
}

} // namespace
} // namespace search
