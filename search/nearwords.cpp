#include "nearwords.h"

#include "charactermodel.h"
#include "lexicon/codepage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace search {
namespace {

using lexicon::Column;

constexpr int kStep = 100;
constexpr int kVariant = 30;
constexpr int kAccent = 10;
constexpr int kCase = 5;
constexpr int kOtherLanguage = 25;
constexpr int kTail = 10; // each character of the word after the beginning made
constexpr int kFar = std::numeric_limits<int>::max() / 4;

// Every step costs at least a variant's and moves by at most one character on one side:
// a beginning of a word within the most cost is at most this many characters longer or
// shorter than the typed text. The costs are worked out in that band only.
constexpr int kWidest = 2 * kStep / kVariant;
constexpr int kBand = 2 * kWidest + 1;

// A character as the costs see it: its primary class (the letter it is a form of; a
// character the model does not cover is a class of its own) and, where known, itself.
struct Letter
{
    std::uint16_t symbol = 0; // 0: the end of a text
    unsigned char byte = 0;
    char letter = 0; // the small letter a to z of its class; 0 for any other
};

std::uint16_t symbolOf(unsigned char byte)
{
    const std::uint8_t primary = characterModel().primary[byte];
    return primary != 0 ? primary : static_cast<std::uint16_t>(256 + byte);
}

// The small letter a to z a class stands for; 0 for any other.
char letterOf(std::uint16_t symbol)
{
    static const std::array<char, 64> letters = [] {
        std::array<char, 64> table{};
        for (char c = 'a'; c <= 'z'; ++c)
            table[characterModel().primary[static_cast<unsigned char>(c)]] = c;
        return table;
    }();
    return symbol < letters.size() ? letters[symbol] : 0;
}

Letter letterFor(std::uint16_t symbol, unsigned char byte = 0)
{
    return {symbol, byte, letterOf(symbol)};
}

// A vowel among the letters a to z of the classes (an accented one is its letter's class).
bool isVowelLetter(char letter)
{
    return letter == 'a' || letter == 'e' || letter == 'i' || letter == 'o' || letter == 'u' ||
           letter == 'y';
}

bool are(char a, char b, char x, char y)
{
    return (a == x && b == y) || (a == y && b == x);
}

// The group of spelling variants a pair of letters belongs to; 0 for none.
int pairGroup(char a, char b)
{
    if ((a == 'o' || a == 'a') && (b == 'o' || b == 'a'))
        return 1;
    if ((a == 'i' && b == 'j') || (a == 'e' && b == 'i'))
        return 2;
    if ((a == 'o' || a == 'a') && b == 'u')
        return 3;
    return 0;
}

// Whether a pair of letters and one letter are variants of each other (ij, ei and y; ch and g).
bool pairAndOne(char a, char b, char one)
{
    return (one == 'y' && pairGroup(a, b) == 2) || (one == 'g' && a == 'c' && b == 'h');
}

// The costs of making the beginnings of a word from the typed text, a row for each length
// of beginning j (cell i: the cost of making those j characters from the first i typed).
class Costs
{
public:
    using Row = std::array<int, kBand>;

    Costs(const std::vector<Letter>& typed, bool exact) : typed_(typed), exact_(exact) {}

    // Row 0: the typed characters dropped.
    void firstRow(Row& row) const
    {
        row.fill(kFar);
        int cost = 0;
        for (std::size_t i = 0; i <= typed_.size() && i <= kWidest; ++i) {
            if (i > 0)
                cost += dropCost(i);
            row[slot(0, i)] = cost;
        }
    }

