#include "searcher.h"

#include "lexicon/codepage.h"

#include <cassert>

namespace search {

Searcher::Searcher(const lexicon::Lexicon& lexicon) : lexicon_(lexicon), order_(lexicon) {}

Searcher::~Searcher() = default;

void Searcher::reset()
{
    // The work in the background reads the lexicon: it ends before the lexicon changes.
    sounds_.forget();
    order_.forget();
    for (auto& index : indexes_)
        index.reset();
    forgetViews();
}

void Searcher::prepare(const QString& orderFile)
{
    forgetViews();
    sounds_.forget();
    answering_ = false;
    // The indexes of the word lookup are made while the kept order is read.
    order_.prepare(orderFile, [this] {
        for (const Column column : lexicon::kColumns)
            indexOf(column);
    });
}

void Searcher::waitUntilPrepared()
{
    order_.wait();
}

void Searcher::useKeptOrder(const QString& orderFile, std::unique_ptr<TextOrder> kept)
{
    forgetViews();
    sounds_.forget();
    answering_ = true;
    order_.useKept(orderFile, std::move(kept));
}

void Searcher::orderInBackground()
{
    order_.workInBackground();
}

std::size_t Searcher::memoryUsage() const
{
    std::size_t bytes = order_.memoryUsage() + marks_.memoryUsage() + sorter_->memoryUsage() +
                        secondSorter_.memoryUsage() +
                        keptWords_.capacity() * sizeof(std::string_view) +
                        ranks_.capacity() * sizeof(std::uint32_t);
    for (const auto& index : indexes_)
        bytes += index ? index->memoryUsage() : 0;
    if (const std::shared_ptr<const SoundIndex> sounds = sounds_.index())
        bytes += sounds->memoryUsage();
    return bytes;
}

const TextOrder* Searcher::readyOrder()
{
    const TextOrder* order = order_.ready();
    if (order_.generation() != orderSeen_) {
        orderSeen_ = order_.generation();
        // Entries that hold ranks of an order no longer there may not be read (those that
        // point into the tables, put there before the first order, may).
        if (hadOrder_)
            forgetViews();
        hadOrder_ = order != nullptr;
        marks_.resize(order ? order->textCount() : 0);
        if (order) { // searches need not sort from now on
            sorter_->release();
            secondSorter_.release();
        }
    }
    return order;
}

void Searcher::forgetViews()
{
    viewsAlive_ = std::make_shared<int>();
    syllablesIndex_.reset();
    syllablesOrder_ = nullptr;
}

const PrefixIndex& Searcher::indexOf(Column column)
{
    std::unique_ptr<PrefixIndex>& index = indexes_[static_cast<std::size_t>(column)];
    if (!index)
        index = std::make_unique<PrefixIndex>(lexicon_, column);
    return *index;
}

std::vector<NearWord> Searcher::nearWords(Languages language, const QString& typed,
                                          std::size_t most)
{
    // A character the code page lacks can stand in no word: it counts as a character that
    // none holds (a control character), so that a word beside it is still near.
    const std::string t = lexicon::codepage::narrow(typed, '\x7F');
    if (t.empty())
        return {};
    const OrderOfAllWords::ForNearWords made = order_.forNearWords();
    if (!made.order)
        return {};
    return search::nearWords(*made.order, *made.index, language,
                             lexicon::codepage::lowerCapitals(t), most);
}

void Searcher::addInOrder(FoundWords& found, Collation::Reading reading, ListModel& list)
{
    if (const TextOrder* order = found.order()) {
        found.takeRanks(ranks_);
        list.addAllInOrder(*order, reading, ranks_, viewsAlive_);
        return;
    }
    // Identical texts stand together once sorted: each is kept once. Only the top of a long
    // list is put in order before the list shows it; its rest follows, sorted by this
    // sorter, which goes with it.
    TextSorter& sorter = found.sorter();
    assert(&sorter == sorter_.get());
    const std::size_t different = sorter.sortFirst(kFirstInOrder);
    keptWords_.clear();
    sorter.forEachInOrder([&](std::string_view text, std::uint32_t, bool repeats) {
        if (!repeats)
            keptWords_.push_back(text);
    });
    if (keptWords_.size() == different) {
        list.addAllInOrder(keptWords_, viewsAlive_);
        return;
    }
    std::shared_ptr<TextSorter> rest = std::move(sorter_);
    sorter_ = std::make_unique<TextSorter>(collation_);
    list.addAllInOrderLater(
        keptWords_, different,
        [rest, shown = keptWords_.size(), pause = &order_.pause()](const auto& add) {
            const Pause::Hold holdTheWorkInTheBackground(*pause);
            rest->sortRest();
            std::size_t seen = 0;
            rest->forEachInOrder([&](std::string_view text, std::uint32_t, bool repeats) {
                if (!repeats && seen++ >= shown)
                    add(text);
            });
            rest->release();
        },
        viewsAlive_);
}

} // namespace search
