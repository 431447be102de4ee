// The rhyme search: the words that end on an ending, exactly or by sound, in the rhyme
// order.

#include "searcher.h"
#include "textmatch.h"

#include <array>
#include <future>
#include <system_error>

namespace search {

using lexicon::Column;

void Searcher::findRhymes(Languages language, RhymeKind kind, const QString& typed, ListModel& list)
{
    findRhymes(language, kind, typed, RhymeNarrowing{}, list);
}

Searcher::RhymeCounts Searcher::findRhymes(Languages language, RhymeKind kind, const QString& typed,
                                           const RhymeNarrowing& narrowing, ListModel& list)
{
    const Pause::Hold holdTheWorkInTheBackground(order_.pause());
    // What adding the words, ontdubbelen and the rhyme order leave: each word once, in the
    // order of its spelling read backwards, sorted mode off.
    list.clear();
    list.setSorted(false);
    const std::optional<std::string> t = toCodePage(typed);
    if (!t || t->empty())
        return {};
    const bool places = !narrowing.withoutPlaces;
    const Narrowing narrow{*this, language, narrowing};
    RhymeCounts counts;
    const TextOrder* order = readyOrder();
    if (order && kind == RhymeKind::Exact && Collation::knowsEveryLetterOf(*t) &&
        exactRhymesInOrder(*order, language, *t, places, keptWords_)) {
        counts.found = static_cast<int>(keptWords_.size());
        if (narrow.bySyllables())
            std::erase_if(keptWords_, [&](std::string_view w) { return !narrow.keeps(w); });
        counts.shown = static_cast<int>(keptWords_.size());
        list.addAllInOrder(keptWords_, viewsAlive_);
        return counts;
    }
    // Each entry of the sides searched is found once at most.
    const auto entries = [&](Column column) {
        return static_cast<std::size_t>(lexicon_.table(column).count());
    };
    const std::size_t atMost =
        (language.dialect ? entries(Column::DictionaryDialect) : 0) +
        (language.dutch ? entries(Column::DictionaryDutch) + entries(Column::PlacesDutch) : 0);
    FoundWords found(order, marks_, Collation::Reading::Backward, *sorter_, atMost);
    const bool bySound = kind == RhymeKind::Full || kind == RhymeKind::Vowel;
    // The passes over the tables; without the order, which would have the words found
    // marked in one set, many entries are looked at in two halves at once.
    const auto find = [&](FoundWords& into, Share share) {
        if (language.dialect)
            findDialectRhymes(kind, *t, into, share);
        if (language.dutch && !bySound) {
            const std::size_t extra = kind == RhymeKind::Exact ? 0 : 2;
            findEndRhymes(Column::DictionaryDutch, *t, extra, into, share);
            if (places)
                findEndRhymes(Column::PlacesDutch, *t, extra, into, share);
        }
    };
    std::future<void> firstHalf;
    if (!order && atMost >= kEnoughToFindOnTwo) {
        try {
            firstHalf = std::async(std::launch::async, [&] { find(found, {0, 2}); });
        } catch (const std::system_error&) { // no thread to be had: one pass
        }
    }
    if (firstHalf.valid()) {
        FoundWords second(nullptr, marks_, Collation::Reading::Backward, secondSorter_, atMost);
        find(second, {1, 2});
        firstHalf.get();
        sorter_->append(secondSorter_);
    } else {
        find(found, {0, 1});
    }
    if (language.dutch && bySound)
        findDutchSoundRhymes(kind, typed, places, found, counts);
    const auto [shown, all] = addInOrder(found, Collation::Reading::Backward, list, narrow);
    counts.shown = shown;
    counts.found = all;
    return counts;
}

void Searcher::findDialectRhymes(RhymeKind kind, std::string_view t, FoundWords& found,
                                 Share share) const
{
    constexpr Column column = Column::DictionaryDialect;
    switch (kind) {
    case RhymeKind::Exact:
        findEndRhymes(column, t, 0, found, share);
        return;
    case RhymeKind::Sound:
    case RhymeKind::Full:
        // The group that holds the ending; a full rhyme without one is the exact ending,
        // a sound rhyme takes up to two more letters.
        if (const int group = groupHolding(t); group != 0)
            findGroupRhymes(group, found, share);
        else
            findEndRhymes(column, t, kind == RhymeKind::Sound ? 2 : 0, found, share);
        return;
    case RhymeKind::Vowel:
        findSpelledVowelRhymes(column, t, found, share);
        return;
    }
}

bool Searcher::exactRhymesInOrder(const TextOrder& order, Languages language,
                                  std::string_view ending, bool places,
                                  std::vector<std::string_view>& words) const
{
    using Reading = Collation::Reading;
    // Every text that ends on the ending sorts, read backwards, at or after the ending
    // itself, and before the first text whose last characters are other letters than the
    // ending's. Those in between are each looked at.
    const auto beforeTheEnding = [&](std::uint32_t rank) {
        return collation_.compare(order.textOfRhymeRank(rank), ending, Reading::Backward) < 0;
    };
    // The first rank not before the ending, by halving.
    std::uint32_t first = 0;
    for (std::uint32_t count = order.textCount(); count > 0;) {
        const std::uint32_t half = count / 2;
        if (beforeTheEnding(first + half)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // Reading a text by its rank costs more than reading the tables in their order: a short
    // ending that thousands of words share is left to a pass over the tables.
    constexpr std::uint32_t kMostToLookAt = 20'000;
    words.clear();
    for (std::uint32_t rank = first; rank < order.textCount(); ++rank) {
        if (rank - first == kMostToLookAt)
            return false;
        const std::string_view word = order.textOfRhymeRank(rank);
        const std::optional<bool> sameLetters =
            Collation::sameLetters(word, ending, ending.size(), Reading::Backward);
        if (sameLetters && !*sameLetters)
            break;
        const bool inLanguage =
            (language.dialect && order.rhymeRankIn(rank, Column::DictionaryDialect)) ||
            (language.dutch && (order.rhymeRankIn(rank, Column::DictionaryDutch) ||
                                (places && order.rhymeRankIn(rank, Column::PlacesDutch))));
        if (inLanguage && endMatches(word, ending, 0) && !vowelRuleRejects(word, ending, 0))
            words.push_back(word);
    }
    return true;
}

void Searcher::findGroupRhymes(int group, FoundWords& found, Share share) const
{
    // The group's endings read backwards, as a tree of their last characters: a word is
    // followed from its last character until the tree has no branch for the next one, so
    // that most words are passed over after a character or two.
    struct Node
    {
        std::array<std::uint32_t, 256> next{}; // 0: no branch
        bool endsAnEnding = false;
    };
    const lexicon::RhymeGroups& groups = lexicon_.rijmgroepen;
    std::vector<Node> tree(1);
    for (int s = 1; s <= groups.slotCount(group); ++s) {
        const std::string_view e = groups.ending(group, s);
        if (e.empty())
            continue;
        std::size_t node = 0;
        for (auto c = e.rbegin(); c != e.rend(); ++c) {
            const auto b = static_cast<unsigned char>(*c);
            if (tree[node].next[b] == 0) {
                tree[node].next[b] = static_cast<std::uint32_t>(tree.size());
                tree.emplace_back();
            }
            node = tree[node].next[b];
        }
        tree[node].endsAnEnding = true;
    }
    constexpr Column column = Column::DictionaryDialect;
    const auto [first, last] = share.of(lexicon_.table(column).count());
    for (int i = first; i <= last; ++i) {
        const std::string_view w = lexicon_.text(column, i);
        std::size_t node = 0;
        for (std::size_t length = 1; length <= w.size(); ++length) {
            node = tree[node].next[static_cast<unsigned char>(w[w.size() - length])];
            if (node == 0)
                break;
            if (tree[node].endsAnEnding && !vowelRuleRejects(w, w.substr(w.size() - length), 0)) {
                found.add(column, i, w);
                break;
            }
        }
    }
}

void Searcher::findEndRhymes(Column column, std::string_view ending, std::size_t extra,
                             FoundWords& found, Share share) const
{
    // The passes for m = extra down to 0 extra characters in one reading of the table (the
    // words they find are put in order afterwards).
    const auto [first, last] = share.of(lexicon_.table(column).count());
    for (int i = first; i <= last; ++i) {
        // An exact rhyme needs the ending's last character last: the entry keeps it, so that
        // the other words' texts are not read.
        if (extra == 0 && lexicon_.lastCharacter(column, i) != ending.back())
            continue;
        const std::string_view word = lexicon_.text(column, i);
        for (std::size_t m = 0; m <= extra; ++m) {
            if (endMatches(word, ending, m) && !vowelRuleRejects(word, ending, m)) {
                found.add(column, i, word);
                break;
            }
        }
    }
}

int Searcher::groupHolding(std::string_view ending) const
{
    const lexicon::RhymeGroups& groups = lexicon_.rijmgroepen;
    for (int g = groups.count(); g >= 1; --g) {
        for (int s = 1; s <= groups.slotCount(g); ++s) {
            if (groups.ending(g, s) == ending)
                return g;
        }
    }
    return 0;
}

} // namespace search
