#include "lexicon/codepage.h"
#include "search/collation.h"
#include "search/listmodel.h"
#include "support/lists.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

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

TEST(Collation, IsATotalOrderInDutchAlphabeticalOrder)
{
    struct Case
    {
        QString before;
        QString after;
    };
    const Case cases[] = {
        {u"a"_s, u"b"_s},          {u"zul"_s, u"Zulmaar"_s}, {u"everzel"_s, u"Éverzel"_s},
        {u"Éverzel"_s, u"f"_s},    {u"kroa"_s, u"Kroa"_s},   {u"kroa"_s, u"kröa"_s},
        {u"appel"_s, u"appels"_s}, {u"a b"_s, u"ab"_s},      {u"e\u0301"_s, u"é"_s},
        {u"123"_s, u"abc"_s},      {u"ab"_s, u"aB"_s},       {u"aB"_s, u"Ab"_s},
        {u"Ab"_s, u"AB"_s},        {u"abc"_s, u"ABd"_s},     {QString(), u"a"_s},
    };
    const Collation collation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " < " + c.after.toStdString());
        EXPECT_LT(collation.compare(c.before, c.after), 0);
        EXPECT_GT(collation.compare(c.after, c.before), 0);
        EXPECT_LT(collation.compareThroughIcu(c.before, c.after), 0);
        EXPECT_EQ(collation.compare(c.before, c.before), 0);
    }
}

TEST(Collation, ItsShortcutForPlainLettersAgreesWithIcu)
{
    // Every pair of short texts over letters where Dutch might treat pairs apart (ij, IJ,
    // ch), with a few other characters that must leave the shortcut.
    const QString alphabet = u"aAbijIJchyz é-"_s;
    QStringList texts = {QString()};
    for (int length = 1; length <= 3; ++length) {
        const QStringList shorter = texts;
        for (const QString& text : shorter) {
            if (text.size() == length - 1) {
                for (const QChar c : alphabet)
                    texts.append(text + c);
            }
        }
    }
    const Collation collation;
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            ASSERT_EQ(collation.compare(a, b), collation.compareThroughIcu(a, b))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

// The order of code-page texts as ICU gives it: each text widened (and reversed, for the
// rhyme order) and compared through ICU only.
std::vector<std::string_view> sortedThroughIcu(std::vector<std::string_view> texts,
                                               Collation::Reading reading)
{
    const Collation collation;
    const auto wide = [&](std::string_view t) {
        QString w = lexicon::codepage::widen(t);
        if (reading == Collation::Reading::Backward)
            std::reverse(w.begin(), w.end());
        return w;
    };
    std::stable_sort(texts.begin(), texts.end(), [&](std::string_view a, std::string_view b) {
        return collation.compareThroughIcu(wide(a), wide(b)) < 0;
    });
    return texts;
}

TEST(Collation, SortsCodePageTextsAsIcuDoesReadEitherWay)
{
    // Every text of one or two bytes, all 256 of them; texts of three characters over
    // letters, accents, capitals, the modelled signs and a few that ICU keeps for itself
    // (æ, ß, €, ½, a soft hyphen); long texts that agree in their first ten or more
    // characters, and doubles.
    std::vector<std::string> owned;
    for (int a = 0; a < 256; ++a) {
        owned.emplace_back(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b)
            owned.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    // The last character is a soft hyphen.
    const std::string alphabet = lexicon::codepage::narrow(u"aAeéÉèëoôÖz -'.19ŠšæŸß€½\u00AD"_s);
    for (const char a : alphabet) {
        for (const char b : alphabet) {
            for (const char c : alphabet)
                owned.push_back({a, b, c});
        }
    }
    std::mt19937 random(7);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const std::vector<std::string> stems = {"verantwoordelijk",
                                            lexicon::codepage::narrow(u"kroêêêêêêê"_s),
                                            "aaaaaaaaaaaa", "Aaaaaaaaaaaa"};
    for (int i = 0; i < 4000; ++i) {
        std::string text = stems[pick(stems.size())];
        for (std::size_t n = pick(5); n > 0; --n)
            text.push_back(alphabet[pick(alphabet.size())]);
        if (pick(2))
            std::reverse(text.begin(), text.end());
        owned.push_back(text);
        if (pick(10) == 0)
            owned.push_back(text);
    }
    std::shuffle(owned.begin(), owned.end(), random);
    const std::vector<std::string_view> texts(owned.begin(), owned.end());

    const Collation collation;
    for (const auto reading : {Collation::Reading::Forward, Collation::Reading::Backward}) {
        SCOPED_TRACE(reading == Collation::Reading::Forward ? "forward" : "backward");
        std::vector<std::string_view> sorted = texts;
        collation.sort(sorted, reading);
        const std::vector<std::string_view> expected = sortedThroughIcu(texts, reading);
        ASSERT_EQ(sorted.size(), expected.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            ASSERT_EQ(sorted[i], expected[i]) << "at " << i;
            if (i > 0) {
                ASSERT_LE(collation.compare(sorted[i - 1], sorted[i], reading), 0);
                ASSERT_GE(collation.compare(sorted[i], sorted[i - 1], reading), 0);
            }
        }
    }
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

} // namespace
} // namespace search
