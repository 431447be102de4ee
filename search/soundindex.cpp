/*
 * Numbers the lexicon's Dutch texts so that those which sound alike stand side by side. The
 * constructor pairs each text with its kept pronunciation, sorts by the hashes of the vowel key
 * and the full key, and marks in two bitmaps where each group begins. A key is from then on simply
 * the number of the first text in its group, so going from a text to its key, or from a vowel key
 * to its full keys, is a walk over bits. Texts without a pronunciation are numbered from
 * pronounced_ on and belong to no key.
 */
#include "soundindex.h"

#include "lexicon/codepage.h"
#include "pronunciation.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>
#include <xxhash.h>

namespace search {
namespace {

using lexicon::Column;

// The top bit tells a place name from a dictionary entry, so positions must stay below 2^31. It
// also makes every place reference the larger number: place 5 is 0x80000005, after any dictionary
// entry.
constexpr std::uint32_t kPlaceBit = 1u << 31;

std::uint32_t referenceTo(Column column, int position)
{
    return static_cast<std::uint32_t>(position) | (column == Column::PlacesDutch ? kPlaceBit : 0);
}

Column columnOf(std::uint32_t reference)
{
    return (reference & kPlaceBit) != 0 ? Column::PlacesDutch : Column::DictionaryDutch;
}

int positionOf(std::uint32_t reference)
{
    return static_cast<int>(reference & ~kPlaceBit);
}

// The Dutch entries' references, in the order of their texts' bytes, the dictionary's
// before the place names' of the same text.

std::vector<std::uint32_t> sortedReferences(const lexicon::Lexicon& lexicon,
                                            SoundIndex::Breaks breaks)
{
    std::vector<std::uint32_t> references;
    for (const Column column : {Column::DictionaryDutch, Column::PlacesDutch}) {
        const int count = lexicon.table(column).count();
        // Positions count from 1, up to and including the table's count.
        for (int i = 1; i <= count; ++i) {
            if (!lexicon.text(column, i).empty())
                references.push_back(referenceTo(column, i));
        }
    }
    // Kept outside the comparison and captured by reference, because std::sort may copy the
    // comparison and each copy would count on its own.
    std::size_t steps = 0;
    std::sort(references.begin(), references.end(), [&](std::uint32_t a, std::uint32_t b) {
        breaks.at(++steps);
        const int order = lexicon.text(columnOf(a), positionOf(a))
                              .compare(lexicon.text(columnOf(b), positionOf(b)));
        // Of equal texts the smaller reference comes first, which is the dictionary's, and so the
        // one kept below.
        return order != 0 ? order < 0 : a < b;
    });
    // Each text once, by its first entry.
    std::vector<std::uint32_t> once;
    once.reserve(references.size());
    std::string_view last;
    for (const std::uint32_t r : references) {
        const std::string_view text = lexicon.text(columnOf(r), positionOf(r));
        if (!once.empty() && text == last)
            continue;
        once.push_back(r);
        last = text;
    }
    once.shrink_to_fit();
    return once;
}

} // namespace

void SoundIndex::Breaks::at(std::size_t step) const
{
    // Lets through steps 0, 4096, 8192 and so on, so that tight loops and sort comparisons can
    // call this at each step at little cost.
    if ((step & 4095) != 0)
        return;
    if (pause)
        pause->pausePoint();
    // Read after the pause point, so that a stop asked for during a pause is noticed now and not
    // 4096 steps later. The exception leaves from within a sort as well, which abandons the work
    // in progress.
    if (stop && stop->load(std::memory_order_relaxed))
        throw Stopped();
}

// Sorted by bytes and each once, which is the form Sounds::keepOnly() needs.
std::vector<std::string_view> SoundIndex::dutchTexts(const lexicon::Lexicon& lexicon, Breaks breaks)
{
    std::vector<std::string_view> texts;
    for (const std::uint32_t r : sortedReferences(lexicon, breaks))
        texts.push_back(lexicon.text(columnOf(r), positionOf(r)));
    return texts;
}

SoundIndex::SoundIndex(const lexicon::Lexicon& lexicon, const soundcache::Sounds& sounds,
                       Breaks breaks)
    : lexicon_(lexicon)
{
    const std::vector<std::uint32_t> byText = sortedReferences(lexicon, breaks);
    const std::size_t count = byText.size();
    // Each text's keys as hashes (a pair of keys that share a 64-bit hash among a million is
    // not to be expected), its syllables and the vowels from its stress.
    struct Sound
    {
        std::uint64_t full = 0;
        std::uint64_t vowels = 0;
        bool pronounced = false;
    };
    std::vector<Sound> soundOf(count);
    std::vector<std::uint8_t> measureOf(count);
    // Both in the order of their bytes: one walk pairs each text with its pronunciation.
    const auto& records = sounds.records();
    auto record = records.begin();
    for (std::size_t i = 0; i < count; ++i) {
        breaks.at(i);
        const std::string_view text = lexicon.text(columnOf(byText[i]), positionOf(byText[i]));
        // `record` only moves forward, passing over kept words that the lexicon does not have;
        // this needs both sides in the same byte order.
        while (record != records.end() && std::string_view(record->first) < text)
            ++record;
        const bool hasOne =
            record != records.end() && record->first == text && !record->second.empty();
        const pronunciation::Keys keys =
            hasOne ? pronunciation::keysOf(record->second) : pronunciation::Keys{};
        int syllables = keys.syllables;
        // Without a full key the syllables are counted from the spelling, and the text stays
        // marked as not pronounced.
        if (keys.full.empty())
            syllables = pronunciation::spelledSyllables(lexicon::codepage::widen(text));
        else
            soundOf[i] = Sound{hashOfKey(keys.full), hashOfKey(keys.vowels), true};
        // Two numbers in one byte: the syllables in the low bits, capped at kSyllableMask, and
        // above them the vowels from the stress, capped at 7 to fit three bits. A text with 3
        // syllables and 2 such vowels gives 3 | 2 << kSyllableBits.
        measureOf[i] =
            static_cast<std::uint8_t>(std::min(syllables, int{kSyllableMask}) |
                                      std::min(keys.vowelsFromStress, 7) << kSyllableBits);
    }
    // Numbered by vowel key, then full key, then text; those without a pronunciation last.
    std::vector<std::uint32_t> order(count);
    for (std::uint32_t i = 0; i < count; ++i)
        order[i] = i;
    std::size_t steps = 0;
    // Sorting by hash puts the keys in no meaningful order, but equal ones come together and
    // vowelHashes_ comes out ascending. The last tie is settled by text order, so the numbering is
    // the same for the same input.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        breaks.at(++steps);
        const Sound& x = soundOf[a];
        const Sound& y = soundOf[b];
        if (x.pronounced != y.pronounced)
            return x.pronounced;
        if (x.vowels != y.vowels)
            return x.vowels < y.vowels;
        if (x.full != y.full)
            return x.full < y.full;
        return a < b;
    });
    references_.resize(count);
    measures_.resize(count);
    byBytes_.resize(count);
    // One bit for each number, rounded up to whole 64-bit words: 65 texts take two.
    fullStarts_.assign((count + 63) / 64, 0);
    vowelStarts_.assign((count + 63) / 64, 0);
    for (std::uint32_t n = 0; n < count; ++n) {
        breaks.at(n);
        // `n` is the new number and `i` the place in byte order; byBytes_ turns `order` around, so
        // that reading it from front to back gives the texts in byte order.
        const std::uint32_t i = order[n];
        references_[n] = byText[i];
        measures_[n] = measureOf[i];
        byBytes_[i] = n;
        if (!soundOf[i].pronounced)
            continue;
        ++pronounced_;
        // Whatever stands before a pronounced text is pronounced too, as the others were sorted
        // last.
        const Sound* before = n > 0 ? &soundOf[order[n - 1]] : nullptr;
        if (!before || before->vowels != soundOf[i].vowels) {
            vowelStarts_[n / 64] |= std::uint64_t{1} << (n % 64);
            vowelHashes_.push_back(soundOf[i].vowels);
            vowelKeys_.push_back(n);
        }
        // A new vowel key always begins a full key as well, which fullKeysOf() relies on. With
        // vowel keys A A A B B and full keys p p q r r, vowel keys start at 0 and 3, full keys at
        // 0, 2 and 3.
        if (!before || before->vowels != soundOf[i].vowels || before->full != soundOf[i].full)
            fullStarts_[n / 64] |= std::uint64_t{1} << (n % 64);
    }
}

