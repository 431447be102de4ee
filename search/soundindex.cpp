#include "soundindex.h"

#include "lexicon/codepage.h"
#include "pronunciation.h"

#include <algorithm>
#include <limits>
#include <xxhash.h>

namespace search {
namespace {

using lexicon::Column;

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
std::uint64_t hashOfKey(std::string_view text)
{
    return XXH3_64bits(text.data(), text.size());
}

std::vector<std::uint32_t> sortedReferences(const lexicon::Lexicon& lexicon, const Pause* pause)
{
    std::vector<std::uint32_t> references;
    for (const Column column : {Column::DictionaryDutch, Column::PlacesDutch}) {
        const int count = lexicon.table(column).count();
        for (int i = 1; i <= count; ++i) {
            if (!lexicon.text(column, i).empty())
                references.push_back(referenceTo(column, i));
        }
    }
    std::size_t steps = 0;
    std::sort(references.begin(), references.end(), [&](std::uint32_t a, std::uint32_t b) {
        pauseEvery4096(pause, ++steps);
        const int order = lexicon.text(columnOf(a), positionOf(a))
                              .compare(lexicon.text(columnOf(b), positionOf(b)));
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

std::vector<std::string_view> SoundIndex::dutchTexts(const lexicon::Lexicon& lexicon,
                                                     const Pause* pause)
{
    std::vector<std::string_view> texts;
    for (const std::uint32_t r : sortedReferences(lexicon, pause))
        texts.push_back(lexicon.text(columnOf(r), positionOf(r)));
    return texts;
}

SoundIndex::SoundIndex(const lexicon::Lexicon& lexicon, const soundcache::Sounds& sounds,
                       const Pause* pause)
    : lexicon_(lexicon), references_(sortedReferences(lexicon, pause))
{
    const std::size_t count = references_.size();
    fullOf_.assign(count, kNone);
    syllables_.assign(count, 0);
    // Each text's keys as hashes first; numbered once all are known, in the order of the
    // hashes.
    struct Hashes
    {
        std::uint64_t full = 0;
        std::uint64_t vowels = 0;
        int vowelsFromStress = 0;
    };
    std::vector<Hashes> hashes(count);
    // Both in the order of their bytes: one walk pairs each text with its pronunciation.
    const auto& records = sounds.records();
    auto record = records.begin();
    for (std::size_t n = 0; n < count; ++n) {
        pauseEvery4096(pause, n);
        const std::string_view text = textOf(static_cast<std::uint32_t>(n));
        while (record != records.end() && std::string_view(record->first) < text)
            ++record;
        const bool hasOne =
            record != records.end() && record->first == text && !record->second.empty();
        const pronunciation::Keys keys =
            hasOne ? pronunciation::keysOf(record->second) : pronunciation::Keys{};
        if (!hasOne || keys.full.empty()) {
            const int spelled = pronunciation::spelledSyllables(lexicon::codepage::widen(text));
            syllables_[n] = static_cast<std::uint8_t>(std::min(spelled, 255));
            continue;
        }
        syllables_[n] = static_cast<std::uint8_t>(std::min(keys.syllables, 255));
        hashes[n] = Hashes{hashOfKey(keys.full), hashOfKey(keys.vowels),
                           std::min(keys.vowelsFromStress, 31)};
        fullOf_[n] = 0; // numbered below
        fullHashes_.push_back(hashes[n].full);
        vowelHashes_.push_back(hashes[n].vowels);
        ++pronounced_;
    }
    for (std::vector<std::uint64_t>* h : {&fullHashes_, &vowelHashes_}) {
        std::sort(h->begin(), h->end());
        h->erase(std::unique(h->begin(), h->end()), h->end());
        h->shrink_to_fit();
    }
    fullKeys_.assign(fullHashes_.size(), FullKey{});
    vowelKeys_.assign(vowelHashes_.size(), VowelKey{});
    for (std::size_t n = 0; n < count; ++n) {
        if (fullOf_[n] == kNone)
            continue;
        const std::uint32_t full = numberOfHash(fullHashes_, hashes[n].full);
        fullOf_[n] = full;
        FullKey& key = fullKeys_[full];
        if (key.count++ == 0) {
            key.vowels = numberOfHash(vowelHashes_, hashes[n].vowels) & ((1u << 27) - 1);
            key.vowelsFromStress = static_cast<std::uint32_t>(hashes[n].vowelsFromStress);
        }
    }
    hashes = {};
    // The texts by vowel key, and within one by full key: counted, then placed.
    for (const FullKey& f : fullKeys_)
        vowelKeys_[f.vowels].count += f.count;
    std::uint32_t first = 0;
    for (VowelKey& v : vowelKeys_) {
        v.first = first;
        first += v.count;
    }
    std::vector<std::uint32_t> next(vowelKeys_.size());
    for (std::size_t v = 0; v < vowelKeys_.size(); ++v)
        next[v] = vowelKeys_[v].first;
    for (FullKey& f : fullKeys_) {
        f.first = next[f.vowels];
        next[f.vowels] += f.count;
    }
    byKeys_.assign(first, 0);
    next.resize(fullKeys_.size());
    for (std::size_t f = 0; f < fullKeys_.size(); ++f)
        next[f] = fullKeys_[f].first;
    for (std::size_t n = 0; n < count; ++n) {
        if (fullOf_[n] != kNone)
            byKeys_[next[fullOf_[n]]++] = static_cast<std::uint32_t>(n);
    }
}

std::uint32_t SoundIndex::numberOfHash(const std::vector<std::uint64_t>& hashes, std::uint64_t hash)
{
    const auto at = std::lower_bound(hashes.begin(), hashes.end(), hash);
    return at != hashes.end() && *at == hash ? static_cast<std::uint32_t>(at - hashes.begin())
                                             : kNone;
}

std::optional<std::uint32_t> SoundIndex::numberOf(std::string_view word) const
{
    const auto at = std::lower_bound(references_.begin(), references_.end(), word,
                                     [&](std::uint32_t r, std::string_view w) {
                                         return lexicon_.text(columnOf(r), positionOf(r)) < w;
                                     });
    if (at == references_.end() || lexicon_.text(columnOf(*at), positionOf(*at)) != word)
        return std::nullopt;
    return static_cast<std::uint32_t>(at - references_.begin());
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

std::uint32_t SoundIndex::fullKey(const std::string& text) const
{
    return numberOfHash(fullHashes_, hashOfKey(text));
}

std::uint32_t SoundIndex::vowelKey(const std::string& text) const
{
    return numberOfHash(vowelHashes_, hashOfKey(text));
}

std::uint32_t SoundIndex::fullKeyOfSpelledEnding(std::string_view ending) const
{
    if (ending.empty())
        return kNone;
    const QString spelled = lexicon::codepage::widen(ending);
    std::unordered_map<std::uint32_t, std::uint32_t> votes;
    for (std::size_t n = 0; n < references_.size(); ++n) {
        const std::uint32_t full = fullOf_[n];
        const std::string_view text = textOf(static_cast<std::uint32_t>(n));
        if (full == kNone || !text.ends_with(ending))
            continue;
        const QString from = pronunciation::endingFromRun(lexicon::codepage::widen(text),
                                                          fullKeys_[full].vowelsFromStress);
        if (from == spelled)
            ++votes[full];
    }
    // The most votes; of equals, the key first made, so that the choice does not depend on
    // the map's order.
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

std::size_t SoundIndex::memoryUsage() const
{
    std::size_t bytes = references_.capacity() * sizeof(std::uint32_t) +
                        fullOf_.capacity() * sizeof(std::uint32_t) + syllables_.capacity() +
                        byKeys_.capacity() * sizeof(std::uint32_t) +
                        fullKeys_.capacity() * sizeof(FullKey) +
                        vowelKeys_.capacity() * sizeof(VowelKey) +
                        (fullHashes_.capacity() + vowelHashes_.capacity()) * sizeof(std::uint64_t);
    return bytes;
}

} // namespace search
