#pragma once

#include "lexicon/tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The place names of a lexicon in a hash table of their positions, so that whether a text
// is a place's name (and on which side) is one look, for many texts in a row: gathered at
// the first text asked about (a few tens of milliseconds at full size). The lexicon must
// stay loaded as long as this lives.
class PlaceNames
{
public:
    explicit PlaceNames(const lexicon::Lexicon& lexicon) : lexicon_(lexicon) {}

    // Whether `text` (in the code page) is a place's Dutch name, its dialect name.
    struct Sides
    {
        bool dutch = false;
        bool dialect = false;
    };
    Sides sidesOf(std::string_view text);

    // Whether the table has been gathered already.
    bool gathered() const { return gathered_; }

private:
    void gather();
    // The text a slot refers to: a position in the place names, shifted left by one, and
    // whether it is the dialect side; 0 is an empty slot.
    std::string_view textOf(std::uint32_t slot) const;
    // The slot where `text` is, or the empty one where it would go.
    std::size_t find(std::string_view text) const;

    const lexicon::Lexicon& lexicon_;
    std::vector<std::uint32_t> slots_; // open addressing, a power of two, at most half full
    std::vector<std::uint8_t> sides_;  // by slot: 1 a Dutch name, 2 a dialect name, or both
    bool gathered_ = false;
};

} // namespace search
