// The searches against an oracle: the steps of the word lookup and the rhyme search
// written out literally — plain scans over the tables, membership by scanning the list,
// a list that inserts one text at a time — on many small random word lists.

#include "lexicon/codepage.h"
#include "search/collation.h"
#include "search/listmodel.h"
#include "search/searcher.h"
#include "search/upkeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

using namespace Qt::StringLiterals;

namespace search {
namespace {

// The list control, literally: add inserts at the sorted place (after equal texts) or
// appends; switching sorted mode on re-adds every text in its present order.
class OracleList
{
public:
    QStringList items;
    bool sorted = false;

    void add(const QString& text)
    {
        if (!sorted) {
            items.append(text);
            return;
        }
        qsizetype at = 0;
        while (at < items.size() && collation_.compareThroughIcu(items[at], text) <= 0)
            ++at;
        items.insert(at, text);
    }

    void setSorted(bool on)
    {
        if (on == sorted)
            return;
        sorted = on;
        if (on) {
            const QStringList present = items;
            items.clear();
            for (const QString& text : present)
                add(text);
        }
    }

    bool contains(const QString& text) const
    {
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            if (items[i] == text)
                return true;
        }
        return false;
    }

    void ontdubbelen()
    {
        setSorted(true);
        for (qsizetype i = items.size() - 1; i >= 1; --i) {
            if (items[i] == items[i - 1])
                items.removeAt(i);
        }
    }

    void omkeren()
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            QString reversed;
            for (qsizetype k = items[i].size() - 1; k >= 0; --k)
                reversed += items[i][k];
            items[i] = reversed;
        }
    }

    void rhymeOrder()
    {
        setSorted(true);
        omkeren();
        setSorted(false);
        setSorted(true);
        omkeren();
        setSorted(false);
    }

private:
    Collation collation_;
};

QString widen(std::string_view bytes)
{
    return lexicon::codepage::widen(bytes);
}

QString hoofdletters(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return folded;
}

bool begins(const QString& word, const QString& t)
{
    return !t.isEmpty() && word.indexOf(t) == 0;
}

bool isKlinker(QChar c)
{
    static const QString klinkers = u"aeiouàáâäèéêëìíîïòóôöùúûü"_s;
    return klinkers.contains(c);
}

bool endMatch(const QString& w, const QString& e, qsizetype m)
{
    return !e.isEmpty() && w.size() - m >= e.size() &&
           w.mid(w.size() - e.size() - m, e.size()) == e;
}

bool rijmfilter(const OracleList& list, const QString& w, const QString& e, qsizetype m)
{
    if (list.contains(w))
        return false;
    const qsizetype p = w.size() - e.size() - m; // where e begins, from 0
    return !(isKlinker(e[0]) && p >= 1 && isKlinker(w[p - 1]));
}

void oracleLookUp(const lexicon::Lexicon& lx, const QString& language, const QString& t,
                  OracleList& list)
{
    list.setSorted(true);
    list.items.clear();
    if (language.contains(u"Nederlands"_s)) {
        for (int i = 1; i <= lx.index2(); ++i) {
            const QString w = widen(lx.lijst2[i].nederlands);
            if (begins(w, t) && !list.contains(w))
                list.add(w);
        }
        for (int i = 1; i <= lx.index4(); ++i) {
            const QString w = widen(lx.lijst4[i].nederlands);
            if (begins(hoofdletters(w), hoofdletters(t)))
                list.add(w);
        }
    }
    if (language.contains(u"Brammels"_s)) {
        for (int i = 1; i <= lx.index2(); ++i) {
            const QString w = widen(lx.lijst2[i].dialect);
            if (begins(w, t))
                list.add(w);
        }
    }
    list.ontdubbelen();
    for (int i = 1; i <= lx.index4(); ++i) {
        const QString w = widen(lx.lijst4[i].dialect);
        if (begins(hoofdletters(w), hoofdletters(t)))
            list.add(w);
    }
}

