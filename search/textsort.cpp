#include "textsort.h"

#include "charactermodel.h"

#include <algorithm>
#include <array>
#include <future>

namespace search {
namespace {

using KeyedText = TextSorter::KeyedText;
using Run = TextSorter::KeyedTexts::iterator;

// Sorts by key, keeping the order of equal keys: a radix sort, twelve bits at a time from
// the lowest (the keys' classes take sixty). One pass counts every digit, and the digits
// in which all keys agree are passed over.
void radixSort(TextSorter::KeyedTexts& items, TextSorter::KeyedTexts& buffer, const Pause* pause)
{
    constexpr int kBits = 12;
    constexpr int kDigits = 5;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    std::vector<std::array<std::uint32_t, kMask + 1>> counts(kDigits);
    for (std::size_t i = 0; i < items.size(); ++i) {
        pauseEvery4096(pause, i);
        for (int d = 0; d < kDigits; ++d)
            ++counts[d][(items[i].key >> (d * kBits)) & kMask];
    }
    buffer.resize(items.size());
    for (int d = 0; d < kDigits; ++d) {
        std::array<std::uint32_t, kMask + 1>& next = counts[d];
        if (std::find(next.begin(), next.end(), items.size()) != next.end())
            continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& count : next)
            sum += std::exchange(count, sum);
        for (std::size_t i = 0; i < items.size(); ++i) {
            pauseEvery4096(pause, i);
            buffer[next[(items[i].key >> (d * kBits)) & kMask]++] = items[i];
        }
        items.swap(buffer);
    }
}

// The texts being sorted, read as the order wants them, with classes 11 to 20 of each.
template <typename MakeCharacters>
struct Texts
{
    MakeCharacters characters;
    const TextSorter::Classes& nextClasses;
    const Pause* pause;

    std::string_view operator[](const KeyedText& k) const { return k.text(); }
    auto read(const KeyedText& k) const { return characters(k.text()); }
    // Ten classes from position `from` on (a multiple of ten).
    std::uint64_t classesFrom(const KeyedText& k, std::size_t from) const
    {
        return from == 10 ? nextClasses[k.index] : classesKey(read(k), from);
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
        // read beforehand that means reading the texts: the same text found more than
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

// Settles every run of equal keys of texts sorted by their first ten classes. Many texts
// (a search in the foreground, whose work in the background is held) are settled in two
// halves at once, split between runs.
template <typename MakeCharacters>
void settleAll(Run begin, Run end, const Texts<MakeCharacters>& texts)
{
    constexpr std::ptrdiff_t kEnoughForTwo = 50'000;
    if (texts.pause || end - begin < kEnoughForTwo) {
        settleRuns(begin, end, 0, texts);
        return;
    }
    Run middle = begin + (end - begin) / 2;
    while (middle != end && middle->key == (middle - 1)->key)
        ++middle;
    auto firstHalf = std::async(std::launch::async, [&] { settleRuns(begin, middle, 0, texts); });
    settleRuns(middle, end, 0, texts);
    firstHalf.get();
}

} // namespace

void TextSorter::start(Collation::Reading reading)
{
    reading_ = reading;
    covered_.clear();
    others_.clear();
    nextClasses_.clear();
}

void TextSorter::add(std::string_view text)
{
    const auto index = static_cast<std::uint32_t>(nextClasses_.size());
    std::uint64_t& next = nextClasses_.emplace_back();
    std::uint64_t first = 0;
    const bool modelled = reading_ == Collation::Reading::Forward
                              ? classesOf(ForwardCharacters{text}, first, next)
                              : classesOf(BackwardCharacters{text}, first, next);
    (modelled ? covered_ : others_)
        .push_back({first, text.data(), index, static_cast<std::uint32_t>(text.size()), 0});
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
    radixSort(covered_, buffer_, pause_);
    const Texts<MakeCharacters> texts{characters, nextClasses_, pause_};
    settleAll(covered_.begin(), covered_.end(), texts);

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
    nextClasses_.reserve(texts.size());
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
    Classes().swap(nextClasses_);
    KeyedTexts().swap(buffer_);
    std::vector<std::size_t>().swap(othersAt_);
}

std::size_t TextSorter::memoryUsage() const
{
    return (covered_.capacity() + buffer_.capacity() + others_.capacity()) * sizeof(KeyedText) +
           nextClasses_.capacity() * sizeof(std::uint64_t) +
           othersAt_.capacity() * sizeof(std::size_t);
}

} // namespace search
