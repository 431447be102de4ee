#include "searcher.h"

#include "ordercache.h"
#include "textmatch.h"
#include "upkeep.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace search {
namespace {

using lexicon::WordTable;

using Column = TextOrder::Column;

// The words a search finds, put in order once all are found: read off the marks of their
// ranks when the order of all texts is ready, sorted otherwise.
class Found
{
public:
    Found(const TextOrder* order, Marks& marks, Collation::Reading reading)
        : order_(order), marks_(marks), reading_(reading)
    {}

    void add(Column column, int position, std::string_view word)
    {
        if (order_) {
            marks_.mark(reading_ == Collation::Reading::Forward
                            ? order_->rank(column, position)
                            : order_->rhymeRank(column, position));
            return;
        }
        // The Dutch words of one dictionary line share their dialect text, and stand next
        // to each other: a word found again through its neighbour is not kept twice.
        if (words_.empty() || words_.back().data() != word.data() ||
            words_.back().size() != word.size())
            words_.push_back(word);
    }

    // Adds each word once to the list, in the order of the word lists, or in the rhyme
    // order (by the spelling read backwards): as ranks of the order when it is ready, as
    // views of the tables otherwise.
    void addInOrderTo(ListModel& list, const Collation& collation)
    {
        if (order_) {
            std::vector<std::uint32_t> ranks;
            marks_.takeInOrder([&](std::uint32_t rank) { ranks.push_back(rank); });
            list.addAllInOrder(*order_, reading_, ranks);
            return;
        }
        collation.sort(words_, reading_);
        words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
        list.addAllInOrder(std::move(words_));
    }