void oracleRhymes(const lexicon::Lexicon& lx, const QString& language, const QString& kind,
                  const QString& t, OracleList& list)
{
    list.items.clear();
    const qsizetype n = kind.contains(u"Exact"_s) ? 0 : 2;
    const auto pass = [&](const lexicon::WoordLijst& table, bool dutchSide, const QString& e,
                          qsizetype m) {
        for (int i = 1; i <= table.count(); ++i) {
            const QString w = widen(dutchSide ? table[i].nederlands : table[i].dialect);
            if (endMatch(w, e, m) && rijmfilter(list, w, e, m))
                list.add(w);
        }
    };
    if (language.contains(u"Brammels"_s)) {
        int g = 0;
        for (int k = 1; k <= lx.aantalgroepen(); ++k) {
            for (int j = 1; j <= 250; ++j) {
                if (!t.isEmpty() && widen(lx.rijmgroepen.einde(k, j)) == t)
                    g = k;
            }
        }
        if (g != 0 && n != 0) {
            for (int j = 1; j <= std::max(250, lx.rijmgroepen.slotCount(g)); ++j) {
                const QString e = widen(lx.rijmgroepen.einde(g, j));
                if (!e.isEmpty())
                    pass(lx.lijst2, false, e, 0);
            }
        } else {
            for (qsizetype m = n; m >= 0; --m)
                pass(lx.lijst2, false, t, m);
        }
    }
    if (language.contains(u"Nederlands"_s)) {
        for (qsizetype m = n; m >= 0; --m) {
            pass(lx.lijst2, true, t, m);
            pass(lx.lijst4, true, t, m);
        }
    }
    list.ontdubbelen();
    list.rhymeOrder();
}

// Small random word lists that meet every rule: mixed case, accents, blanks, doubles,
// empty sides, words holding an ending twice, groups sharing endings.
class RandomLexicon
{
public:
    explicit RandomLexicon(unsigned seed) : random_(seed) {}

    std::string word(int maxLength)
    {
        // Vowels and a consonant, a capital, é and ë, a blank and the euro sign.
        static constexpr char kLetters[] = {'a', 'o', 'e', 'k', 'A', '\xE9', '\xEB', ' ', '\x80'};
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
        for (int i = pick(0, 30); i > 0; --i)
            lx.lijst2.append(fromPool(), pick(0, 3) ? fromPool() : fromPool() + fromPool());
        for (int i = pick(0, 12); i > 0; --i)
            lx.lijst4.append(fromPool(), fromPool());
        endings_.clear();
        for (int i = 0; i < 6; ++i)
            endings_.push_back(word(3));
        for (int g = pick(0, 4); g > 0; --g) {
            lx.rijmgroepen.openGroep();
            for (int s = pick(0, 5); s > 0; --s)
                lx.rijmgroepen.appendEinde(endings_[static_cast<std::size_t>(pick(0, 5))]);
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
            out << ' ' << q(lx.rijmgroepen.einde(g, s));
    }
    return out.str();
}

TEST(SearchOracle, EveryLookupAndRhymeSearchGivesTheListOfTheLiteralSteps)
{
    const QString languages[] = {u"Nederlands"_s, u"Brammels Dialect"_s};
    const QString kinds[] = {u"Exact rijm"_s, u"Klank rijm"_s};
    RandomLexicon random(20261215);
    for (int round = 0; round < 600; ++round) {
        const lexicon::Lexicon lx = random.make();
        Searcher searcher(lx);
        ListModel list;
        list.setSorted(true);
        OracleList oracle;
        oracle.sorted = true;
        // A run of searches on the same list, as a user makes them.
        for (int q = 0; q < 12; ++q) {
            const QString t = random.typed();
            const QString& language = languages[random.pick(0, 1)];
            const bool rhyme = random.pick(0, 1);
            const QString& kind = kinds[random.pick(0, 1)];
            if (rhyme) {
                searcher.findRhymes(language, kind, t, list);
                oracleRhymes(lx, language, kind, t, oracle);
            } else {
                searcher.lookUpWords(language, t, list);
                oracleLookUp(lx, language, t, oracle);
            }
            QStringList items;
            for (int i = 0; i < list.count(); ++i)
                items.append(list.item(i));
            ASSERT_EQ(items, oracle.items)
                << (rhyme ? "rhyme search " : "word lookup ") << language.toStdString() << ' '
                << (rhyme ? kind.toStdString() : "") << " \"" << t.toStdString() << "\"\n"
                << describe(lx);
            ASSERT_EQ(list.isSorted(), oracle.sorted);
            ASSERT_EQ(teller(list), u"["_s + QString::number(oracle.items.size()) + u"]"_s);
        }
    }
}

} // namespace
} // namespace search
