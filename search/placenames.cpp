/*
 * Gathers the place names into an open-addressing hash table at the first question; filling and
 * asking both go through find(), so a text leads to the same slot in either.
 */
#include "placenames.h"

#include <bit>
#include <functional>

namespace search {

PlaceNames::Sides PlaceNames::sidesOf(std::string_view text)
{
    if (!gathered_)
        gather();
    if (slots_.empty())
        return {};
    // A text that is no place's name ends at an empty slot, whose sides are 0: false for both.
    const std::uint8_t sides = sides_[find(text)];
    return {(sides & 1) != 0, (sides & 2) != 0};
}

void PlaceNames::gather()
{
    gathered_ = true;
    const auto count = static_cast<std::uint32_t>(lexicon_.lijst4.count());
    if (count == 0)
        return;
    // At least four slots for a place's two names: 1000 places give 4096 slots for at most 2000
    // texts, so find() always meets an empty slot and ends.
    slots_.assign(std::bit_ceil(4 * std::size_t{count}), 0);
    sides_.assign(slots_.size(), 0);
    for (std::uint32_t position = 1; position <= count; ++position) {
        for (const std::uint32_t side : {0U, 1U}) {
            const std::uint32_t slot = position << 1 | side;
            const std::size_t at = find(textOf(slot));
            // A text met again keeps its first slot and only adds its side.
            if (slots_[at] == 0)
                slots_[at] = slot;
            sides_[at] |= static_cast<std::uint8_t>(1U << side);
        }
    }
}

std::string_view PlaceNames::textOf(std::uint32_t slot) const
{
    return lexicon_.text((slot & 1) != 0 ? lexicon::Column::PlacesDialect
                                         : lexicon::Column::PlacesDutch,
                         static_cast<int>(slot >> 1));
}

std::size_t PlaceNames::find(std::string_view text) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::hash<std::string_view> hash;
    for (std::size_t i = hash(text) & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0 || textOf(slots_[i]) == text)
            return i;
    }
}

} // namespace search
