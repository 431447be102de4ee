// The word lookup: the words that begin with a typed text, in the order of the word lists.

#include "lexicon/codepage.h"
#include "searcher.h"
#include "textmatch.h"

#include <algorithm>

namespace search {

using lexicon::Column;

void Searcher::lookUp(Languages language, const QString& typed, ListModel& list)
{
    const Pause::Hold holdTheWorkInTheBackground(order_.pause());
    // Emptied before sorted mode goes on, so that the previous result is not put in order
    // only to be thrown away.
    list.clear();
    list.setSorted(true);
    const std::optional<std::string> t = toCodePage(typed);
    if (!t || t->empty())
        return;
    // Letter case never hides a word: the words are compared in small letters too.
    const std::string small = lexicon::codepage::lowerCapitals(*t);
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
    FoundWords found(&order, marks_, Collation::Reading::Forward, *sorter_);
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
    // Each entry of the sides searched, and of the dialect places, is found once at most.
    const auto entries = [&](Column column) {
        return static_cast<std::size_t>(lexicon_.table(column).count());
    };
    const std::size_t atMost =
        (language.dutch ? entries(Column::DictionaryDutch) + entries(Column::PlacesDutch) : 0) +
        (language.dialect ? entries(Column::DictionaryDialect) : 0) +
        entries(Column::PlacesDialect);
    FoundWords found(nullptr, marks_, Collation::Reading::Forward, *sorter_, atMost);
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
    const std::size_t words = sorter_->count();
    const PrefixIndex& places = indexOf(Column::PlacesDialect);
    places.forEachBeginningWith(typed, [&](int i) { sorter_->add(places.text(i)); });
    sorter_->sort();
    const auto forEachKept = [&](auto&& keep) {
        bool wordKept = false;
        sorter_->forEachInOrder([&](std::string_view text, std::uint32_t index, bool repeats) {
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

} // namespace search