    // The words found, without the order (in the order found).
    std::vector<std::string_view> takeWords() { return std::move(words_); }

private:
    const TextOrder* order_;
    Marks& marks_;
    Collation::Reading reading_;
    std::vector<std::string_view> words_;
};

// Every word of one side of `table` that end-matches `ending` with m extra characters
// and passes the vowel rule, for some m up to `extra`: the passes for m = extra down to 0
// in one reading of the table (the words they find are put in order afterwards).
void addEndMatches(const WordTable& table, Column column, std::string_view ending,
                   std::size_t extra, Found& found)
{
    const bool dutch = TextOrder::isDutch(column);
    for (int i = 1; i <= table.count(); ++i) {
        // An exact rhyme needs the ending's last character last: the entry keeps it, so that
        // the other words' texts are not read.
        if (extra == 0 && table.lastCharacter(i, dutch) != ending.back())
            continue;
        const std::string_view word = table.side(i, dutch);
        for (std::size_t m = 0; m <= extra; ++m) {
            if (endMatches(word, ending, m) && !vowelRuleRejects(word, ending, m)) {
                found.add(column, i, word);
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
    // The group's endings read backwards, as a tree of their last characters: a word is
    // followed from its last character until the tree has no branch for the next one, so
    // that most words are passed over after a character or two.
    struct Node
    {
        std::array<std::uint32_t, 256> next{}; // 0: no branch
        bool endsAnEnding = false;
    };
    std::vector<Node> tree(1);
    for (int s = 1; s <= groups.slotCount(g); ++s) {
        const std::string_view e = groups.ending(g, s);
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
    for (int i = 1; i <= table.count(); ++i) {
        const std::string_view w = table.side(i, false);
        std::size_t node = 0;
        for (std::size_t length = 1; length <= w.size(); ++length) {
            node = tree[node].next[static_cast<unsigned char>(w[w.size() - length])];
            if (node == 0)
                break;
            if (tree[node].endsAnEnding && !vowelRuleRejects(w, w.substr(w.size() - length), 0)) {
                found.add(Column::DictionaryDialect, i, w);
                break;
            }
        }
    }
}

// Lowers the priority of the calling thread (and of the threads it starts).
void yieldToOtherThreads()
{
#ifdef __linux__
    // On Linux the nice value belongs to each thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

} // namespace

Searcher::Searcher(const lexicon::Lexicon& lexicon) : lexicon_(lexicon) {}

Searcher::~Searcher()
{
    // The work in the background reads the lexicon: it ends first.
    if (preparing_.valid())
        preparing_.wait();
}

void Searcher::reset()
{
    // The work in the background reads the lexicon: it must end before the lexicon changes.
    waitUntilPrepared();
    order_.reset();
    for (auto& sides : indexes_) {
        for (auto& index : sides)
            index.reset();
    }
}

void Searcher::prepare(const QString& orderFile)
{
    waitUntilPrepared();
    order_.reset();
    // The order of all words as a previous start kept it, read beside the making of the
    // indexes of the word lookup (tens of milliseconds each at full size), so that no
    // lookup waits for them.
    auto kept = std::async(orderFile.isEmpty() ? std::launch::deferred : std::launch::async,
                           [&] { return ordercache::read(orderFile, lexicon_); });
    for (const Table table : {Table::Dictionary, Table::Places}) {
        for (const auto side : {PrefixIndex::Side::Dutch, PrefixIndex::Side::Dialect})
            indexOf(table, side);
    }
    if (auto order = kept.get()) {
        adoptOrder(std::move(order));
        return;
    }
    // None kept: the order is worked out in the background, below the priority of the
    // window's thread, so that a search made meanwhile is not slowed down by it.
    preparing_ = std::async(std::launch::async, [this, orderFile]() -> std::unique_ptr<TextOrder> {
        yieldToOtherThreads();
        std::unique_ptr<TextOrder> order;
        try {
            order = std::make_unique<TextOrder>(lexicon_);
        } catch (const std::exception&) {
            return nullptr; // too large to order here: the searches go on sorting
        }
        // Kept for the next start; when it cannot be, it is worked out again then.
        if (!orderFile.isEmpty())
            ordercache::write(orderFile, lexicon_, *order);
        return order;
    });
}

std::size_t Searcher::memoryUsage() const
{
    std::size_t bytes = (order_ ? order_->memoryUsage() : 0) + marks_.memoryUsage();
    for (const auto& sides : indexes_) {
        for (const auto& index : sides)
            bytes += index ? index->memoryUsage() : 0;
    }
    return bytes;
}

void Searcher::waitUntilPrepared()
{
    if (preparing_.valid())
        adoptOrder(preparing_.get());
}

const TextOrder* Searcher::readyOrder()
{
    if (preparing_.valid() &&
        preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adoptOrder(preparing_.get());
    return order_.get();
}

void Searcher::adoptOrder(std::unique_ptr<TextOrder> order)
{
    order_ = std::move(order);
    marks_.resize(order_ ? order_->textCount() : 0);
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
    const TextOrder* order = readyOrder();
    Found found(order, marks_, Collation::Reading::Forward);
    const auto pass = [&](Table table, Side side, Column column, const std::string& prefix) {
        const PrefixIndex& index = indexOf(table, side);
        index.forEachBeginningWith(prefix, [&](int i) { found.add(column, i, index.side(i)); });
    };
    if (searchable && language.dutch) {
        pass(Table::Dictionary, Side::Dutch, Column::DictionaryDutch, *t);
        pass(Table::Places, Side::Dutch, Column::PlacesDutch, folded);
    }
    if (searchable && language.dialect)
        pass(Table::Dictionary, Side::Dialect, Column::DictionaryDialect, *t);

    if (order) {
        // The words' ranks read off in order, the dialect places' ranks (each time found)
        // sorted and merged in, a place after a word equal to it: what adding the words,
        // ontdubbelen and adding the places leave, without comparing a text.
        std::vector<std::uint32_t> placeRanks;
        if (searchable) {
            const PrefixIndex& index = indexOf(Table::Places, Side::Dialect);
            index.forEachBeginningWith(folded, [&](int i) {
                placeRanks.push_back(order->rank(Column::PlacesDialect, i));
            });
            std::sort(placeRanks.begin(), placeRanks.end());
        }
        std::vector<std::uint32_t> ranks;
        auto place = placeRanks.begin();
        marks_.takeInOrder([&](std::uint32_t rank) {
            for (; place != placeRanks.end() && *place < rank; ++place)
                ranks.push_back(*place);
            ranks.push_back(rank);
        });
        ranks.insert(ranks.end(), place, placeRanks.end());
        list.addAllInOrder(*order, Collation::Reading::Forward, ranks);
        return;
    }

    // The same without the order: the words and the dialect places (each time found)
    // sorted together; of identical texts a word is kept once, a place each time.
    std::vector<std::string_view> texts = found.takeWords();
    const std::size_t words = texts.size();
    if (searchable) {
        const PrefixIndex& index = indexOf(Table::Places, Side::Dialect);
        index.forEachBeginningWith(folded, [&](int i) { texts.push_back(index.side(i)); });
    }
    const std::vector<std::uint32_t> inOrder =
        collation_.sortedPositions(texts, Collation::Reading::Forward);
    std::vector<std::string_view> kept;
    kept.reserve(inOrder.size());
    bool wordKept = false;
    for (std::size_t k = 0; k < inOrder.size(); ++k) {
        const std::string_view text = texts[inOrder[k]];
        if (k == 0 || text != texts[inOrder[k - 1]])
            wordKept = false;
        if (inOrder[k] >= words || !wordKept)
            kept.push_back(text);
        wordKept = wordKept || inOrder[k] < words;
    }
    list.addAllInOrder(std::move(kept));
}

std::optional<std::vector<std::string_view>>
Searcher::exactRhymesInOrder(const TextOrder& order, Languages language,
                             std::string_view ending) const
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
    std::vector<std::string_view> words;
    for (std::uint32_t rank = first; rank < order.textCount(); ++rank) {
        if (rank - first == kMostToLookAt)
            return std::nullopt;
        const std::string_view word = order.textOfRhymeRank(rank);
        const std::optional<bool> sameLetters =
            Collation::sameLetters(word, ending, ending.size(), Reading::Backward);
        if (sameLetters && !*sameLetters)
            break;
        const bool inLanguage =
            (language.dialect && order.rhymeRankIn(rank, Column::DictionaryDialect)) ||
            (language.dutch && (order.rhymeRankIn(rank, Column::DictionaryDutch) ||
                                order.rhymeRankIn(rank, Column::PlacesDutch)));
        if (inLanguage && endMatches(word, ending, 0) && !vowelRuleRejects(word, ending, 0))
            words.push_back(word);
    }
    return words;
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

    const TextOrder* order = readyOrder();
    if (order && n == 0 && t && !t->empty() && Collation::knowsEveryLetterOf(*t)) {
        // An exact rhyme: the words ending on the ending stand together in the rhyme order.
        if (auto words = exactRhymesInOrder(*order, language, *t)) {
            list.setSorted(false);
            list.addAllInOrder(std::move(*words));
            return;
        }
    }
    Found found(order, marks_, Collation::Reading::Backward);
    if (t && !t->empty()) {
        if (language.dialect) {
            const int g = groupHolding(*t);
            if (g != 0 && n != 0) {
                addGroupMatches(lexicon_.lijst2, lexicon_.rijmgroepen, g, found);
            } else {
                addEndMatches(lexicon_.lijst2, Column::DictionaryDialect, *t, n, found);
            }
        }
        if (language.dutch) {
            addEndMatches(lexicon_.lijst2, Column::DictionaryDutch, *t, n, found);
            addEndMatches(lexicon_.lijst4, Column::PlacesDutch, *t, n, found);
        }
    }
    // What adding the words, ontdubbelen and the rhyme order leave: each word once, in the
    // order of its spelling read backwards, sorted mode off.
    list.setSorted(false);
    found.addInOrderTo(list, collation_);
}

} // namespace search
