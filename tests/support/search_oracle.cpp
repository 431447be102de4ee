/*
 * Works out word lookups, rhymes and near words by plain scans over the whole lexicon. lookUp and
 * findRhymes widen each entry to a QString and collect matches in an OracleList, whose sorted flag
 * decides whether add inserts in collation order or appends. lookUp leaves the list sorted;
 * findRhymes leaves it in rhyme order with the flag off. nearWords goes through a TextOrder by
 * rank instead, prices each text with nearness, and keeps the cheapest.
 */
#include "search_oracle.h"

#include "lexicon/codepage.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// An empty t begins no word, so a lookup with nothing typed finds nothing.
bool begins(const QString& word, const QString& t)
{
    return !t.isEmpty() && word.indexOf(t) == 0;
}

// Knows small letters only and leaves out y, unlike isVowelLetter, which serves the near words.
bool isVowel(QChar c)
{
    static const QString klinkers = u"aeiouàáâäèéêëìíîïòóôöùúûü"_s;
    return klinkers.contains(c);
}

// True when e stands in w with exactly m characters after it. For w "kinder", e "ind" and m 2, the
// three characters from position 1 are compared. The size test comes first so that the position
// cannot be negative.
bool endMatch(const QString& w, const QString& e, qsizetype m)
{
    return !e.isEmpty() && w.size() - m >= e.size() &&
           w.mid(w.size() - e.size() - m, e.size()) == e;
}

// Refuses a word already listed, and one where the match starts in the middle of a vowel group:
// "ot" in "boot" has p 2 and an o before it, so it is no rhyme. Callers must have passed endMatch
// first, which guarantees that e[0] exists.
bool rijmfilter(const OracleList& list, const QString& w, const QString& e, qsizetype m)
{
    if (list.contains(w))
        return false;
    const qsizetype p = w.size() - e.size() - m; // where e begins, from 0
    return !(isVowel(e[0]) && p >= 1 && isVowel(w[p - 1]));
}

// A character of the code page as the costs of near words see it.
struct Character
{
    unsigned char byte = 0;
    bool covered = false; // a letter with or without one accent, a digit, - ' . or the blank
    QChar base;           // the small letter of a covered letter; the byte itself otherwise
    QChar accent;         // its accent, if any
    bool capital = false;

    // Of one class: forms of one letter, or the same character.
    bool alike(const Character& other) const
    {
        // Case and accent do not count between covered characters, so a plain e and a capital E
        // with an accent are alike. Uncovered ones must be the same byte.
        return covered ? other.covered && base == other.base : byte == other.byte;
    }
    // The small letter a to z it is a form of; 0 for anything else.
    char letter() const
    {
        return covered && base >= u'a' && base <= u'z' ? static_cast<char>(base.unicode()) : 0;
    }
};

Character character(unsigned char byte)
{
    Character c;
    c.byte = byte;
    const QChar wide = widen(std::string_view(reinterpret_cast<const char*>(&byte), 1)).front();
    // Only a canonical decomposition is split, into a letter and its accent; a character with a
    // mere compatibility form stays whole and so is not taken for its plain look-alike.
    const QString parts =
        wide.decompositionTag() == QChar::Canonical ? wide.decomposition() : QString(wide);
    const QChar first = parts.front();
    const bool letter = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z');
    c.covered = (letter && parts.size() <= 2) ||
                (parts.size() == 1 && (first.isDigit() || u" -'."_s.contains(first)));
    c.base = c.covered ? first.toLower() : QChar(byte);
    c.accent = parts.size() == 2 ? parts[1] : QChar();
    c.capital = wide.isUpper();
    return c;
}

std::vector<Character> charactersOf(std::string_view text)
{
    std::vector<Character> characters;
    for (const char c : text)
        characters.push_back(character(static_cast<unsigned char>(c)));
    return characters;
}

bool isVowelLetter(char c)
{
    return c != 0 && std::string_view("aeiouy").find(c) != std::string_view::npos;
}

