#include "orderofallwords.h"

#include "nearwordscache.h"
#include "ordercache.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <chrono>
#include <system_error>

namespace search {
namespace {

// Lowers the priority of the calling thread (and of the threads it starts).
void yieldToOtherThreads()
{
#ifdef __linux__
    // On Linux the nice value belongs to each thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

template <typename T>
bool isReady(const std::future<T>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

OrderOfAllWords::~OrderOfAllWords()
{
    if (working_.valid())
        working_.wait();
}

void OrderOfAllWords::forget()
{
    wait();
    order_.reset();
    nearWordsIndex_.reset();
    failed_ = false;
    ++generation_;
}

void OrderOfAllWords::prepare(const QString& file, const std::function<void()>& meanwhile)
{
    forget();
    file_ = file;
    nearWordsWait_ = false;
    // The order as an earlier start kept it, with the near words' index kept beside it, read
    // beside `meanwhile` (the indexes of the word lookup, tens of milliseconds each at full
    // size), so that no lookup waits and near words are there from the first search.
    auto kept = std::async(file.isEmpty() ? std::launch::deferred : std::launch::async, [&] {
        Made made{ordercache::read(file, lexicon_), nullptr};
        if (made.order)
            made.nearWords = keptNearWordsIndex(lexicon_, *made.order, file);
        return made;
    });
    meanwhile();
    if (Made made = kept.get(); made.order) {
        const bool indexKept = made.nearWords != nullptr;
        adopt(std::move(made));
        if (indexKept)
            return;
        // What the search for near words needs of it, in the background, and kept.
        working_ =
            std::async(std::launch::async, [&lexicon = lexicon_, order = order_.get(), file] {
                yieldToOtherThreads();
                return Made{nullptr, newNearWordsIndex(lexicon, *order, file)};
            });
        return;
    }
    // None kept: worked out in the background, below the priority of the window's thread,
    // and held while a search runs, so that a search made meanwhile has the processor and
    // the memory to itself and sorts what it finds.
    working_ = std::async(std::launch::async, [this, file]() -> Made {
        yieldToOtherThreads();
        std::unique_ptr<TextOrder> order;
        try {
            order = std::make_unique<TextOrder>(lexicon_, &pause_);
        } catch (const std::exception&) {
            return {}; // too large to order here: the searches go on sorting
        }
        // Kept for the next start; when it cannot be, it is worked out again then.
        if (!file.isEmpty())
            ordercache::write(file, lexicon_, *order);
        std::unique_ptr<NearWordsIndex> nearWords = nearWordsIndexOf(lexicon_, *order, file);
        return {std::move(order), std::move(nearWords)};
    });
}

void OrderOfAllWords::useKept(const QString& file, std::unique_ptr<TextOrder> kept)
{
    forget();
    file_ = file;
    nearWordsWait_ = true;
    if (kept)
        adoptOrder(std::move(kept));
}

void OrderOfAllWords::workInBackground()
{
    if (order_ || failed_ || working_.valid())
        return;
    try {
        working_ = std::async(std::launch::async, [this]() -> Made {
            yieldToOtherThreads();
            std::unique_ptr<TextOrder> order;
            try {
                order = std::make_unique<TextOrder>(lexicon_);
            } catch (const std::exception&) {
                return {}; // too large to order here: the searches go on sorting
            }
            // Kept for the next start; when it cannot be, it is worked out again then.
            if (!file_.isEmpty())
                ordercache::write(file_, lexicon_, *order);
            return {std::move(order), nullptr};
        });
    } catch (const std::system_error&) {
        // No thread to be had: the searches go on sorting.
    }
}

void OrderOfAllWords::wait()
{
    if (working_.valid())
        adopt(working_.get());
}

const TextOrder* OrderOfAllWords::ready()
{
    if (working_.valid() && isReady(working_))
        adopt(working_.get());
    return order_.get();
}

OrderOfAllWords::ForNearWords OrderOfAllWords::forNearWords()
{
    // While the order is being worked out for a window (a first start with a new word
    // list, well under a second), there are none: the window does not wait.
    if (!nearWordsWait_ && working_.valid() && !isReady(working_))
        return {};
    // For a program that answers and ends, the same work as for many questions, waited for.
    wait();
    workInBackground();
    wait();
    if (!order_)
        return {}; // too large to order here
    if (!nearWordsIndex_)
        nearWordsIndex_ = nearWordsIndexOf(lexicon_, *order_, file_);
    if (!nearWordsIndex_)
        return {}; // too little memory
    return {order_.get(), nearWordsIndex_.get()};
}

std::size_t OrderOfAllWords::memoryUsage() const
{
    return (order_ ? order_->memoryUsage() : 0) +
           (nearWordsIndex_ ? nearWordsIndex_->memoryUsage() : 0);
}

std::unique_ptr<NearWordsIndex> OrderOfAllWords::keptNearWordsIndex(const lexicon::Lexicon& lexicon,
                                                                    const TextOrder& order,
                                                                    const QString& file)
{
    return nearwordscache::read(nearwordscache::fileBeside(file), lexicon, order);
}

std::unique_ptr<NearWordsIndex> OrderOfAllWords::newNearWordsIndex(const lexicon::Lexicon& lexicon,
                                                                   const TextOrder& order,
                                                                   const QString& file)
{
    std::unique_ptr<NearWordsIndex> index;
    try {
        index = std::make_unique<NearWordsIndex>(lexicon, order);
    } catch (const std::bad_alloc&) {
        return nullptr; // made again when near words are asked for
    }
    // Kept for the next start; when it cannot be, it is made again then.
    if (!file.isEmpty())
        nearwordscache::write(nearwordscache::fileBeside(file), lexicon, *index);
    return index;
}

std::unique_ptr<NearWordsIndex> OrderOfAllWords::nearWordsIndexOf(const lexicon::Lexicon& lexicon,
                                                                  const TextOrder& order,
                                                                  const QString& file)
{
    std::unique_ptr<NearWordsIndex> index = keptNearWordsIndex(lexicon, order, file);
    return index ? std::move(index) : newNearWordsIndex(lexicon, order, file);
}

void OrderOfAllWords::adopt(Made made)
{
    if (made.order)
        adoptOrder(std::move(made.order));
    else if (!order_)
        failed_ = true; // the work in the background could not order the words
    if (made.nearWords)
        nearWordsIndex_ = std::move(made.nearWords);
}

void OrderOfAllWords::adoptOrder(std::unique_ptr<TextOrder> order)
{
    nearWordsIndex_.reset();
    order_ = std::move(order);
    ++generation_;
}

} // namespace search
