#pragma once

#include "lexicon/tables.h"
#include "nearwordsindex.h"
#include "pause.h"
#include "textorder.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

namespace search {

// The order of all words of a lexicon (TextOrder) through its life, and what the near words
// need of it (NearWordsIndex): read from the files an earlier start kept (ordercache.h,
// nearwordscache.h), or worked out on a thread of its own at a lower priority and kept for
// the next start. The
// searches ask for it when they run and go without it (sorting what they find) until it
// is ready.
class OrderOfAllWords
{
public:
    explicit OrderOfAllWords(const lexicon::Lexicon& lexicon) : lexicon_(lexicon) {}
    // Waits for the work in the background, which reads the lexicon.
    ~OrderOfAllWords();

    // Forgets the order, once the work in the background has ended: for when the lexicon
    // is loaded anew.
    void forget();

    // For a window: the order kept in `file` for these texts, read while `meanwhile` runs,
    // or else worked out in the background (held while a search holds pause()) and kept in
    // `file`, unless that is empty; the near words' index likewise, beside it. Near words
    // are none until both are ready.
    void prepare(const QString& file, const std::function<void()>& meanwhile);
    // For a program that answers questions and ends: `kept` (the order an earlier start
    // kept), or nothing until near words or workInBackground() ask for it; an order worked
    // out is kept in `file`. Near words wait for it, and read the index kept beside it at
    // the first question (or make it and keep it there).
    void useKept(const QString& file, std::unique_ptr<TextOrder> kept);
    // Works the order out in the background, unless it is there or being worked out, and
    // keeps it in the file given. Not held by pause(): questions leave no pause for it.
    // Nothing is started when no thread can be had.
    void workInBackground();
    // Waits until the work in the background is done, and has its order from then on.
    void wait();

    // The order once it is there; nothing before.
    const TextOrder* ready();
    // Counts the orders had: changes whenever ready() may give another order than before
    // (a new one, or none after forget()).
    std::uint64_t generation() const { return generation_; }

    // The order with what near words need of it, made here if need be (see prepare() and
    // useKept() for when they wait); both null when there are none to be had.
    struct ForNearWords
    {
        const TextOrder* order = nullptr;
        const NearWordsIndex* index = nullptr;
    };
    ForNearWords forNearWords();

    // Held by a search while it runs, so that the work in the background waits.
    Pause& pause() { return pause_; }

    std::size_t memoryUsage() const;

private:
    struct Made
    {
        std::unique_ptr<TextOrder> order;
        std::unique_ptr<NearWordsIndex> nearWords;
    };
    void adopt(Made made);
    void adoptOrder(std::unique_ptr<TextOrder> order);
    // The near words' index of `order`: the one kept beside the order's `file` when it fits
    // (keptNearWordsIndex), or else made and kept there (newNearWordsIndex); null when memory
    // runs short.
    static std::unique_ptr<NearWordsIndex>
    nearWordsIndexOf(const lexicon::Lexicon& lexicon, const TextOrder& order, const QString& file);
    static std::unique_ptr<NearWordsIndex> keptNearWordsIndex(const lexicon::Lexicon& lexicon,
                                                              const TextOrder& order,
                                                              const QString& file);
    static std::unique_ptr<NearWordsIndex>
    newNearWordsIndex(const lexicon::Lexicon& lexicon, const TextOrder& order, const QString& file);

    const lexicon::Lexicon& lexicon_;
    std::future<Made> working_;
    std::unique_ptr<TextOrder> order_;
    std::unique_ptr<NearWordsIndex> nearWordsIndex_; // made for order_ at the first need
    bool failed_ = false;        // the words could not be ordered: no near words
    QString file_;               // where an order worked out is kept
    bool nearWordsWait_ = false; // near words wait for the work in the background (else none)
    std::uint64_t generation_ = 0;
    Pause pause_;
};

} // namespace search