// The first start after `start`, or pronounced_ when there is none, so that the result can serve
// as the end of a group.
std::uint32_t SoundIndex::nextStart(const std::vector<std::uint64_t>& starts,
                                    std::uint32_t start) const
{
    std::uint32_t n = start + 1;
    while (n < pronounced_) {
        // Shifting drops the bits before n, and the zeros below the lowest bit left are the
        // distance to go. With starts 0, 2 and 3 (binary 1101) and n = 1, the shift gives 110, one
        // zero, so the answer is 2.
        const std::uint64_t bits = starts[n / 64] >> (n % 64);
        if (bits != 0)
            return std::min(n + static_cast<std::uint32_t>(std::countr_zero(bits)), pronounced_);
        // On to the first bit of the next word: from 70 to 128.
        n = (n / 64 + 1) * 64;
    }
    return pronounced_;
}

std::uint32_t SoundIndex::startOf(const std::vector<std::uint64_t>& starts, std::uint32_t number)
{
    // Number 0 begins a key whenever it is pronounced: the walk ends there at the latest.
    std::int64_t n = number;
    while (n >= 0) {
        // Moves bit n to the top, so that later starts fall off and the leading zeros are the
        // distance back. With starts 0, 2 and 3 and n = 1 there is one zero, so the key is 0.
        const int shift = 63 - static_cast<int>(n % 64);
        const std::uint64_t bits = starts[static_cast<std::size_t>(n / 64)] << shift;
        if (bits != 0)
            return static_cast<std::uint32_t>(n - std::countl_zero(bits));
        // Back to the last bit of the word before: from 70 to 63. In the first word this gives -1,
        // which ends the loop, hence the signed n.
        n = n / 64 * 64 - 1;
    }
    return 0;
}

