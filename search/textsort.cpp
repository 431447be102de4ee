#include "textsort.h"

#include "charactermodel.h"

#include <algorithm>
#include <array>

namespace search {
namespace {

// A text being sorted: the key of its classes at the place being sorted, and where it
// stands in the texts.
struct KeyedText
{
    std::uint64_t key;
    std::uint32_t index;
};

using KeyedTexts = std::vector<KeyedText>;

// Sorts by key, keeping the order of equal keys: a radix sort, eleven bits at a time from
// the lowest, passing over the digits in which all keys agree.
void radixSort(KeyedTexts& items)
{
    constexpr int kBits = 11;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    KeyedTexts buffer(items.size());
    std::array<std::uint32_t, (1u << kBits) + 1> start;
    for (int shift = 0; shift < 64; shift += kBits) {
        start.fill(0);
        for (const KeyedText& item : items)
            ++start[((item.key >> shift) & kMask) + 1];
        if (std::find(start.begin() + 1, start.end(), items.size()) != start.end())
            continue;
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (const KeyedText& item : items)
            buffer[start[(item.key >> shift) & kMask]++] = item;
        items.swap(buffer);
    }
}

// The texts being sorted, read as the order wants them.
template <typename MakeCharacters>
struct Texts
{
    const std::vector<std::string_view>& texts;
    MakeCharacters characters;

    std::string_view operator[](const KeyedText& k) const { return texts[k.index]; }
    auto read(const KeyedText& k) const { return characters(texts[k.index]); }
};

using Run = KeyedTexts::iterator;

template <typename MakeCharacters>
void settleRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts);

// Settles each run of equal keys among texts sorted by the classes from position `from`.
template <typename MakeCharacters>
void settleRuns(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    for (auto run = begin; run != end;) {
        const auto runEnd =
            std::find_if(run, end, [&](const KeyedText& k) { return k.key != run->key; });
        if (runEnd - run > 1)
            settleRun(run, runEnd, from, texts);
        run = runEnd;
    }
}

// Orders a run of texts whose classes agree before position `from`: by the next ten
// classes, then each run that still agrees by the ones after; texts whose classes agree
// to their end by accents, case and code units.
template <typename MakeCharacters>
void sortRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    for (auto k = begin; k != end; ++k)
        k->key = classesKey(texts.read(*k), from);
    std::sort(begin, end, [](const KeyedText& a, const KeyedText& b) { return a.key < b.key; });
    settleRuns(begin, end, from, texts);
}

// A run whose classes agree up to position `from` + 10.
template <typename MakeCharacters>
void settleRun(Run begin, Run end, std::size_t from, const Texts<MakeCharacters>& texts)
{
    // The same text found more than once is the usual case: seen at once.
    const std::string_view first = texts[*begin];
    if (std::all_of(begin, end, [&](const KeyedText& k) { return texts[k] == first; }))
        return;
    if ((begin->key & 0x3F) != 0) {
        // None ends within these ten classes: the ones after them decide.
        sortRun(begin, end, from + 10, texts);
        return;
    }
    // Their classes end here: they differ in accents, case or code units only.
    std::sort(begin, end, [&](const KeyedText& a, const KeyedText& b) {
        return texts[a] != texts[b] && *compareModelled(texts.read(a), texts.read(b)) < 0;
    });
}

template <typename MakeCharacters>
KeyedTexts sortModelled(const std::vector<std::string_view>& all, MakeCharacters characters,
                        const Collation& collation, Collation::Reading reading)
{
    const Texts<MakeCharacters> texts{all, characters};
    KeyedTexts covered;
    covered.reserve(all.size());
    KeyedTexts others;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        if (isModelled(characters(all[i])))
            covered.push_back({classesKey(characters(all[i]), 0), index});
        else
            others.push_back({0, index});
    }
    radixSort(covered);
    settleRuns(covered.begin(), covered.end(), 0, texts);
    if (others.empty())
        return covered;

    // The few others through ICU, each put in its place among the rest.
    const auto less = [&](const KeyedText& a, const KeyedText& b) {
        return collation.compare(texts[a], texts[b], reading) < 0;
    };
    std::stable_sort(others.begin(), others.end(), less);
    KeyedTexts merged;
    merged.reserve(covered.size() + others.size());
    auto from = covered.begin();
    for (const KeyedText& other : others) {
        const auto at = std::upper_bound(from, covered.end(), other, less);
        merged.insert(merged.end(), from, at);
        merged.push_back(other);
        from = at;
    }
    merged.insert(merged.end(), from, covered.end());
    return merged;
}

} // namespace

std::vector<std::uint32_t> sortedPositions(const std::vector<std::string_view>& texts,
                                           Collation::Reading reading, const Collation& collation)
{
    const KeyedTexts sorted =
        reading == Collation::Reading::Forward
            ? sortModelled(
                  texts, [](std::string_view t) { return ForwardCharacters{t}; }, collation,
                  reading)
            : sortModelled(
                  texts, [](std::string_view t) { return BackwardCharacters{t}; }, collation,
                  reading);
    std::vector<std::uint32_t> positions(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        positions[i] = sorted[i].index;
    return positions;
}

} // namespace search