    // Row j (at least 1) of the word whose first j characters are `word`, from rows j - 1
    // and (from j = 2) j - 2.
    void nextRow(const Letter* word, std::size_t j, const Row& previous, const Row* beforeThat,
                 Row& row) const
    {
        row.fill(kFar);
        const auto at = [&](const Row* r, std::size_t rj, std::size_t i) {
            if (!r || i + kWidest < rj || i > rj + kWidest)
                return kFar;
            return (*r)[slot(rj, i)];
        };
        const std::size_t first = j > kWidest ? j - kWidest : 0;
        const std::size_t last = std::min(typed_.size(), j + kWidest);
        const Letter& w = word[j - 1];
        const int added = j >= 2 && word[j - 2].symbol == w.symbol ? kVariant : kStep;
        for (std::size_t i = first; i <= last; ++i) {
            int cost = at(&previous, j - 1, i) + added;
            if (i >= 1) {
                const Letter& t = typed_[i - 1];
                cost = std::min(cost, at(&previous, j - 1, i - 1) +
                                          changeCost(t, w, i >= 2 ? &typed_[i - 2] : nullptr));
                cost = std::min(cost, at(&row, j, i - 1) + dropCost(i));
            }
            if (i >= 2 && j >= 2) {
                const Letter& t1 = typed_[i - 2];
                const Letter& t2 = typed_[i - 1];
                const Letter& w1 = word[j - 2];
                if (t1.symbol == w.symbol && t2.symbol == w1.symbol && t1.symbol != t2.symbol)
                    cost = std::min(cost, at(beforeThat, j - 2, i - 2) + kStep);
                const int group = pairGroup(t1.letter, t2.letter);
                if (group != 0 && group == pairGroup(w1.letter, w.letter))
                    cost = std::min(cost, at(beforeThat, j - 2, i - 2) + kVariant);
            }
            if (i >= 2 && pairAndOne(typed_[i - 2].letter, typed_[i - 1].letter, w.letter))
                cost = std::min(cost, at(&previous, j - 1, i - 2) + kVariant);
            if (i >= 1 && j >= 2 && pairAndOne(word[j - 2].letter, w.letter, typed_[i - 1].letter))
                cost = std::min(cost, at(beforeThat, j - 2, i - 1) + kVariant);
            if (i + kWidest >= j && i <= j + kWidest)
                row[slot(j, i)] = std::min(cost, kFar);
        }
    }

    // The cost of the whole typed text in row j; far outside the band.
    int whole(const Row& row, std::size_t j) const
    {
        const std::size_t n = typed_.size();
        return n + kWidest < j || n > j + kWidest ? kFar : row[slot(j, n)];
    }

    static int lowest(const Row& row) { return *std::min_element(row.begin(), row.end()); }

private:
    static std::size_t slot(std::size_t j, std::size_t i) { return i + kWidest - j; }

    int dropCost(std::size_t i) const
    {
        return i >= 2 && typed_[i - 1].symbol == typed_[i - 2].symbol ? kVariant : kStep;
    }

    int changeCost(const Letter& t, const Letter& w, const Letter* before) const
    {
        if (t.symbol == w.symbol) {
            if (!exact_ || t.byte == w.byte)
                return 0;
            const CharacterModel& model = characterModel();
            return model.secondary[t.byte] != model.secondary[w.byte] ? kAccent : kCase;
        }
        const char a = t.letter;
        const char b = w.letter;
        if (a != 0 && b != 0) {
            if (are(a, b, 'c', 'k'))
                return kVariant;
            if (are(a, b, 'i', 'j') && before && isVowelLetter(before->letter))
                return kVariant;
        }
        return kStep;
    }

    const std::vector<Letter>& typed_;
    bool exact_;
};

std::vector<Letter> lettersOf(std::string_view text)
{
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        letters.push_back(letterFor(symbolOf(byte), byte));
    }
    return letters;
}

Nearness nearnessOf(const std::vector<Letter>& typed, std::string_view word)
{
    const Costs costs(typed, true);
    const std::vector<Letter> w = lettersOf(word);
    std::array<Costs::Row, 3> rows;
    costs.firstRow(rows[0]);
    const auto tail = [&](std::size_t j) {
        return static_cast<int>(std::min<std::size_t>(w.size() - j, kFar / kTail)) * kTail;
    };
    int beginning = costs.whole(rows[0], 0);
    int best = std::min(kFar, beginning + tail(0));
    const std::size_t deepest = std::min(w.size(), typed.size() + kWidest);
    for (std::size_t j = 1; j <= deepest; ++j) {
        costs.nextRow(w.data(), j, rows[(j - 1) % 3], j >= 2 ? &rows[(j - 2) % 3] : nullptr,
                      rows[j % 3]);
        const int whole = costs.whole(rows[j % 3], j);
        beginning = std::min(beginning, whole);
        best = std::min(best, whole + tail(j));
        // No longer beginning can cost less than the rows so far allow.
        if (std::min(Costs::lowest(rows[j % 3]), Costs::lowest(rows[(j - 1) % 3]) + kVariant) >=
            std::min(best, beginning))
            break;
    }
    return {best, beginning};
}

