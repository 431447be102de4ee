#include "textsort.h"

#include "charactermodel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <future>

namespace search {
namespace {

using KeyedText = TextSorter::KeyedText;
using Run = TextSorter::KeyedTexts::iterator;

// Sorts texts by key in two ways. Many texts are first grouped by the eight bits from the
// highest in which their keys differ (the most significant digit), and each group again,
// until a group is small enough to stay in the processor's cache: each pass over memory
// then moves the texts once, where sorting from the lowest digit would move all of them
// for every digit. A group that small is sorted by the rest of its bits from the lowest,
// eight at a time, passing over the digits in which all of it agree. The order of equal
// keys does not matter: the texts are settled by more than their keys afterwards.
class KeySort
{
public:
    // At most `inCache` texts are sorted from the lowest digit.
    KeySort(const Pause* pause, std::ptrdiff_t inCache) : pause_(pause), inCache_(inCache) {}

    // At most this many by comparing their keys.
    static constexpr std::ptrdiff_t kFew = 48;
    // A digit of the first, most significant, pass.
    static constexpr int kTopBits = 8;
    static constexpr std::size_t kTopDigits = std::size_t{1} << kTopBits;

    // The bits in which the keys of the texts differ.
    static std::uint64_t differingBits(Run begin, Run end)
    {
        std::uint64_t some = 0;
        std::uint64_t every = ~std::uint64_t{0};
        for (auto k = begin; k != end; ++k) {
            some |= k->key;
            every &= k->key;
        }
        return some ^ every;
    }
    // Copies texts whose keys differ only in `differing` to `scratch`, grouped by the eight
    // bits of their keys that begin with the highest of those (the digit from `shift` on),
    // the groups in the order of that digit. Returns where each group begins, and their
    // end last.
    std::vector<std::uint32_t> group(Run begin, Run end, Run scratch, std::uint64_t differing,
                                     int& shift) const
    {
        shift = std::max(0, static_cast<int>(std::bit_width(differing)) - kTopBits);
        std::vector<std::uint32_t> starts(kTopDigits + 1, 0);
        const auto n = static_cast<std::size_t>(end - begin);
        for (std::size_t i = 0; i < n; ++i) {
            pauseEvery4096(pause_, i);
            ++starts[digit(begin[i].key, shift) + 1];
        }
        for (std::size_t d = 1; d <= kTopDigits; ++d)
            starts[d] += starts[d - 1];
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            pauseEvery4096(pause_, i);
            scratch[next[digit(begin[i].key, shift)]++] = begin[i];
        }
        return starts;
    }
    // Texts that the passes from the highest digit leave together, at positions counted
    // from the first text sorted: their keys agree in every bit from `bits` on.
    struct Part
    {
        std::size_t begin;
        std::size_t end;
        int bits;
    };
    // Groups texts whose keys agree in every bit from `bits` on by the highest digit, and
    // each group again, until a group is small enough for the cache (or its keys agree);
    // appends those parts in their order. `first` is the first text sorted.
    void split(Run first, Run begin, Run end, Run scratch, int bits, std::vector<Part>& parts) const
    {
        const std::ptrdiff_t n = end - begin;
        const std::uint64_t differing = n > inCache_ ? differingBits(begin, end) & below(bits) : 0;
        if (differing == 0) {
            if (n > 1)
                parts.push_back({static_cast<std::size_t>(begin - first),
                                 static_cast<std::size_t>(end - first), bits});
            return;
        }
        int shift = 0;
        const std::vector<std::uint32_t> starts = group(begin, end, scratch, differing, shift);
        std::copy(scratch, scratch + n, begin);
        for (std::size_t d = 0; d < kTopDigits; ++d)
            split(first, begin + starts[d], begin + starts[d + 1], scratch + starts[d], shift,
                  parts);
    }
    // Sorts texts whose keys agree in every bit from `bits` on, from the lowest digit, using
    // `scratch` (as many).
    void sort(Run begin, Run end, Run scratch, int bits) const
    {
        const std::ptrdiff_t n = end - begin;
        if (n <= kFew) {
            std::sort(begin, end,
                      [](const KeyedText& a, const KeyedText& b) { return a.key < b.key; });
            return;
        }
        const std::uint64_t differing = differingBits(begin, end) & below(bits);
        // Equal digits keep their order from pass to pass.
        Run from = begin;
        Run to = scratch;
        for (int shift = 0; shift < static_cast<int>(std::bit_width(differing)); shift += 8) {
            if (((differing >> shift) & 0xFF) == 0)
                continue;
            std::array<std::uint32_t, 256> next{};
            for (auto k = from; k != from + n; ++k)
                ++next[(k->key >> shift) & 0xFF];
            std::uint32_t sum = 0;
            for (std::uint32_t& count : next)
                sum += std::exchange(count, sum);
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                pauseEvery4096(pause_, static_cast<std::size_t>(i));
                to[next[(from[i].key >> shift) & 0xFF]++] = from[i];
            }
            std::swap(from, to);
        }
        if (from != begin)
            std::copy(from, from + n, begin);
    }

private:
    static std::uint64_t below(int bits)
    {
        return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    }
    static std::size_t digit(std::uint64_t key, int shift)
    {
        return static_cast<std::size_t>(key >> shift) & (kTopDigits - 1);
    }

