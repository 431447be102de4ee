#pragma once

#include "charactermodel.h"
#include "collation.h"
#include "hugepages.h"
#include "pause.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// Puts code-page texts in the order of a Collation, read as the order wants them. Texts the
// character model covers (charactermodel.h) are ordered without ICU: their first twenty
// primary classes are packed into two integers, radix sorted by the first, the texts that
// agree in it settled by the second and, rarely, by the classes after; texts that agree to
// their end by accents, case and code units. The few others go through ICU and are put in
// their places by binary search. Identical texts end up together, and are known as such.
// The sorter keeps its working memory from one sort to the next, so that sorting many
// texts again and again does not take fresh memory each time.
class TextSorter
{
public:
    // A sorter working in the background may be held by `pause` (pause.h).
    explicit TextSorter(const Collation& collation, const Pause* pause = nullptr)
        : collation_(collation), pause_(pause)
    {}

    // Starts anew with no texts, to be read as `reading` says.
    void start(Collation::Reading reading);
    // Adds a text, which must stay where it is until the sort's results are read. Its
    // classes are taken at once, while the text is at hand.
    void add(std::string_view text);
    // The number of texts added.
    std::size_t count() const { return nextClasses_.size(); }

    // Puts the texts added in order.
    void sort();
    // After sort(): calls visit(text, index, repeats) for each text in order, with its
    // index (0 for the first added) and whether it is the same text as the one before.
    template <typename Visit>
    void forEachInOrder(Visit&& visit) const;

    // All at once: the indexes of `texts` in the order of the texts.
    std::vector<std::uint32_t> sortedPositions(const std::vector<std::string_view>& texts,
                                               Collation::Reading reading);

    // Gives back the working memory.
    void release();
    // Bytes kept, for measuring.
    std::size_t memoryUsage() const;

    // A text being sorted: the key of its classes at the place being sorted, the text, and
    // where it stands among the texts added.
    struct KeyedText
    {
        std::uint64_t key;
        const char* data;
        std::uint32_t index;
        std::uint32_t size : 31;
        std::uint32_t repeats : 1; // the same text as the one before it, once sorted

        std::string_view text() const { return {data, size}; }
    };
    // The working arrays, one entry a text: large, and filled afresh by the first sorts.
    using KeyedTexts = std::vector<KeyedText, HugePageAllocator<KeyedText>>;
    using Classes = std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>>;

private:
    // The first twenty primary classes of a text as two keys laid out as classesKey()
    // lays them out (classes 1 to 10, 11 to 20), read in one pass; false when the model
    // does not cover every character of the text.
    template <typename Characters>
    static bool classesOf(Characters text, std::uint64_t& first, std::uint64_t& second)
    {
        const CharacterModel& model = characterModel();
        const std::size_t size = text.size();
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint64_t c = model.primary[text[i]];
            if (c == 0)
                return false;
            if (i < 10)
                first |= c << (54 - 6 * i);
            else if (i < 20)
                second |= c << (54 - 6 * (i - 10));
        }
        return true;
    }

    template <typename MakeCharacters>
    void sortAs(MakeCharacters characters);

    const Collation& collation_;
    const Pause* pause_;
    Collation::Reading reading_ = Collation::Reading::Forward;
    KeyedTexts covered_;  // the texts the model covers
    KeyedTexts others_;   // the others, left to ICU
    Classes nextClasses_; // by index: classes 11 to 20 of each text
    KeyedTexts buffer_;
    // Where each of the others (in their order) goes: before this many of the covered.
    std::vector<std::size_t> othersAt_;
};

template <typename Visit>
void TextSorter::forEachInOrder(Visit&& visit) const
{
    std::size_t covered = 0;
    const auto upTo = [&](std::size_t end) {
        for (; covered < end; ++covered) {
            const KeyedText& k = covered_[covered];
            visit(k.text(), k.index, k.repeats != 0);
        }
    };
    for (std::size_t o = 0; o < others_.size(); ++o) {
        upTo(othersAt_[o]);
        visit(others_[o].text(), others_[o].index, others_[o].repeats != 0);
    }
    upTo(covered_.size());
}

} // namespace search
