#pragma once

#include <string_view>

// What a remark of the dictionary says: the word list's makers write after a Dutch word its
// meaning (": zitbank") and a word to see as well (" z. ook: woning", " ook: kar"); the
// loading cuts them off the word and keeps them with the entry (WordTable::remark()).
namespace lexicon {

struct Remark
{
    // The meaning, without its marker and the blanks around it; empty for none.
    std::string_view meaning;
    // The word referred to, likewise; empty for none.
    std::string_view seeAlso;
    // A marker stood there with nothing after it.
    bool emptyMeaning = false;
    bool emptySeeAlso = false;
};

// The parts of a remark as the loading keeps it.
Remark readRemark(std::string_view remark);

} // namespace lexicon
