#include "searcher.h"

#include "lexicon/codepage.h"
#include "textmatch.h"
#include "upkeep.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace search {
namespace {

using lexicon::WordTable;

// The words found, as they stand in the tables.
class Found
{
public:
    void add(std::string_view word)
    {
        // The Dutch words of one dictionary line share their dialect text, and stand next
        // to each other: a word found again through its neighbour is not kept twice.
        if (words_.empty() || words_.back().data() != word.data() ||
            words_.back().size() != word.size())
            words_.push_back(word);
    }

    // Each word once, in the order of the word lists, or in the rhyme order (by the
    // spelling read backwards); the list takes them as they stand in the tables.
    std::vector<std::string_view> inOrder(const Collation& collation,
                                          Collation::Reading reading = Collation::Reading::Forward)
    {
        collation.sort(words_, reading);
        words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
        return std::move(words_);
    }

private:
    std::vector<std::string_view> words_;
};

// Every word of one side of `table` that end-matches `ending` with m extra characters
// and passes the vowel rule, for some m up to `extra`: the passes for m = extra down to 0
// in one reading of the table (the words they find are put in order afterwards).
template <typename Side>
void addEndMatches(const WordTable& table, Side side, std::string_view ending, std::size_t extra,
                   Found& found)
{
    for (int i = 1; i <= table.count(); ++i) {
        const std::string_view word = side(table[i]);
        for (std::size_t m = 0; m <= extra; ++m) {
            if (endMatches(word, ending, m) && !vowelRuleRejects(word, ending, m)) {
                found.add(word);
                break;
            }
        }
    }
}

// Every dialect word of `table` that ends on one of the endings of group g and passes the
// vowel rule for it.
void addGroupMatches(const WordTable& table, const lexicon::RhymeGroups& groups, int g,
                     Found& found)
{
    // The endings by length, the lengths that occur, and the last characters: a word
    // whose last character ends no ending is passed over at once.
    std::array<std::unordered_set<std::string_view>, lexicon::kEndingWidth + 1> endings;
    std::vector<std::size_t> lengths;
    std::array<bool, 256> lastCharacters{};
    for (int s = 1; s <= groups.slotCount(g); ++s) {
        const std::string_view e = groups.ending(g, s);
        if (e.empty())
            continue;
        if (endings[e.size()].empty())
            lengths.push_back(e.size());
        endings[e.size()].insert(e);
        lastCharacters[static_cast<unsigned char>(e.back())] = true;
    }
    for (int i = 1; i <= table.count(); ++i) {
        const std::string_view w = table[i].dialect;
        if (w.empty() || !lastCharacters[static_cast<unsigned char>(w.back())])
            continue;
        for (const std::size_t length : lengths) {
            if (length > w.size())
                continue;
            const std::string_view e = w.substr(w.size() - length);
            if (endings[length].contains(e) && !vowelRuleRejects(w, e, 0)) {
                found.add(w);
                break;
            }
        }
    }
}

std::string_view dutch(const lexicon::TWoordPaar& entry)
{
    return entry.nederlands;
}
std::string_view dialect(const lexicon::TWoordPaar& entry)
{
    return entry.dialect;
}

} // namespace

Searcher::Searcher(const lexicon::Lexicon& lexicon) : lexicon_(lexicon) {}

Searcher::~Searcher() = default;

void Searcher::reset()
{
    for (auto& sides : indexes_) {
        for (auto& index : sides)
            index.reset();
    }
}

const PrefixIndex& Searcher::indexOf(Table table, PrefixIndex::Side side)
{
    std::unique_ptr<PrefixIndex>& index =
        indexes_[static_cast<std::size_t>(table)][static_cast<std::size_t>(side)];
    if (!index) {
        // The place names are indexed with a to z folded, as the word lookup wants; an
        // exact text stands in the same group of entries all the same.
        index =
            table == Table::Dictionary
                ? std::make_unique<PrefixIndex>(lexicon_.lijst2, side, PrefixIndex::Case::Counts)
                : std::make_unique<PrefixIndex>(lexicon_.lijst4, side, PrefixIndex::Case::Folded);
    }
    return *index;
}

void Searcher::lookUpWords(Languages language, const QString& typed, ListModel& list)
{
    using Side = PrefixIndex::Side;
    list.setSorted(true);
    list.clear();

    const std::optional<std::string> t = toCodePage(typed);
    const bool searchable = t && !t->empty();
    const std::string folded = searchable ? hoofdletters(*t) : std::string();

    // The passes by language. Every add goes to a sorted list and ontdubbelen follows, so
    // the list holds each word found once, in order, however often it was found.
    Found found;
    if (searchable && language.dutch) {
        const PrefixIndex& words = indexOf(Table::Dictionary, Side::Dutch);
        words.forEachBeginningWith(*t, [&](int i) { found.add(words.side(i)); });
        const PrefixIndex& places = indexOf(Table::Places, Side::Dutch);
        places.forEachBeginningWith(folded, [&](int i) { found.add(places.side(i)); });
    }
    if (searchable && language.dialect) {
        const PrefixIndex& words = indexOf(Table::Dictionary, Side::Dialect);
        words.forEachBeginningWith(*t, [&](int i) { found.add(words.side(i)); });
    }
    list.addAllInOrder(found.inOrder(collation_));
    ontdubbelen(list);

    // The dialect place names, whatever the language, each time they are found.
    if (searchable) {
        std::vector<std::string_view> places;
        const PrefixIndex& index = indexOf(Table::Places, Side::Dialect);
        index.forEachBeginningWith(folded, [&](int i) { places.push_back(index.side(i)); });
        collation_.sort(places);
        list.addAllInOrder(std::move(places));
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

void Searcher::findRhymes(Languages language, RhymeKind kind, const QString& typed, ListModel& list)
{
    list.clear();
    const std::optional<std::string> t = toCodePage(typed);
    const std::size_t n = kind == RhymeKind::Exact ? 0 : 2;

    Found found;
    if (t && !t->empty()) {
        if (language.dialect) {
            const int g = groupHolding(*t);
            if (g != 0 && n != 0) {
                addGroupMatches(lexicon_.lijst2, lexicon_.rijmgroepen, g, found);
            } else {
                addEndMatches(lexicon_.lijst2, dialect, *t, n, found);
            }
        }
        if (language.dutch) {
            addEndMatches(lexicon_.lijst2, dutch, *t, n, found);
            addEndMatches(lexicon_.lijst4, dutch, *t, n, found);
        }
    }
    // What adding the words, ontdubbelen and the rhyme order leave: each word once, in the
    // order of its spelling read backwards, sorted mode off.
    list.setSorted(false);
    list.addAllInOrder(found.inOrder(collation_, Collation::Reading::Backward));
}

} // namespace search
