// The order of the word lists: ICU's Dutch collation with ties broken by code units, its
// shortcut for plain letters, the sorting of code-page texts read either way, and what the
// kept order of all words is recognised by.

#include "lexicon/codepage.h"
#include "search/collation.h"
#include "search/listmodel.h"
#include "support/icu_order.h"
#include "support/lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <unicode/ucol.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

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

using testsupport::sortedThroughIcu;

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

// Pairs of texts that agree in their first n characters, for n on both sides of where a
// sort's packed keys end (seven, eight, sixteen characters of a 16-bit text; ten and twenty
// classes of a code-page text): the character after them decides, whatever follows.
std::vector<std::pair<QString, QString>> textsAgreeingInTheirBeginning()
{
    std::vector<std::pair<QString, QString>> pairs = {{u"verkeerde"_s, u"verkeersbord"_s}};
    const QString stem = u"onverantwoordelijkheidsgevoelens"_s;
    for (const qsizetype n : {0, 1, 6, 7, 8, 9, 10, 11, 15, 16, 17, 19, 20, 21, 25})
        pairs.emplace_back(stem.left(n) + u"dz"_s, stem.left(n) + u"sa"_s);
    return pairs;
}

TEST(Collation, SortsTextsThatAgreeInTheirBeginningByTheCharacterAfterIt)
{
    const Collation collation;
    for (const auto& [before, after] : textsAgreeingInTheirBeginning()) {
        SCOPED_TRACE(before.toStdString() + " < " + after.toStdString());
        // Texts of 16-bit characters, as the list model keeps its own.
        std::vector<QString> wide = {after, before};
        collation.sort(wide);
        EXPECT_EQ(wide, (std::vector<QString>{before, after}));
        ListModel sorted;
        sorted.setSorted(true);
        sorted.addAll({after, before});
        EXPECT_EQ(testsupport::itemsOf(sorted), (QStringList{before, after}));

        // Code-page texts, read forward and (reversed) backward.
        const std::string a = lexicon::codepage::narrow(after);
        const std::string b = lexicon::codepage::narrow(before);
        std::vector<std::string_view> narrow = {a, b};
        collation.sort(narrow, Collation::Reading::Forward);
        EXPECT_EQ(narrow, (std::vector<std::string_view>{b, a}));
        const std::string ra(a.rbegin(), a.rend());
        const std::string rb(b.rbegin(), b.rend());
        std::vector<std::string_view> reversed = {ra, rb};
        collation.sort(reversed, Collation::Reading::Backward);
        EXPECT_EQ(reversed, (std::vector<std::string_view>{rb, ra}));
    }
}

TEST(Collation, ItsSignatureNamesTheVersionOfIcusCollatorForDutch)
{
    // An ICU with other rules (for the characters the model leaves to it: æ, ß, €, …)
    // changes the signature, and so the kept order of all words is not used again.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("nl_NL", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    UVersionInfo version{};
    ucol_getVersion(collator, version);
    ucol_close(collator);
    EXPECT_TRUE(Collation::signature().contains(
        QByteArray(reinterpret_cast<const char*>(version), sizeof version)));
}

} // namespace
} // namespace search