// The search: the order of all words read as a tree of their primary classes (the texts
// that agree in their first j classes stand together), followed from its root while the
// costs of a branch can still reach the best words found.
class Search
{
public:
    Search(const TextOrder& order, const NearWordsIndex& index, Languages language,
           std::string_view typed, std::size_t most)
        : order_(order), index_(index), typed_(lettersOf(typed)), costs_(typed_, false), most_(most)
    {
        // A place's dialect name is a Brammels word, also when the Dutch lookup lists it.
        const std::vector<Column> dutch = {Column::DictionaryDutch, Column::PlacesDutch};
        const std::vector<Column> dialect = {Column::DictionaryDialect, Column::PlacesDialect};
        if (language.dutch)
            own_ = dutch;
        if (language.dialect)
            own_.insert(own_.end(), dialect.begin(), dialect.end());
        if (language.dutch != language.dialect)
            other_ = language.dutch ? dialect : dutch;
    }

    std::vector<NearWord> run()
    {
        if (most_ == 0 || order_.textCount() == 0)
            return {};
        // The few texts with a character the model leaves to ICU stand anywhere in the
        // order: each is costed on its own, and the walk passes over them.
        for (const std::uint32_t rank : index_.oddRanks())
            consider(rank);
        // Depth first, the cheapest branch of each first, so that the best words are found
        // early and the limit they set passes over most other branches.
        std::vector<std::vector<Branch>> levels;
        rows_.assign(1, {});
        path_.clear();
        costs_.firstRow(rows_[0]);
        levels.push_back(branchesOf(skipEnded(0, order_.textCount(), 0), order_.textCount(), 0,
                                    costs_.whole(rows_[0], 0)));
        while (!levels.empty()) {
            std::vector<Branch>& level = levels.back();
            const std::size_t j = levels.size() - 1;
            if (level.empty()) {
                levels.pop_back();
                continue;
            }
            const Branch branch = level.back();
            level.pop_back();
            if (branch.reachable > limit())
                continue;
            path_.resize(j);
            path_.push_back(branch.letter);
            rows_.resize(j + 2);
            rows_[j + 1] = branch.row;
            // The texts that end here stand first; no text ends here for less than the
            // cheapest beginning so far with the characters after it.
            const std::uint32_t goingOn = skipEnded(branch.begin, branch.end, j + 1);
            if (branch.completed <= limit()) {
                for (std::uint32_t rank = branch.begin; rank < goingOn; ++rank) {
                    if (!index_.odd(rank))
                        consider(rank);
                }
            }
            levels.push_back(branchesOf(goingOn, branch.end, j + 1, branch.completed));
        }
        return found_;
    }

private:
    // The texts from `begin` to `end` that have `letter` at position j, with the costs of
    // their beginnings up to it.
    struct Branch
    {
        std::uint32_t begin, end;
        Letter letter;
        int reachable; // the least any of them can cost
        int completed; // the least a text ending here costs: a beginning and what follows
        Costs::Row row;
    };

