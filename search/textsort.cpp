#include "textsort.h"

#include "charactermodel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <future>
#include <system_error>

namespace search {
namespace {

using KeyedText = TextSorter::KeyedText;
using Run = TextSorter::KeyedTexts::iterator;

// Runs work(0) and work(1): at once, on two threads, when `two` and a thread can be had;
// else one after the other.
template <typename Work>
void inTwoHalves(bool two, Work&& work)
{
    std::future<void> first;
    if (two) {
        try {
            first = std::async(std::launch::async, [&] { work(0); });
        } catch (const std::system_error&) {
            two = false;
        }
    }
    if (!two)
        work(0);
    work(1);
    if (two)
        first.get();
}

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
    // the groups in the order of that digit; each half of them on a thread of its own when
    // `two`. Returns where each group begins, and their end last.
    std::vector<std::uint32_t> group(Run begin, Run end, Run scratch, std::uint64_t differing,
                                     int& shift, bool two = false) const
    {
        shift = std::max(0, static_cast<int>(std::bit_width(differing)) - kTopBits);
        const auto n = static_cast<std::size_t>(end - begin);
        const std::size_t half = two ? n / 2 : n;
        const auto forEachOf = [&](int h, auto&& onText) {
            for (std::size_t i = h == 0 ? 0 : half; i < (h == 0 ? half : n); ++i) {
                pauseEvery4096(pause_, i);
                onText(i, digit(begin[i].key, shift));
            }
        };
        std::array<std::array<std::uint32_t, kTopDigits>, 2> counts{};
        inTwoHalves(
            two, [&](int h) { forEachOf(h, [&](std::size_t, std::size_t d) { ++counts[h][d]; }); });
        std::vector<std::uint32_t> starts(kTopDigits + 1, 0);
        std::array<std::array<std::uint32_t, kTopDigits>, 2> next{};
        for (std::size_t d = 0; d < kTopDigits; ++d) {
            next[0][d] = starts[d];
            next[1][d] = starts[d] + counts[0][d];
            starts[d + 1] = next[1][d] + counts[1][d];
        }
        inTwoHalves(two, [&](int h) {
            forEachOf(h, [&](std::size_t i, std::size_t d) { scratch[next[h][d]++] = begin[i]; });
        });
        return starts;
    }
    using Part = TextSorter::Part;
    // Groups texts whose keys agree in every bit from `bits` on by the highest digit, and
    // each group again, until a group is small enough for the cache (or its keys agree);
    // appends those parts in their order. The texts stand at positions [begin, end) of
    // `buffer` when `inBuffer`, else of `covered`, and each grouping moves them to the other:
    // the parts end in `covered`.
    void split(Run covered, Run buffer, std::size_t begin, std::size_t end, bool inBuffer, int bits,
               std::vector<Part>& parts) const
    {
        const Run at = (inBuffer ? buffer : covered) + static_cast<std::ptrdiff_t>(begin);
        const auto n = static_cast<std::ptrdiff_t>(end - begin);
        const std::uint64_t differing = n > inCache_ ? differingBits(at, at + n) & below(bits) : 0;
        if (differing == 0) {
            if (inBuffer)
                std::copy(at, at + n, covered + static_cast<std::ptrdiff_t>(begin));
            if (n > 1)
                parts.push_back({begin, end, bits});
            return;
        }
        int shift = 0;
        const std::vector<std::uint32_t> starts =
            group(at, at + n, (inBuffer ? covered : buffer) + static_cast<std::ptrdiff_t>(begin),
                  differing, shift);
        for (std::size_t d = 0; d < kTopDigits; ++d)
            split(covered, buffer, begin + starts[d], begin + starts[d + 1], !inBuffer, shift,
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

    static std::uint64_t below(int bits)
    {
        return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    }

private:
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

// A text's hash, from what identical texts share: their keys and size, mixed so that every
// bit of them moves every bit of the hash (the keys of short texts end in zeros).
std::uint64_t hashOf(const KeyedText& k)
{
    std::uint64_t h = k.key ^ (k.next * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t{k.size} << 58);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

bool sameText(const KeyedText& a, const KeyedText& b)
{
    return a.key == b.key && a.next == b.next && a.size == b.size &&
           (a.data == b.data || a.text() == b.text());
}

} // namespace

void TextSorter::start(Collation::Reading reading, std::size_t atMost)
{
    reading_ = reading;
    covered_.clear();
    covered_.reserve(atMost);
    others_.clear();
    othersAt_.clear();
    parts_.clear();
    nextPart_ = 0;
    ordered_ = 0;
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

template <typename Work>
void TextSorter::withTexts(Work&& work)
{
    if (reading_ == Collation::Reading::Forward)
        work(Texts{[](std::string_view t) { return ForwardCharacters{t}; }, pause_});
    else
        work(Texts{[](std::string_view t) { return BackwardCharacters{t}; }, pause_});
}

void TextSorter::group(bool countSame)
{
    sameTexts_ = 0;
    parts_.clear();
    nextPart_ = 0;
    ordered_ = 0;
    const KeySort keys(pause_, sizes_.inCache);
    buffer_.resize(covered_.size());
    const std::uint64_t differing = someKeys_ ^ everyKey_;
    const auto n = static_cast<std::ptrdiff_t>(covered_.size());
    // A group of many texts is grouped again at once, on two threads; the smaller ones are
    // then split between two threads, half of their texts each, and grouped again each on
    // its own until they fit the cache. Each grouping moves the texts between the working
    // arrays rather than copy them back (see KeySort::split).
    const bool two = !pause_ && n >= sizes_.enoughForTwo;
    const Run covered = covered_.begin();
    const Run buffer = buffer_.begin();
    struct Group
    {
        std::size_t begin;
        std::size_t end;
        int bits;
        bool inBuffer;
    };
    std::vector<Group> large;
    std::vector<Group> small;
    std::size_t inSmall = 0;
    const auto splitLater = [&](const Group& g) {
        small.push_back(g);
        inSmall += g.end - g.begin;
    };
    const Group all{0, covered_.size(), 64, false};
    if (n > sizes_.inCache && differing != 0)
        large.push_back(all);
    else
        splitLater(all);
    const auto sortOut = [&](const Group& g, const std::vector<std::uint32_t>& at, int bits) {
        for (std::size_t d = 0; d < KeySort::kTopDigits; ++d) {
            const Group sub{g.begin + at[d], g.begin + at[d + 1], bits, !g.inBuffer};
            const std::size_t size = sub.end - sub.begin;
            if (two && size > static_cast<std::size_t>(sizes_.inCache) &&
                size >= static_cast<std::size_t>(sizes_.enoughForTwo)) {
                large.push_back(sub);
            } else if (size > 1 || sub.inBuffer) {
                splitLater(sub);
            }
        }
    };
    for (bool top = true; !large.empty(); top = false) {
        const Group g = large.back();
        large.pop_back();
        const Run at = (g.inBuffer ? buffer : covered) + static_cast<std::ptrdiff_t>(g.begin);
        const Run to = (g.inBuffer ? covered : buffer) + static_cast<std::ptrdiff_t>(g.begin);
        const auto size = static_cast<std::ptrdiff_t>(g.end - g.begin);
        const std::uint64_t differs =
            top ? differing : KeySort::differingBits(at, at + size) & KeySort::below(g.bits);
        if (differs == 0) { // one part, which split() makes
            splitLater(g);
            continue;
        }
        int shift = 0;
        const std::vector<std::uint32_t> starts =
            keys.group(at, at + size, to, differs, shift, two);
        sortOut(g, starts, shift);
    }
    std::size_t middle = 0;
    for (std::size_t texts = 0; middle < small.size() && texts < inSmall / 2; ++middle)
        texts += small[middle].end - small[middle].begin;
    // The same texts are counted in each part as it is made, while it is in the cache.
    std::vector<Part> higher;
    std::array<std::size_t, 2> same{};
    inTwoHalves(two, [&](int h) {
        std::vector<Part>& parts = h == 0 ? parts_ : higher;
        for (std::size_t i = h == 0 ? 0 : middle; i < (h == 0 ? middle : small.size()); ++i) {
            const Group& g = small[i];
            const std::size_t made = parts.size();
            keys.split(covered, buffer, g.begin, g.end, g.inBuffer, g.bits, parts);
            for (std::size_t p = made; countSame && p < parts.size(); ++p)
                same[static_cast<std::size_t>(h)] +=
                    sameTextsOf(parts[p], slots_[static_cast<std::size_t>(h)]);
        }
    });
    sameTexts_ += same[0] + same[1];
    parts_.insert(parts_.end(), higher.begin(), higher.end());
    // In the order of their places, which is that of their keys.
    std::sort(parts_.begin(), parts_.end(),
              [](const Part& a, const Part& b) { return a.begin < b.begin; });
}

std::size_t TextSorter::middlePart(std::size_t firstPart) const
{
    if (firstPart >= parts_.size())
        return firstPart;
    const std::size_t half = (parts_[firstPart].begin + covered_.size()) / 2;
    std::size_t middle = firstPart;
    while (middle < parts_.size() && parts_[middle].begin < half)
        ++middle;
    return middle;
}

bool TextSorter::enoughForTwo(std::size_t firstPart) const
{
    const std::size_t rest =
        firstPart < parts_.size() ? covered_.size() - parts_[firstPart].begin : 0;
    return !pause_ && rest >= static_cast<std::size_t>(sizes_.enoughForTwo);
}

void TextSorter::finishParts(std::size_t firstPart)
{
    withTexts([&](const auto& texts) {
        const KeySort keys(pause_, sizes_.inCache);
        const Run first = covered_.begin();
        const auto finish = [&](std::size_t from, std::size_t to) {
            for (std::size_t p = from; p < to; ++p) {
                const Part& part = parts_[p];
                keys.sort(first + part.begin, first + part.end, buffer_.begin() + part.begin,
                          part.bits);
                settleRuns(first + part.begin, first + part.end, 0, texts);
            }
        };
        // Many texts (a search in the foreground, whose work in the background is held) are
        // done in two halves at once, split between parts.
        const std::size_t middle = middlePart(firstPart);
        inTwoHalves(enoughForTwo(firstPart), [&](int h) {
            if (h == 0)
                finish(firstPart, middle);
            else
                finish(middle, parts_.size());
        });
    });
    nextPart_ = parts_.size();
    ordered_ = covered_.size();
}

void TextSorter::sortOthers()
{
    othersAt_.clear();
    const auto less = [&](const KeyedText& a, const KeyedText& b) {
        return collation_.compare(a.text(), b.text(), reading_) < 0;
    };
    std::stable_sort(others_.begin(), others_.end(), less);
    for (auto k = others_.begin() + (others_.empty() ? 0 : 1); k < others_.end(); ++k)
        k->repeats = k->text() == (k - 1)->text() ? 1 : 0;
}

void TextSorter::placeOthers()
{
    // The others, each put in its place among the rest: no text of the rest can be the same
    // as one of them (it holds a character the model does not cover). A place short of the
    // end of the texts in order is final, as every text after them sorts after them.
    const auto less = [&](const KeyedText& a, const KeyedText& b) {
        return collation_.compare(a.text(), b.text(), reading_) < 0;
    };
    const bool whole = ordered_ == covered_.size();
    auto from =
        covered_.begin() + static_cast<std::ptrdiff_t>(othersAt_.empty() ? 0 : othersAt_.back());
    const auto end = covered_.begin() + static_cast<std::ptrdiff_t>(ordered_);
    for (std::size_t o = othersAt_.size(); o < others_.size(); ++o) {
        from = std::upper_bound(from, end, others_[o], less);
        if (from == end && !whole)
            return;
        othersAt_.push_back(static_cast<std::size_t>(from - covered_.begin()));
    }
}

std::size_t TextSorter::sameTextsOf(const Part& part, std::vector<std::uint32_t>& slots) const
{
    // A text found more than once has the same keys and size each time: those alike are
    // told apart by their characters, in a table of open addressing within the part, which
    // stays in the cache.
    const std::size_t size = std::bit_ceil(2 * (part.end - part.begin));
    slots.assign(size, 0);
    std::size_t same = 0;
    for (std::size_t i = part.begin; i < part.end; ++i) {
        pauseEvery4096(pause_, i);
        const KeyedText& k = covered_[i];
        for (std::size_t at = hashOf(k) & (size - 1);; at = (at + 1) & (size - 1)) {
            const std::uint32_t slot = slots[at];
            if (slot == 0) {
                slots[at] = static_cast<std::uint32_t>(i - part.begin + 1);
                break;
            }
            if (sameText(covered_[part.begin + slot - 1], k)) {
                ++same;
                break;
            }
        }
    }
    return same;
}

void TextSorter::append(TextSorter& other)
{
    const std::uint32_t offset = added_;
    const auto join = [&](KeyedTexts& to, const KeyedTexts& from) {
        to.reserve(to.size() + from.size());
        for (KeyedText k : from) {
            k.index += offset;
            to.push_back(k);
        }
    };
    join(covered_, other.covered_);
    join(others_, other.others_);
    someKeys_ |= other.someKeys_;
    everyKey_ &= other.everyKey_;
    added_ += other.added_;
    other.start(other.reading_);
}

void TextSorter::sort()
{
    group(false);
    finishParts(0);
    sortOthers();
    placeOthers();
}

std::size_t TextSorter::sortFirst(std::size_t rows)
{
    group(true);
    // The parts in order one by one, until enough different texts are; a text between
    // parts is alone in its group, in its place already.
    std::size_t different = 0;
    std::size_t place = 0;
    withTexts([&](const auto& texts) {
        const KeySort keys(pause_, sizes_.inCache);
        const Run first = covered_.begin();
        for (; nextPart_ < parts_.size() && different < rows; ++nextPart_) {
            const Part& part = parts_[nextPart_];
            different += part.begin - place;
            keys.sort(first + part.begin, first + part.end, buffer_.begin() + part.begin,
                      part.bits);
            settleRuns(first + part.begin, first + part.end, 0, texts);
            different += static_cast<std::size_t>(
                std::count_if(first + part.begin, first + part.end,
                              [](const KeyedText& k) { return !k.repeats; }));
            place = part.end;
        }
    });
    ordered_ = nextPart_ < parts_.size() ? parts_[nextPart_].begin : covered_.size();
    sortOthers();
    placeOthers();
    return covered_.size() - sameTexts_ +
           static_cast<std::size_t>(std::count_if(others_.begin(), others_.end(),
                                                  [](const KeyedText& k) { return !k.repeats; }));
}

void TextSorter::sortRest()
{
    if (ordered_ == covered_.size() && othersAt_.size() == others_.size())
        return;
    finishParts(nextPart_);
    placeOthers();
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
    std::vector<Part>().swap(parts_);
    for (std::vector<std::uint32_t>& slots : slots_)
        std::vector<std::uint32_t>().swap(slots);
}

std::size_t TextSorter::memoryUsage() const
{
    return (covered_.capacity() + buffer_.capacity() + others_.capacity()) * sizeof(KeyedText) +
           othersAt_.capacity() * sizeof(std::size_t) + parts_.capacity() * sizeof(Part) +
           (slots_[0].capacity() + slots_[1].capacity()) * sizeof(std::uint32_t);
}

} // namespace search
