#pragma once

#include "lexicon/tables.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace cli {

// Whether a word is a place name, on either side of the place names: for the words of the
// JSON answers, many a question. The place names are gathered at the first word asked
// about into a hash table of their positions (a few tens of milliseconds at full size), then each
// word is one look in it; the lexicon must stay loaded as long as this lives.
class PlaceNames
{
public:
    explicit PlaceNames(const lexicon::Lexicon& lexicon) : lexicon_(lexicon) {}

    bool contains(const QString& word);

private:
    void gather();
    // The text a slot refers to: a position in the place names, shifted left by one, and
    // whether it is the dialect side; 0 is an empty slot.
    std::string_view textOf(std::uint32_t slot) const;
    // The slot where `text` is, or the empty one where it would go.
    std::size_t find(std::string_view text) const;

    const lexicon::Lexicon& lexicon_;
    std::vector<std::uint32_t> slots_; // open addressing, a power of two, at most half full
    bool gathered_ = false;
};

} // namespace cli