    // The branches of the texts from `begin` to `end`, which agree in their first j
    // classes and go on after them, by their class at position j: those that can still come
    // within the limit, the cheapest last. `completed` is the least a text ending at
    // position j would cost.
    std::vector<Branch> branchesOf(std::uint32_t begin, std::uint32_t end, std::size_t j,
                                   int completed)
    {
        std::vector<Branch> branches;
        path_.resize(j + 1);
        for (std::uint32_t next = index_.nextOrdinary(begin, end); next < end;
             next = index_.nextOrdinary(next, end)) {
            const std::uint16_t symbol = symbolAt(next, j);
            const std::uint32_t groupEnd =
                this->groupEnd(next, end, j, symbol, j == 1 ? path_[0].symbol : 0);
            Branch branch{next, groupEnd, letterFor(symbol), 0, 0, {}};
            next = groupEnd;
            path_[j] = branch.letter;
            costs_.nextRow(path_.data(), j + 1, rows_[j], j >= 1 ? &rows_[j - 1] : nullptr,
                           branch.row);
            branch.completed = std::min(completed + kTail, costs_.whole(branch.row, j + 1));
            // No longer beginning of these texts can cost less than this.
            branch.reachable = std::min(
                {Costs::lowest(branch.row), Costs::lowest(rows_[j]) + kVariant, branch.completed});
            if (branch.reachable <= limit())
                branches.push_back(branch);
        }
        std::sort(branches.begin(), branches.end(),
                  [](const Branch& a, const Branch& b) { return a.reachable > b.reachable; });
        return branches;
    }

    // The class at position j of the text of an ordinary rank; 0 past its end.
    std::uint16_t symbolAt(std::uint32_t rank, std::size_t j) const
    {
        if (j < NearWordsIndex::kKept) {
            const std::size_t kind = index_.kindAt(rank, j);
            if (kind < 64)
                return static_cast<std::uint16_t>(kind);
        }
        const std::string_view text = order_.textOfRank(rank);
        return j < text.size() ? symbolOf(static_cast<unsigned char>(text[j])) : 0;
    }

    // The class at position j of the first ordinary text from `rank` on, below `end`; more
    // than any class when there is none. Over the ordinary texts the classes never go down.
    std::uint32_t symbolFrom(std::uint32_t rank, std::uint32_t end, std::size_t j) const
    {
        const std::uint32_t ordinary = index_.nextOrdinary(rank, end);
        return ordinary < end ? symbolAt(ordinary, j) : 0x10000;
    }

    // The first of the texts from `begin` on that go on after position j (those that end
    // there stand first).
    std::uint32_t skipEnded(std::uint32_t begin, std::uint32_t end, std::size_t j) const
    {
        while (begin < end && symbolFrom(begin, end, j) == 0)
            begin = index_.nextOrdinary(begin, end) + 1;
        return std::min(begin, end);
    }

    // The end of the texts from `begin` on with `symbol` at position j: galloping, then
    // halving, over the ordinary texts.
    std::uint32_t groupEnd(std::uint32_t begin, std::uint32_t end, std::size_t j,
                           std::uint16_t symbol, std::uint16_t first) const
    {
        // The first two characters: the index knows where each group ends.
        const std::size_t kind = NearWordsIndex::kindOf(symbol);
        if (j < 2 && kind < 64) {
            const std::uint32_t known = j == 0
                                            ? index_.start(kind + 1, 0)
                                            : index_.start(NearWordsIndex::kindOf(first), kind + 1);
            if (known > begin)
                return std::min(known, end);
        }
        std::uint32_t inside = begin;
        std::uint32_t step = 1;
        while (end - inside > step && symbolFrom(inside + step, end, j) == symbol) {
            inside += step;
            step *= 2;
        }
        std::uint32_t outside = std::min(end, inside + step);
        while (outside - inside > 1) {
            const std::uint32_t middle = inside + (outside - inside) / 2;
            (symbolFrom(middle, end, j) == symbol ? inside : outside) = middle;
        }
        return outside;
    }

    int limit() const
    {
        return found_.size() < most_ ? mostCost(typed_.size()) : found_.back().cost;
    }

    bool in(std::uint32_t rank, const std::vector<Column>& columns) const
    {
        return std::ranges::any_of(columns, [&](Column c) { return order_.rankIn(rank, c); });
    }

