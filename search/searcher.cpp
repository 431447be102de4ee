#include "searcher.h"

#include "lexicon/codepage.h"
#include "ordercache.h"
#include "textmatch.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <system_error>

namespace search {
namespace {

using lexicon::Column;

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
    nearWordsIndex_.reset();
    orderFailed_ = false;
    for (auto& index : indexes_)
        index.reset();
    forgetViews();
}

void Searcher::prepare(const QString& orderFile)
{
    waitUntilPrepared();
    order_.reset();
    nearWordsIndex_.reset();
    orderFailed_ = false;
    orderFile_ = orderFile;
    nearWordsWait_ = false;
    forgetViews();
    // The order of all words as a previous start kept it, read beside the making of the
    // indexes of the word lookup (tens of milliseconds each at full size), so that no
    // lookup waits for them.
    auto kept = std::async(orderFile.isEmpty() ? std::launch::deferred : std::launch::async,
                           [&] { return ordercache::read(orderFile, lexicon_); });
    for (const Column column : lexicon::kColumns)
        indexOf(column);
    if (auto order = kept.get()) {
        adoptOrder(std::move(order));
        // What the search for near words needs of the order, in the background.
        preparing_ = std::async(std::launch::async, [this, order = order_.get()] {
            yieldToOtherThreads();
            return Prepared{nullptr, nearWordsIndexOf(*order)};
        });
        return;
    }
    // None kept: the order is worked out in the background, below the priority of the
    // window's thread, and held while a search runs (pause_), so that a search made
    // meanwhile has the processor and the memory to itself and sorts what it finds.
    preparing_ = std::async(std::launch::async, [this, orderFile]() -> Prepared {
        yieldToOtherThreads();
        std::unique_ptr<TextOrder> order;
        try {
            order = std::make_unique<TextOrder>(lexicon_, &pause_);
        } catch (const std::exception&) {
            return {}; // too large to order here: the searches go on sorting
        }
        // Kept for the next start; when it cannot be, it is worked out again then.
        if (!orderFile.isEmpty())
            ordercache::write(orderFile, lexicon_, *order);
        std::unique_ptr<NearWordsIndex> nearWords = nearWordsIndexOf(*order);
        return {std::move(order), std::move(nearWords)};
    });
}

std::size_t Searcher::memoryUsage() const
{
    std::size_t bytes = (order_ ? order_->memoryUsage() : 0) +
                        (nearWordsIndex_ ? nearWordsIndex_->memoryUsage() : 0) +
                        marks_.memoryUsage() + sorter_.memoryUsage() +
                        keptWords_.capacity() * sizeof(std::string_view) +
                        ranks_.capacity() * sizeof(std::uint32_t);
    for (const auto& index : indexes_)
        bytes += index ? index->memoryUsage() : 0;
    return bytes;
}

std::unique_ptr<NearWordsIndex> Searcher::nearWordsIndexOf(const TextOrder& order)
{
    try {
        return std::make_unique<NearWordsIndex>(order);
    } catch (const std::bad_alloc&) {
        return nullptr; // made again when near words are asked for
    }
}

void Searcher::adopt(Prepared prepared)
{
    if (prepared.order)
        adoptOrder(std::move(prepared.order));
    else if (!order_)
        orderFailed_ = true; // the work in the background could not order the words
    if (prepared.nearWords)
        nearWordsIndex_ = std::move(prepared.nearWords);
}

void Searcher::useKeptOrder(const QString& orderFile, std::unique_ptr<TextOrder> kept)
{
    waitUntilPrepared();
    order_.reset();
    nearWordsIndex_.reset();
    orderFailed_ = false;
    forgetViews();
    orderFile_ = orderFile;
    nearWordsWait_ = true;
    if (kept)
        adoptOrder(std::move(kept));
}

void Searcher::orderInBackground()
{
    if (order_ || orderFailed_ || preparing_.valid())
        return;
    try {
        preparing_ = std::async(std::launch::async, [this]() -> Prepared {
            yieldToOtherThreads();
            std::unique_ptr<TextOrder> order;
            try {
                order = std::make_unique<TextOrder>(lexicon_);
            } catch (const std::exception&) {
                return {}; // too large to order here: the searches go on sorting
            }
            // Kept for the next start; when it cannot be, it is worked out again then.
            if (!orderFile_.isEmpty())
                ordercache::write(orderFile_, lexicon_, *order);
            return {std::move(order), nullptr};
        });
    } catch (const std::system_error&) {
        // No thread to be had: the searches go on sorting.
    }
}

void Searcher::orderNow()
{
    // The same work as for many questions, waited for.
    waitUntilPrepared();
    orderInBackground();
    waitUntilPrepared();
}

void Searcher::waitUntilPrepared()
{
    if (preparing_.valid())
        adopt(preparing_.get());
}

const TextOrder* Searcher::readyOrder()
{
    if (preparing_.valid() &&
        preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(preparing_.get());
    return order_.get();
}

void Searcher::adoptOrder(std::unique_ptr<TextOrder> order)
{
    if (order_)
        forgetViews();
    nearWordsIndex_.reset();
    order_ = std::move(order);
    marks_.resize(order_ ? order_->textCount() : 0);
    if (order_) {
        // Searches need not sort from now on.
        sorter_.release();
    }
}

void Searcher::forgetViews()
{
    viewsAlive_ = std::make_shared<int>();
}

const PrefixIndex& Searcher::indexOf(Column column)
{
    std::unique_ptr<PrefixIndex>& index = indexes_[static_cast<std::size_t>(column)];
    if (!index)
        index = std::make_unique<PrefixIndex>(lexicon_, column);
    return *index;
}

void Searcher::lookUpWords(Languages language, const QString& typed, ListModel& list)
{
    const Pause::Hold holdTheWorkInTheBackground(pause_);
    // Emptied before sorted mode goes on, so that the previous result is not put in order
    // only to be thrown away.
    list.clear();
    list.setSorted(true);
    const std::optional<std::string> t = toCodePage(typed);
    if (!t || t->empty())
        return;
    // Letter case never hides a word: the words are compared in small letters too.
    const std::string small = lexicon::codepage::smallLetters(*t);
    if (const TextOrder* order = readyOrder())
        lookUpInOrder(*order, language, small, list);
    else
        lookUpBySorting(language, small, list);
}

void Searcher::lookUpInOrder(const TextOrder& order, Languages language, std::string_view typed,
                             ListModel& list)
{
    // The passes by language, marking the ranks of the words they find: each word is one
    // mark however often it is found, as adding them to a sorted list and ontdubbelen leave
    // it.
    FoundWords found(&order, marks_, Collation::Reading::Forward, sorter_);
    const auto pass = [&](Column column, std::string_view prefix) {
        indexOf(column).forEachBeginningWith(prefix, [&](int i) { found.add(column, i, {}); });
    };
    if (language.dutch) {
        pass(Column::DictionaryDutch, typed);
        pass(Column::PlacesDutch, typed);
    }
    if (language.dialect)
        pass(Column::DictionaryDialect, typed);
    found.takeRanks(ranks_);

    // The dialect places, each time found, merged in by rank, a place after a word equal to
    // it: what adding them after ontdubbelen leaves, without comparing a text.
    const auto words = static_cast<std::ptrdiff_t>(ranks_.size());
    indexOf(Column::PlacesDialect).forEachBeginningWith(typed, [&](int i) {
        ranks_.push_back(order.rank(Column::PlacesDialect, i));
    });
    std::sort(ranks_.begin() + words, ranks_.end());
    std::inplace_merge(ranks_.begin(), ranks_.begin() + words, ranks_.end());
    list.addAllInOrder(order, Collation::Reading::Forward, ranks_, viewsAlive_);
}

void Searcher::lookUpBySorting(Languages language, std::string_view typed, ListModel& list)
{
    FoundWords found(nullptr, marks_, Collation::Reading::Forward, sorter_);
    const auto pass = [&](Column column, std::string_view prefix) {
        const PrefixIndex& index = indexOf(column);
        index.forEachBeginningWith(prefix, [&](int i) { found.add(column, i, index.text(i)); });
    };
    if (language.dutch) {
        pass(Column::DictionaryDutch, typed);
        pass(Column::PlacesDutch, typed);
    }
    if (language.dialect)
        pass(Column::DictionaryDialect, typed);

    // The words and the dialect places (each time found) sorted together; of identical
    // texts a word is kept once, a place each time.
    const std::size_t words = sorter_.count();
    const PrefixIndex& places = indexOf(Column::PlacesDialect);
    places.forEachBeginningWith(typed, [&](int i) { sorter_.add(places.text(i)); });
    sorter_.sort();
    const auto forEachKept = [&](auto&& keep) {
        bool wordKept = false;
        sorter_.forEachInOrder([&](std::string_view text, std::uint32_t index, bool repeats) {
            const bool word = index < words;
            if (!repeats)
                wordKept = false;
            if (!word || !wordKept)
                keep(text);
            wordKept = wordKept || word;
        });
    };
    list.addAllInOrder(forEachKept, viewsAlive_);
}

std::vector<NearWord> Searcher::suggest(Languages language, const QString& typed, std::size_t most)
{
    // A character the code page lacks can stand in no word: it counts as a character that
    // none holds (a control character), so that a word beside it is still near.
    const std::string t = lexicon::codepage::narrow(typed, '\x7F');
    if (t.empty())
        return {};
    // While the order of all words is being worked out (a first start with a new word
    // list, well under a second), the window has no near words: it does not wait.
    if (!nearWordsWait_ && preparing_.valid() &&
        preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return {};
    // Without prepare() (tolvenaar-cli), the order is worked out here.
    orderNow();
    if (!order_)
        return {}; // too large to order here: no near words
    try {
        if (!nearWordsIndex_)
            nearWordsIndex_ = std::make_unique<NearWordsIndex>(*order_);
    } catch (const std::exception&) {
        return {};
    }
    return nearWords(*order_, *nearWordsIndex_, language, lexicon::codepage::smallLetters(t), most);
}

void Searcher::findRhymes(Languages language, RhymeKind kind, const QString& typed, ListModel& list)
{
    const Pause::Hold holdTheWorkInTheBackground(pause_);
    // What adding the words, ontdubbelen and the rhyme order leave: each word once, in the
    // order of its spelling read backwards, sorted mode off.
    list.clear();
    list.setSorted(false);
    const std::optional<std::string> t = toCodePage(typed);
    if (!t || t->empty())
        return;
    const std::size_t extra = kind == RhymeKind::Exact ? 0 : 2;

    const TextOrder* order = readyOrder();
    if (order && extra == 0 && Collation::knowsEveryLetterOf(*t) &&
        exactRhymesInOrder(*order, language, *t, keptWords_)) {
        list.addAllInOrder(keptWords_, viewsAlive_);
        return;
    }
    FoundWords found(order, marks_, Collation::Reading::Backward, sorter_);
    if (language.dialect) {
        const int group = groupHolding(*t);
        if (group != 0 && extra != 0)
            findGroupRhymes(group, found);
        else
            findEndRhymes(Column::DictionaryDialect, *t, extra, found);
    }
    if (language.dutch) {
        findEndRhymes(Column::DictionaryDutch, *t, extra, found);
        findEndRhymes(Column::PlacesDutch, *t, extra, found);
    }
    addInOrder(found, Collation::Reading::Backward, list);
}

void Searcher::addInOrder(FoundWords& found, Collation::Reading reading, ListModel& list)
{
    if (const TextOrder* order = found.order()) {
        found.takeRanks(ranks_);
        list.addAllInOrder(*order, reading, ranks_, viewsAlive_);
        return;
    }
    // Identical texts stand together once sorted: each is kept once.
    TextSorter& sorter = found.sorter();
    sorter.sort();
    const auto forEachDistinct = [&](auto&& keep) {
        sorter.forEachInOrder([&](std::string_view text, std::uint32_t, bool repeats) {
            if (!repeats)
                keep(text);
        });
    };
    list.addAllInOrder(forEachDistinct, viewsAlive_);
}

bool Searcher::exactRhymesInOrder(const TextOrder& order, Languages language,
                                  std::string_view ending,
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
                                order.rhymeRankIn(rank, Column::PlacesDutch)));
        if (inLanguage && endMatches(word, ending, 0) && !vowelRuleRejects(word, ending, 0))
            words.push_back(word);
    }
    return true;
}

void Searcher::findGroupRhymes(int group, FoundWords& found) const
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
    const int count = lexicon_.table(column).count();
    for (int i = 1; i <= count; ++i) {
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
                             FoundWords& found) const
{
    // The passes for m = extra down to 0 extra characters in one reading of the table (the
    // words they find are put in order afterwards).
    const int count = lexicon_.table(column).count();
    for (int i = 1; i <= count; ++i) {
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