    const Pause* pause_;
    std::ptrdiff_t inCache_;
};

// The texts being sorted, read as the order wants them.
template <typename MakeCharacters>
struct Texts
{
    MakeCharacters characters;
    const Pause* pause;

    std::string_view operator[](const KeyedText& k) const { return k.text(); }
    auto read(const KeyedText& k) const { return characters(k.text()); }
    // Ten classes from position `from` on (a multiple of ten).
    std::uint64_t classesFrom(const KeyedText& k, std::size_t from) const
    {
        return from == 10 ? k.next : classesKey(read(k), from);
    }
    // Whether the run is one text found more than once; if so, all but its first are
    // marked as repeats.
    bool allIdentical(Run begin, Run end) const
    {
        const std::string_view first = begin->text();
        if (!std::all_of(begin, end, [&](const KeyedText& k) { return k.text() == first; }))
            return false;
        for (auto k = begin + 1; k != end; ++k)
            k->repeats = 1;
        return true;
    }
};

template <typename MakeCharacters>
void settleRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts);

// Settles each run of equal keys among texts sorted by the classes from position `from`.
template <typename MakeCharacters>
void settleRuns(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    std::size_t runs = 0;
    for (auto run = begin; run != end;) {
        pauseEvery4096(texts.pause, runs++);
        const auto runEnd =
            std::find_if(run, end, [&](const KeyedText& k) { return k.key != run->key; });
        if (runEnd - run > 1)
            settleRun(run, runEnd, from, texts);
        run = runEnd;
    }
}

// Orders a run of texts whose classes agree before position `from`: by the next ten
// classes, then each run that still agrees by the ones after.
template <typename MakeCharacters>
void sortRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    for (auto k = begin; k != end; ++k)
        k->key = texts.classesFrom(*k, from);
    std::sort(begin, end, [](const KeyedText& a, const KeyedText& b) { return a.key < b.key; });
    settleRuns(begin, end, from, texts);
}

// A run whose classes agree up to position `from` + 10.
template <typename MakeCharacters>
void settleRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    if ((begin->key & 0x3F) != 0) {
        // None ends within these ten classes: the ones after them decide. Past the classes
        // taken beforehand that means reading the texts: the same text found more than
        // once, the usual case, is seen first.
        if (from >= 10 && texts.allIdentical(begin, end))
            return;
        sortRun(begin, end, from + 10, texts);
        return;
    }
    // Their classes end here: they are the same text, or differ in accents, case or code
    // units only.
    if (texts.allIdentical(begin, end))
        return;
    std::sort(begin, end, [&](const KeyedText& a, const KeyedText& b) {
        return texts[a] != texts[b] && *compareModelled(texts.read(a), texts.read(b)) < 0;
    });
    for (auto k = begin + 1; k != end; ++k)
        k->repeats = k->text() == (k - 1)->text() ? 1 : 0;
}