    void consider(std::uint32_t rank)
    {
        const bool own = in(rank, own_);
        if (!own && !in(rank, other_))
            return;
        if (std::ranges::any_of(ranks_, [&](std::uint32_t r) { return r == rank; }))
            return;
        const std::string_view text = order_.textOfRank(rank);
        // A text that begins with a blank no lookup finds (the typed text is trimmed).
        if (text.empty() ||
            QChar::isSpace(
                lexicon::codepage::widen(static_cast<unsigned char>(text.front())).unicode()))
            return;
        const Nearness near = nearnessOf(typed_, text);
        int cost = near.cost;
        if (!own) {
            // A word of the other language only where it begins with the typed text but
            // for accents, letter case and variants.
            if (near.beginning >= kStep)
                return;
            cost += kOtherLanguage;
        }
        if (cost > limit())
            return;
        const auto before = [](const NearWord& a, std::uint32_t ra, const NearWord& b,
                               std::uint32_t rb) {
            if (a.cost != b.cost)
                return a.cost < b.cost;
            if (a.text.size() != b.text.size())
                return a.text.size() < b.text.size();
            return ra < rb;
        };
        const NearWord word{text, !own, cost};
        std::size_t at = found_.size();
        while (at > 0 && before(word, rank, found_[at - 1], ranks_[at - 1]))
            --at;
        if (at >= most_)
            return;
        found_.insert(found_.begin() + static_cast<std::ptrdiff_t>(at), word);
        ranks_.insert(ranks_.begin() + static_cast<std::ptrdiff_t>(at), rank);
        if (found_.size() > most_) {
            found_.pop_back();
            ranks_.pop_back();
        }
    }

    const TextOrder& order_;
    const NearWordsIndex& index_;
    std::vector<Letter> typed_;
    Costs costs_;
    std::size_t most_;
    std::vector<Column> own_;
    std::vector<Column> other_;
    std::vector<NearWord> found_;
    std::vector<std::uint32_t> ranks_; // of found_
    // The way from the root to the branch being looked at: its classes, and a row of costs
    // for each length of beginning.
    std::vector<Letter> path_;
    std::vector<Costs::Row> rows_;
};

} // namespace

NearWordsIndex::NearWordsIndex(const TextOrder& order)
    : starts_(kKinds * kKinds + 1), firstKinds_(order.textCount()),
      odd_((order.textCount() + 63) / 64)
{
    const CharacterModel& model = characterModel();
    std::size_t next = 0;
    for (std::uint32_t rank = 0; rank < order.textCount(); ++rank) {
        const std::string_view text = order.textOfRank(rank);
        if (std::ranges::any_of(
                text, [&](char c) { return model.primary[static_cast<unsigned char>(c)] == 0; })) {
            odd_[rank / 64] |= std::uint64_t{1} << (rank % 64);
            oddRanks_.push_back(rank);
            continue;
        }
        const auto kindAt = [&](std::size_t i) {
            return i < text.size() ? kindOf(symbolOf(static_cast<unsigned char>(text[i]))) : 0;
        };
        std::uint32_t kinds = 0;
        for (std::size_t i = 0; i < kKept; ++i)
            kinds |= static_cast<std::uint32_t>(kindAt(i)) << (8 * i);
        firstKinds_[rank] = kinds;
        // The ordinary texts stand in the order of their classes.
        const std::size_t key = kindAt(0) * kKinds + kindAt(1);
        while (next <= key)
            starts_[next++] = rank;
    }
    while (next < starts_.size())
        starts_[next++] = order.textCount();
}

std::uint32_t NearWordsIndex::nextOrdinary(std::uint32_t rank, std::uint32_t end) const
{
    while (rank < end) {
        const std::uint64_t odd = odd_[rank / 64] >> (rank % 64);
        if ((odd & 1) == 0)
            return rank;
        // Over the odd ranks of this word at once.
        rank += static_cast<std::uint32_t>(std::countr_one(odd));
    }
    return end;
}

std::vector<NearWord> nearWords(const TextOrder& order, const NearWordsIndex& index,
                                Languages language, std::string_view typed, std::size_t most)
{
    if (typed.empty())
        return {};
    return Search(order, index, language, typed, most).run();
}

Nearness nearness(std::string_view typed, std::string_view word)
{
    return nearnessOf(lettersOf(typed), word);
}

int mostCost(std::size_t length)
{
    // As many steps as the typed text is long allows.
    return length <= 1 ? kStep / 2 : length <= 4 ? kStep : 2 * kStep;
}

} // namespace search
