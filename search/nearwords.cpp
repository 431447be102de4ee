#include "nearwords.h"

#include "lexicon/codepage.h"
#include "nearwordcosts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace search {
// In a namespace of its own, so that the cost model's names it uses unqualified reach no
// other file (the files of a target are compiled together in unity builds).
namespace nearwalk {
using namespace nearcosts;
using lexicon::Column;
namespace {

// The walk: the order of all words read as a tree of their primary classes (the texts
// that agree in their first j classes stand together), followed from its root while the
// costs of a branch can still reach the best words found.
class NearWordsWalk
{
public:
    NearWordsWalk(const TextOrder& order, const NearWordsIndex& index, Languages language,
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
} // namespace nearwalk

std::vector<NearWord> nearWords(const TextOrder& order, const NearWordsIndex& index,
                                Languages language, std::string_view typed, std::size_t most)
{
    if (typed.empty())
        return {};
    return nearwalk::NearWordsWalk(order, index, language, typed, most).run();
}

} // namespace search