std::uint32_t SoundIndex::fullKeyOf(std::uint32_t number) const
{
    return number < pronounced_ ? startOf(fullStarts_, number) : kNone;
}

// `full` must be a number below pronounced_: kNone is not tested for here.
std::uint32_t SoundIndex::vowelKeyOfFull(std::uint32_t full) const
{
    return startOf(vowelStarts_, full);
}

// Numbers follow sound, so the search goes through byBytes_, whose texts are in byte order. A text
// without a pronunciation is found too; its number is then pronounced_ or more.
std::optional<std::uint32_t> SoundIndex::numberOf(std::string_view word) const
{
    const auto at =
        std::lower_bound(byBytes_.begin(), byBytes_.end(), word,
                         [&](std::uint32_t n, std::string_view w) { return textOf(n) < w; });
    if (at == byBytes_.end() || textOf(*at) != word)
        return std::nullopt;
    return *at;
}

std::string_view SoundIndex::textOf(std::uint32_t number) const
{
    const std::uint32_t r = references_[number];
    return lexicon_.text(columnOf(r), positionOf(r));
}

SoundIndex::Entry SoundIndex::entryOf(std::uint32_t number) const
{
    const std::uint32_t r = references_[number];
    return Entry{columnOf(r), positionOf(r)};
}

bool SoundIndex::inDictionary(std::uint32_t number) const
{
    return columnOf(references_[number]) == Column::DictionaryDutch;
}

