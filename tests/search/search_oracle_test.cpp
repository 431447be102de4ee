// The searches against the literal steps (support/search_oracle.h) on many small random
// word lists.

#include "lexicon/codepage.h"
#include "search/listmodel.h"
#include "search/searcher.h"
#include "search/upkeep.h"
#include "support/lists.h"
#include "support/search_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

using namespace Qt::StringLiterals;

namespace search {
namespace {

QString widen(std::string_view bytes)
{
    return lexicon::codepage::widen(bytes);
}

// Small random word lists that meet every rule: mixed case, accents, blanks, doubles,
// empty sides, words holding an ending twice, groups sharing endings.
class RandomLexicon
{
public:
    explicit RandomLexicon(unsigned seed) : random_(seed) {}

    std::string word(int maxLength)
    {
        // Vowels and a consonant, capitals, accents, a blank, a hyphen and an apostrophe,
        // and the euro sign and æ, which the character model of the order leaves to ICU.
        static constexpr char kLetters[] = {'a',    'o',    'e', 'k', 'A',  '\xE9', '\xEB', '\xF4',
                                            '\xC8', '\x8A', ' ', '-', '\'', '\x80', '\xE6'};
        std::string w;
        const int length = pick(0, maxLength);
        for (int i = 0; i < length; ++i)
            w.push_back(kLetters[pick(0, static_cast<int>(sizeof kLetters) - 1)]);
        return w;
    }

    lexicon::Lexicon make()
    {
        lexicon::Lexicon lx;
        pool_.clear();
        for (int i = 0; i < 12; ++i)
            pool_.push_back(word(4));
        const auto fromPool = [&] { return pool_[static_cast<std::size_t>(pick(0, 11))]; };
        // Some words of four pool words: long ones that agree in their first ten or more
        // characters.
        const auto longWord = [&] { return fromPool() + fromPool() + fromPool() + fromPool(); };
        for (int i = pick(0, 30); i > 0; --i) {
            const int form = pick(0, 5);
            lx.lijst2.append(form == 5 ? longWord() : fromPool(), form < 3 ? fromPool()
                                                                  : form < 5
                                                                      ? fromPool() + fromPool()
                                                                      : longWord());
        }
        for (int i = pick(0, 12); i > 0; --i)
            lx.lijst4.append(fromPool(), fromPool());
        endings_.clear();
        for (int i = 0; i < 6; ++i)
            endings_.push_back(word(3));
        for (int g = pick(0, 4); g > 0; --g) {
            lx.rijmgroepen.openGroup();
            for (int s = pick(0, 5); s > 0; --s)
                lx.rijmgroepen.appendEnding(endings_[static_cast<std::size_t>(pick(0, 5))]);
        }
        return lx;
    }

    // A typed text: a group's ending, the beginning or the end of a word of the list, or
    // any short text; sometimes with a character the code page lacks. Capitals are folded
    // as the field does.
    QString typed()
    {
        const std::string& w = pool_[static_cast<std::size_t>(pick(0, 11))];
        const auto cut = static_cast<std::size_t>(pick(0, 3));
        QString t;
        switch (pick(0, 3)) {
        case 0:
            t = widen(endings_[static_cast<std::size_t>(pick(0, 5))]);
            break;
        case 1:
            t = widen(w.substr(0, cut));
            break;
        case 2:
            t = widen(w.substr(w.size() - std::min(cut, w.size())));
            break;
        default:
            t = widen(word(3));
        }
        if (pick(0, 9) == 0)
            t += u'中';
        for (QChar& c : t) // the fields' lower-casing of A to Z
            c = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
        return t;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
    std::vector<std::string> pool_;
    std::vector<std::string> endings_;
};

std::string describe(const lexicon::Lexicon& lx)
{
    std::ostringstream out;
    const auto q = [](std::string_view s) { return '"' + widen(s).toStdString() + '"'; };
    out << "dictionary:";
    for (int i = 1; i <= lx.index2(); ++i)
        out << ' ' << q(lx.lijst2[i].nederlands) << '>' << q(lx.lijst2[i].dialect);
    out << "\nplaces:";
    for (int i = 1; i <= lx.index4(); ++i)
        out << ' ' << q(lx.lijst4[i].nederlands) << ';' << q(lx.lijst4[i].dialect);
    for (int g = 1; g <= lx.aantalgroepen(); ++g) {
        out << "\ngroup " << g << ':';
        for (int s = 1; s <= lx.rijmgroepen.slotCount(g); ++s)
            out << ' ' << q(lx.rijmgroepen.ending(g, s));
    }
    return out.str();
}

TEST(SearchOracle, EveryLookupAndRhymeSearchGivesTheListOfTheLiteralSteps)
{
    // The literal steps take the selectors' captions, the searcher what they stand for.
    const QString languages[] = {u"Nederlands"_s, u"Brammels Dialect"_s};
    const Languages languageChoices[] = {kDutch, kDialect};
    const QString kinds[] = {u"Exact rijm"_s, u"Klank rijm"_s};
    const RhymeKind kindChoices[] = {RhymeKind::Exact, RhymeKind::Sound};
    RandomLexicon random(20261215);
    for (int round = 0; round < 600; ++round) {
        const lexicon::Lexicon lx = random.make();
        // Every other list searched with the order of all its words worked out (as the
        // window does after loading), the others by sorting what is found.
        const bool prepared = round % 2 == 1;
        SCOPED_TRACE(prepared ? "with the order of all words" : "sorting what is found");
        Searcher searcher(lx);
        if (prepared) {
            searcher.prepare();
            searcher.waitUntilPrepared();
        }
        ListModel list;
        list.setSorted(true);
        oracle::OracleList expected;
        expected.sorted = true;
        // A run of searches on the same list, as a user makes them.
        for (int q = 0; q < 12; ++q) {
            const QString t = random.typed();
            const int l = random.pick(0, 1);
            const QString& language = languages[l];
            const bool rhyme = random.pick(0, 1);
            const int k = random.pick(0, 1);
            const QString& kind = kinds[k];
            if (rhyme) {
                searcher.findRhymes(languageChoices[l], kindChoices[k], t, list);
                oracle::findRhymes(lx, language, kind, t, expected);
            } else {
                searcher.lookUp(languageChoices[l], t, list);
                oracle::lookUp(lx, language, t, expected);
            }
            ASSERT_EQ(testsupport::itemsOf(list), expected.items)
                << (rhyme ? "rhyme search " : "word lookup ") << language.toStdString() << ' '
                << (rhyme ? kind.toStdString() : "") << " \"" << t.toStdString() << "\"\n"
                << describe(lx);
            ASSERT_EQ(list.isSorted(), expected.sorted);
            ASSERT_EQ(counterText(list), u"["_s + QString::number(expected.items.size()) + u"]"_s);
        }
    }
}

} // namespace
} // namespace search