// The spelling variants of two letters for two: oa, ao, oo and aa; ij and ei; ou and au.
int pairOfTwo(char a, char b)
{
    // Each entry takes three places, two letters and a blank, hence the step of 3.
    const auto is = [&](std::string_view pairs) {
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 3) {
            if (a == pairs[i] && b == pairs[i + 1])
                return true;
        }
        return false;
    };
    // The number names the group of variants. Two pairs may replace each other only when their
    // numbers are equal and not 0.
    return is("oa ao oo aa") ? 1 : is("ij ei") ? 2 : is("ou au") ? 3 : 0;
}

// Two letters for one: ij or ei for y, ch for g.
bool pairForOne(char a, char b, char one)
{
    return (one == 'y' && pairOfTwo(a, b) == 2) || (one == 'g' && a == 'c' && b == 'h');
}

// Changing the typed character t (after `before`, the typed character before it, if any)
// into the word's w.
int changeCost(const Character& t, const Character& w, const Character* before)
{
    if (t.alike(w)) {
        if (t.byte == w.byte)
            return 0;
        // The accent is tested first, so a change of both accent and capital costs 10, not 15.
        return t.accent != w.accent ? 10 : 5; // an accent, else a capital
    }
    const char a = t.letter();
    const char b = w.letter();
    if ((a == 'c' && b == 'k') || (a == 'k' && b == 'c'))
        return 30;
    // An i and a j count as near only after a typed vowel; at the start of the text, where before
    // is null, the change costs the full 100.
    if (((a == 'i' && b == 'j') || (a == 'j' && b == 'i')) && before &&
        isVowelLetter(before->letter()))
        return 30;
    return 100;
}

} // namespace

search::Nearness nearness(std::string_view typedText, std::string_view wordText)
{
    const std::vector<Character> t = charactersOf(typedText);
    const std::vector<Character> w = charactersOf(wordText);
    const std::size_t n = t.size();
    const std::size_t m = w.size();
    // Stands for not reached yet. It is far enough below the largest int that adding a step cannot
    // overflow.
    constexpr int kNone = 1 << 28;
    // cost[i][j]: the least cost of making the word's first j characters from the first i
    // typed.
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, kNone));
    cost[0][0] = 0;
    // Going up in i and j means that the cells one or two back, which every step builds on, are
    // already final.
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = 0; j <= m; ++j) {
            int& c = cost[i][j];
            // Typing "katten" for "katen" costs 30, for the second t.
            if (i >= 1) // a typed character dropped: less for one of a doubled letter
                c = std::min(c, cost[i - 1][j] + (i >= 2 && t[i - 1].alike(t[i - 2]) ? 30 : 100));
            if (j >= 1) // a character of the word added: less for a letter doubled
                c = std::min(c, cost[i][j - 1] + (j >= 2 && w[j - 1].alike(w[j - 2]) ? 30 : 100));
            if (i >= 1 && j >= 1)
                c = std::min(c, cost[i - 1][j - 1] +
                                    changeCost(t[i - 1], w[j - 1], i >= 2 ? &t[i - 2] : nullptr));
            if (i >= 2 && j >= 2) {
                // Two neighbours swapped.
                if (t[i - 2].alike(w[j - 1]) && t[i - 1].alike(w[j - 2]) &&
                    !t[i - 2].alike(t[i - 1]))
                    c = std::min(c, cost[i - 2][j - 2] + 100);
                // Goes by letter() alone, so capitals and accents inside such a pair cost nothing
                // extra. Typed "ij" for "ei" costs 30 here, against 130 letter by letter.
                const int variants = pairOfTwo(t[i - 2].letter(), t[i - 1].letter());
                if (variants != 0 && variants == pairOfTwo(w[j - 2].letter(), w[j - 1].letter()))
                    c = std::min(c, cost[i - 2][j - 2] + 30);
            }
            // The same exchange is tried both ways: two typed letters for one of the word here,
            // one typed letter for two of the word below.
            if (i >= 2 && j >= 1 &&
                pairForOne(t[i - 2].letter(), t[i - 1].letter(), w[j - 1].letter()))
                c = std::min(c, cost[i - 2][j - 1] + 30);
            if (i >= 1 && j >= 2 &&
                pairForOne(w[j - 2].letter(), w[j - 1].letter(), t[i - 1].letter()))
                c = std::min(c, cost[i - 1][j - 2] + 30);
        }
    }
    // All typed characters must be used, but the word may run on after any j. The beginning
    // ignores that rest, while cost charges 10 for each character of it: "kin" against "kinder"
    // gives beginning 0 and cost 30.
    search::Nearness near{kNone, kNone};
    for (std::size_t j = 0; j <= m; ++j) {
        near.beginning = std::min(near.beginning, cost[n][j]);
        near.cost = std::min(near.cost, cost[n][j] + 10 * static_cast<int>(m - j));
    }
    return near;
}