// Finds how a spelled ending sounds by a vote: each pronounced text that ends in it, from the same
// place in the word, votes for its own full key. Returns kNone when nobody votes.
std::uint32_t
SoundIndex::fullKeyOfSpelledEnding(std::string_view ending,
                                   const std::vector<std::string_view>* candidates) const
{
    if (ending.empty())
        return kNone;
    std::unordered_map<std::uint32_t, std::uint32_t> votes;
    const auto vote = [&](std::uint32_t n, std::string_view text) {
        // The length is tested first, as the step back from the text's end would otherwise leave
        // the text. Only the text's capitals are lowered, so `ending` must come in lower case.
        if (text.size() < ending.size() ||
            !std::equal(ending.begin(), ending.end(),
                        text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                        [](char e, char t) { return e == lexicon::codepage::lowerCapitals(t); }))
            return;
        // The text's own ending must be exactly as long as the one asked for: in a text of 8 bytes
        // whose ending begins at 5, only an ending of 3 bytes gets the vote.
        if (text.size() - pronunciation::endingFromRunAt(text, vowelsFromStressOf(n)) ==
            ending.size())
            ++votes[fullKeyOf(n)];
    };
    if (candidates) {
        // Of many, some evenly spread: the key most of them share is that of most of all.
        constexpr std::size_t kMostToLookUp = 1024;
        // Never more than 1024 lookups: 1000 candidates give a step of 1, so all are used, and
        // 5000 give a step of 5, so 1000 are.
        const std::size_t step = candidates->size() / kMostToLookUp + 1;
        for (std::size_t i = 0; i < candidates->size(); i += step) {
            const std::string_view text = (*candidates)[i];
            const std::optional<std::uint32_t> n = numberOf(text);
            // A candidate may be absent from the index or have no pronunciation; letting it vote
            // would count kNone as a key.
            if (n && *n < pronounced_)
                vote(*n, text);
        }
    } else {
        for (std::uint32_t n = 0; n < pronounced_; ++n)
            vote(n, textOf(n));
    }
    // The most votes; of equals, the lowest key, so that the choice does not depend on the
    // map's order.
    std::uint32_t best = kNone;
    std::uint32_t most = 0;
    for (const auto& [full, count] : votes) {
        if (count > most || (count == most && full < best)) {
            best = full;
            most = count;
        }
    }
    return best;
}

std::uint64_t SoundIndex::hashOfKey(std::string_view key)
{
    return XXH3_64bits(key.data(), key.size());
}

// vowelHashes_ and vowelKeys_ run in parallel: the place of a hash in the first is the place of
// its key in the second.
std::uint32_t SoundIndex::vowelKeyOfHash(std::uint64_t hash) const
{
    const auto at = std::lower_bound(vowelHashes_.begin(), vowelHashes_.end(), hash);
    return at != vowelHashes_.end() && *at == hash
               ? vowelKeys_[static_cast<std::size_t>(at - vowelHashes_.begin())]
               : kNone;
}

std::vector<std::uint32_t> SoundIndex::fullKeysOf(std::uint32_t vowels) const
{
    std::vector<std::uint32_t> keys;
    // `vowels` must itself be a vowel key, as it is taken for the first full key. With vowel keys
    // at 0 and 3 and full keys at 0, 2 and 3, vowel key 0 ends at 3 and yields 0 and 2.
    const std::uint32_t end = nextStart(vowelStarts_, vowels);
    for (std::uint32_t full = vowels; full < end; full = nextStart(fullStarts_, full))
        keys.push_back(full);
    return keys;
}

std::size_t SoundIndex::memoryUsage() const
{
    // Counts capacity, not size, so room reserved but unused is included; the lexicon's own texts
    // are not.
    return (references_.capacity() + byBytes_.capacity()) * sizeof(std::uint32_t) +
           measures_.capacity() +
           (fullStarts_.capacity() + vowelStarts_.capacity() + vowelHashes_.capacity()) *
               sizeof(std::uint64_t) +
           vowelKeys_.capacity() * sizeof(std::uint32_t);
}

} // namespace search