// Sorts the texts by their first ten classes and settles every run of equal keys, part by
// part of those the highest digits leave, while a part is still in the cache. Many texts
// (a search in the foreground, whose work in the background is held) are done in two
// halves at once, split between parts.
template <typename MakeCharacters>
void sortAndSettle(TextSorter::KeyedTexts& items, TextSorter::KeyedTexts& buffer,
                   std::uint64_t differing, const Texts<MakeCharacters>& texts,
                   const TextSorter::Sizes& sizes)
{
    const KeySort keys(texts.pause, sizes.inCache);
    buffer.resize(items.size());
    const auto n = static_cast<std::ptrdiff_t>(items.size());
    if (n <= sizes.inCache || differing == 0) {
        keys.sort(items.begin(), items.end(), buffer.begin(), 64);
        settleRuns(items.begin(), items.end(), 0, texts);
        return;
    }
    // The first grouping leaves the groups in the buffer, which changes places with the
    // texts rather than be copied back.
    int shift = 0;
    const std::vector<std::uint32_t> starts =
        keys.group(items.begin(), items.end(), buffer.begin(), differing, shift);
    items.swap(buffer);
    std::vector<KeySort::Part> parts;
    const Run first = items.begin();
    for (std::size_t d = 0; d < KeySort::kTopDigits; ++d)
        keys.split(first, first + starts[d], first + starts[d + 1], buffer.begin() + starts[d],
                   shift, parts);
    const auto finish = [&](std::size_t firstPart, std::size_t endPart) {
        for (std::size_t p = firstPart; p < endPart; ++p) {
            const KeySort::Part& part = parts[p];
            keys.sort(first + part.begin, first + part.end, buffer.begin() + part.begin, part.bits);
            settleRuns(first + part.begin, first + part.end, 0, texts);
        }
    };
    if (texts.pause || n < sizes.enoughForTwo) {
        finish(0, parts.size());
        return;
    }
    std::size_t middle = 0;
    while (middle < parts.size() && parts[middle].begin < items.size() / 2)
        ++middle;
    auto firstHalf = std::async(std::launch::async, [&] { finish(0, middle); });
    finish(middle, parts.size());
    firstHalf.get();
}

} // namespace

void TextSorter::start(Collation::Reading reading, std::size_t atMost)
{
    reading_ = reading;
    covered_.clear();
    covered_.reserve(atMost);
    others_.clear();
    added_ = 0;
    someKeys_ = 0;
    everyKey_ = ~std::uint64_t{0};
}

void TextSorter::add(std::string_view text)
{
    const std::uint32_t index = added_++;
    std::uint64_t key = 0;
    std::uint64_t next = 0;
    const bool modelled = reading_ == Collation::Reading::Forward
                              ? classesOf(ForwardCharacters{text}, key, next)
                              : classesOf(BackwardCharacters{text}, key, next);
    if (modelled) {
        someKeys_ |= key;
        everyKey_ &= key;
    }
    (modelled ? covered_ : others_)
        .push_back({key, next, text.data(), index, static_cast<std::uint32_t>(text.size()), 0});
}

void TextSorter::sort()
{
    if (reading_ == Collation::Reading::Forward)
        sortAs([](std::string_view t) { return ForwardCharacters{t}; });
    else
        sortAs([](std::string_view t) { return BackwardCharacters{t}; });
}

template <typename MakeCharacters>
void TextSorter::sortAs(MakeCharacters characters)
{
    const Texts<MakeCharacters> texts{characters, pause_};
    sortAndSettle(covered_, buffer_, someKeys_ ^ everyKey_, texts, sizes_);

    // The few others through ICU, each put in its place among the rest. No text of the
    // rest can be the same as one of them (it holds a character the model does not cover).
    othersAt_.clear();
    if (others_.empty())
        return;
    const auto less = [&](const KeyedText& a, const KeyedText& b) {
        return collation_.compare(a.text(), b.text(), reading_) < 0;
    };
    std::stable_sort(others_.begin(), others_.end(), less);
    for (auto k = others_.begin() + 1; k < others_.end(); ++k)
        k->repeats = k->text() == (k - 1)->text() ? 1 : 0;
    auto from = covered_.begin();
    for (const KeyedText& other : others_) {
        from = std::upper_bound(from, covered_.end(), other, less);
        othersAt_.push_back(static_cast<std::size_t>(from - covered_.begin()));
    }
}

std::vector<std::uint32_t> TextSorter::sortedPositions(const std::vector<std::string_view>& texts,
                                                       Collation::Reading reading)
{
    start(reading);
    covered_.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        pauseEvery4096(pause_, i);
        add(texts[i]);
    }
    sort();
    std::vector<std::uint32_t> positions;
    positions.reserve(texts.size());
    forEachInOrder(
        [&](std::string_view, std::uint32_t index, bool) { positions.push_back(index); });
    return positions;
}

void TextSorter::release()
{
    // Swapped with empty arrays: assigning {} would only empty them, keeping their room.
    KeyedTexts().swap(covered_);
    KeyedTexts().swap(others_);
    KeyedTexts().swap(buffer_);
    std::vector<std::size_t>().swap(othersAt_);
}

std::size_t TextSorter::memoryUsage() const
{
    return (covered_.capacity() + buffer_.capacity() + others_.capacity()) * sizeof(KeyedText) +
           othersAt_.capacity() * sizeof(std::size_t);
}

} // namespace search
