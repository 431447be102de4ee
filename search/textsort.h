#pragma once

#include "charactermodel.h"
#include "collation.h"
#include "hugepages.h"
#include "pause.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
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

    // Starts anew with no texts, to be read as `reading` says, with room for `atMost` of
    // them made at once (the memory is only taken as the texts fill it): the working arrays
    // then need not grow, copying what they hold, as the texts come.
    void start(Collation::Reading reading, std::size_t atMost = 0);
    // Adds a text, which must stay where it is until the sort's results are read. Its
    // classes are taken at once, while the text is at hand.
    void add(std::string_view text);
    // The number of texts added.
    std::size_t count() const { return added_; }
    // Adds the texts added to `other`, which starts anew, as if added here after those
    // added so far (they are sorted by the same reading).
    void append(TextSorter& other);

    // Puts the texts added in order.
    void sort();
    // Puts in order the first texts only, at least `rows` different ones where there are so
    // many, and returns the number of different texts among all of them: what a list needs
    // to show its top at once. sortRest() puts the others in order.
    std::size_t sortFirst(std::size_t rows);
    void sortRest();
    // After sort(), or sortFirst() for the texts in order so far: calls visit(text, index,
    // repeats) for each text in order, with its index (0 for the first added) and whether it
    // is the same text as the one before.
    template <typename Visit>
    void forEachInOrder(Visit&& visit) const;

    // All at once: the indexes of `texts` in the order of the texts.
    std::vector<std::uint32_t> sortedPositions(const std::vector<std::string_view>& texts,
                                               Collation::Reading reading);

    // The numbers of texts at which the sort changes its way. Tests make them small, so that
    // a few texts take every way.
    struct Sizes
    {
        // At most this many texts are sorted from the lowest digit of their keys, where
        // they stay in the processor's cache; more are first grouped by the highest one.
        std::ptrdiff_t inCache = 32'768;
        // From this many texts on, a sort in the foreground takes two threads.
        std::ptrdiff_t enoughForTwo = 50'000;
    };
    void setSizes(const Sizes& sizes) { sizes_ = sizes; }

    // Gives back the working memory.
    void release();
    // Bytes kept, for measuring.
    std::size_t memoryUsage() const;

    // Texts that the first passes leave together, at positions among the texts the model
    // covers: their keys agree in every bit from `bits` on.
    struct Part
    {
        std::size_t begin;
        std::size_t end;
        int bits;
    };

    // A text being sorted: the key of its classes at the place being sorted, that of its
    // classes 11 to 20, the text, and where it stands among the texts added.
    struct KeyedText
    {
        std::uint64_t key;
        std::uint64_t next;
        const char* data;
        std::uint32_t index;
        std::uint32_t size : 31;
        std::uint32_t repeats : 1; // the same text as the one before it, once sorted

        std::string_view text() const { return {data, size}; }
    };
    // Leaves the entries that a working array grows by as they are, to be written before
    // they are read, rather than fill them with zeros first.
    template <typename T>
    struct UnfilledAllocator : HugePageAllocator<T>
    {
        template <typename U>
        struct rebind
        {
            using other = UnfilledAllocator<U>;
        };
        UnfilledAllocator() = default;
        template <typename U>
        UnfilledAllocator(const UnfilledAllocator<U>&) noexcept
        {}
        template <typename U>
        void construct(U* at) noexcept
        {
            ::new (static_cast<void*>(at)) U;
        }
        template <typename U, typename... Args>
        void construct(U* at, Args&&... args)
        {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };
    // The working arrays, one entry a text: large, and filled afresh by the first sorts.
    using KeyedTexts = std::vector<KeyedText, UnfilledAllocator<KeyedText>>;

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

    // Calls work(texts) with the texts as the reading wants them (Texts in the source).
    template <typename Work>
    void withTexts(Work&& work);
    // Groups the texts the model covers into parts_ that fit the cache; counts the texts
    // that are the same as another (sameTexts_) if asked.
    void group(bool countSame);
    // Sorts and settles parts_ from `first` on, on two threads where there are many texts.
    void finishParts(std::size_t first);
    // The others, through ICU: sorted and settled, and placed among the covered texts in
    // order so far.
    void sortOthers();
    void placeOthers();
    // The texts of a part that are the same as another of it, not yet sorted; `slots` is
    // room for counting.
    std::size_t sameTextsOf(const Part& part, std::vector<std::uint32_t>& slots) const;
    // The part from which parts_ from `first` on are split between two threads, and whether
    // they are enough for two.
    std::size_t middlePart(std::size_t first) const;
    bool enoughForTwo(std::size_t first) const;

    const Collation& collation_;
    const Pause* pause_;
    Collation::Reading reading_ = Collation::Reading::Forward;
    KeyedTexts covered_; // the texts the model covers
    KeyedTexts others_;  // the others, left to ICU
    KeyedTexts buffer_;
    Sizes sizes_;
    std::uint32_t added_ = 0;
    // The bits set in the key of some covered text, and in the key of every one: the bits
    // in which they differ are those the sort looks at.
    std::uint64_t someKeys_ = 0;
    std::uint64_t everyKey_ = ~std::uint64_t{0};
    // Where each of the others (in their order) goes: before this many of the covered;
    // placed as far as the covered texts are in order.
    std::vector<std::size_t> othersAt_;
    // The groups of the covered texts, those before `nextPart_` sorted and settled; the
    // covered texts before `ordered_` are in their final order.
    std::vector<Part> parts_;
    std::size_t nextPart_ = 0;
    std::size_t sameTexts_ = 0;
    std::size_t ordered_ = 0;
    // Room for counting different texts, a slot a text of a part, for each of two threads.
    std::array<std::vector<std::uint32_t>, 2> slots_;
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
    for (std::size_t o = 0; o < othersAt_.size(); ++o) {
        upTo(othersAt_[o]);
        visit(others_[o].text(), others_[o].index, others_[o].repeats != 0);
    }
    upTo(ordered_);
}

} // namespace search