void OracleList::add(const QString& text)
{
    if (!sorted) {
        items.append(text);
        return;
    }
    // Passes over texts that compare equal, so a new one lands after them and ties keep their
    // order of arrival. The scan relies on items being in order already.
    qsizetype at = 0;
    while (at < items.size() && collation_.compareThroughIcu(items[at], text) <= 0)
        ++at;
    items.insert(at, text);
}

void OracleList::setSorted(bool on)
{
    // Nothing happens when the flag stays the same, even if the items have been changed meanwhile;
    // rhymeOrder must therefore switch it off and on to get a new sort. Switching off keeps the
    // present order.
    if (on == sorted)
        return;
    // The flag must be set before the items are put back, or add would only append them.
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
    // Only neighbours are compared below, so equal texts must first be brought together.
    setSorted(true);
    // Going backwards, a removal shifts only items already checked.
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

// Sorts by the ends of the words: the texts are reversed, sorted as such and reversed back. The
// flag ends up off because the result no longer follows the forward order that a sorted add
// expects.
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
    // The language tests are independent, so a text naming both languages searches both.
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
    // Duplicates go before the dialect place names are added, so a place name equal to an earlier
    // entry stays as a second row. These names are added whatever the language.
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
    // The number of characters that may follow the ending: none for an exact rhyme, otherwise up
    // to two, so that "inder" also finds "vlinders".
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
                // An empty t must not match an empty slot, which would choose that group. When
                // several groups hold t, the last one wins.
                if (!t.isEmpty() && widen(lx.rijmgroepen.ending(k, j)) == t)
                    g = k;
            }
        }
        // With a group, each of its endings is sought at the very end of a word only. An exact
        // search, or a t in no group, falls back on t itself.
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
        // The test for an empty text comes first because front() needs a character.
        if (text.empty() || widen(text.substr(0, 1)).front().isSpace())
            continue;
        const bool dutch = inAny(rank, {Column::DictionaryDutch, Column::PlacesDutch});
        const bool dialect = inAny(rank, {Column::DictionaryDialect, Column::PlacesDialect});
        // A text found in both languages counts as own, which spares it the surcharge below. With
        // both languages chosen there is no other, and with neither every text is skipped.
        const bool own = (language.dutch && dutch) || (language.dialect && dialect);
        const bool other = (language.dutch && !language.dialect && dialect) ||
                           (language.dialect && !language.dutch && dutch);
        if (!own && !other)
            continue;
        const search::Nearness near = nearness(typed, text);
        int cost = near.cost;
        if (!own) {
            // A text of the other language only needs a near beginning, but it pays 25 more.
            if (near.beginning >= 100)
                continue;
            cost += 25;
        }
        // As many steps as the typed text is long allows: half a step for one character,
        // one up to four, two beyond.
        const int allowed = typed.size() <= 1 ? 50 : typed.size() <= 4 ? 100 : 200;
        // A cost equal to the limit still passes. Typed "k" reaches "kinder" at 50 in its own
        // language, but not at 75 in the other.
        if (cost > allowed)
            continue;
        found.push_back({{text, !own, cost}, rank});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.word.cost != b.word.cost)
            return a.word.cost < b.word.cost;
        if (a.word.text.size() != b.word.text.size())
            return a.word.text.size() < b.word.text.size();
        // Ranks differ between texts, so the order is fully determined although std::sort is not
        // stable.
        return a.rank < b.rank;
    });
    std::vector<search::NearWord> best;
    for (std::size_t i = 0; i < found.size() && i < most; ++i)
        best.push_back(found[i].word);
    return best;
}

} // namespace oracle
