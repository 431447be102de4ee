#include "search_oracle.h"

#include "lexicon/codepage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace oracle {
namespace {

QString widen(std::string_view bytes)
{
    return lexicon::codepage::widen(bytes);
}

// Letter case folded: every letter in its small form.
QString folded(const QString& text)
{
    return text.toLower();
}

bool begins(const QString& word, const QString& t)
{
    return !t.isEmpty() && word.indexOf(t) == 0;
}

bool isVowel(QChar c)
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
    return !(isVowel(e[0]) && p >= 1 && isVowel(w[p - 1]));
}

} // namespace

void OracleList::add(const QString& text)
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

void OracleList::setSorted(bool on)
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

bool OracleList::contains(const QString& text) const
{
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items[i] == text)
            return true;
    }
    return false;
}

void OracleList::ontdubbelen()
{
    setSorted(true);
    for (qsizetype i = items.size() - 1; i >= 1; --i) {
        if (items[i] == items[i - 1])
            items.removeAt(i);
    }
}

void OracleList::omkeren()
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString reversed;
        for (qsizetype k = items[i].size() - 1; k >= 0; --k)
            reversed += items[i][k];
        items[i] = reversed;
    }
}

void OracleList::rhymeOrder()
{
    setSorted(true);
    omkeren();
    setSorted(false);
    setSorted(true);
    omkeren();
    setSorted(false);
}

void lookUp(const lexicon::Lexicon& lx, const QString& language, const QString& t, OracleList& list)
{
    list.setSorted(true);
    list.items.clear();
    if (language.contains(u"Nederlands"_s)) {
        for (int i = 1; i <= lx.index2(); ++i) {
            const QString w = widen(lx.lijst2[i].nederlands);
            if (begins(folded(w), folded(t)) && !list.contains(w))
                list.add(w);
        }
        for (int i = 1; i <= lx.index4(); ++i) {
            const QString w = widen(lx.lijst4[i].nederlands);
            if (begins(folded(w), folded(t)))
                list.add(w);
        }
    }
    if (language.contains(u"Brammels"_s)) {
        for (int i = 1; i <= lx.index2(); ++i) {
            const QString w = widen(lx.lijst2[i].dialect);
            if (begins(folded(w), folded(t)))
                list.add(w);
        }
    }
    list.ontdubbelen();
    for (int i = 1; i <= lx.index4(); ++i) {
        const QString w = widen(lx.lijst4[i].dialect);
        if (begins(folded(w), folded(t)))
            list.add(w);
    }
}

void findRhymes(const lexicon::Lexicon& lx, const QString& language, const QString& kind,
                const QString& t, OracleList& list)
{
    list.items.clear();
    const qsizetype n = kind.contains(u"Exact"_s) ? 0 : 2;
    const auto pass = [&](const lexicon::WordTable& table, bool dutchSide, const QString& e,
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
            for (int j = 1; j <= std::max(250, lx.rijmgroepen.slotCount(k)); ++j) {
                if (!t.isEmpty() && widen(lx.rijmgroepen.ending(k, j)) == t)
                    g = k;
            }
        }
        if (g != 0 && n != 0) {
            for (int j = 1; j <= std::max(250, lx.rijmgroepen.slotCount(g)); ++j) {
                const QString e = widen(lx.rijmgroepen.ending(g, j));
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

std::vector<search::NearWord> nearWords(const search::TextOrder& order, search::Languages language,
                                        std::string_view typed, std::size_t most)
{
    using lexicon::Column;
    const auto inAny = [&](std::uint32_t rank, std::initializer_list<Column> columns) {
        for (const Column c : columns) {
            if (order.rankIn(rank, c))
                return true;
        }
        return false;
    };
    struct Found
    {
        search::NearWord word;
        std::uint32_t rank;
    };
    std::vector<Found> found;
    if (typed.empty())
        return {}; // nothing typed: nothing is near
    for (std::uint32_t rank = 0; rank < order.textCount(); ++rank) {
        const std::string_view text = order.textOfRank(rank);
        if (text.empty() || widen(text.substr(0, 1)).front().isSpace())
            continue;
        const bool dutch = inAny(rank, {Column::DictionaryDutch, Column::PlacesDutch});
        const bool dialect = inAny(rank, {Column::DictionaryDialect, Column::PlacesDialect});
        const bool own = (language.dutch && dutch) || (language.dialect && dialect);
        const bool other = (language.dutch && !language.dialect && dialect) ||
                           (language.dialect && !language.dutch && dutch);
        if (!own && !other)
            continue;
        const search::Nearness near = search::nearness(typed, text);
        int cost = near.cost;
        if (!own) {
            if (near.beginning >= 100)
                continue;
            cost += 25;
        }
        if (cost > search::mostCost(typed.size()))
            continue;
        found.push_back({{text, !own, cost}, rank});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.word.cost != b.word.cost)
            return a.word.cost < b.word.cost;
        if (a.word.text.size() != b.word.text.size())
            return a.word.text.size() < b.word.text.size();
        return a.rank < b.rank;
    });
    std::vector<search::NearWord> best;
    for (std::size_t i = 0; i < found.size() && i < most; ++i)
        best.push_back(found[i].word);
    return best;
}

} // namespace oracle
