#include "soundindex.h"

#include "lexicon/codepage.h"
#include "pronunciation.h"

#include <algorithm>
#include <limits>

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
        const std::uint32_t full = keyOf(fullIds_, keys.full);
        if (full == fullKeys_.size()) {
            const std::uint32_t vowels = keyOf(vowelIds_, keys.vowels);
            if (vowels == vowelKeys_.size())
                vowelKeys_.emplace_back();
            fullKeys_.push_back(FullKey{vowels, 0, 0, keys.vowelsFromStress});
        }
        fullOf_[n] = full;
        ++pronounced_;
    }
    // The texts by vowel key, and within one by full key: counted, then placed.
    for (std::size_t n = 0; n < count; ++n) {
        if (fullOf_[n] != kNone)
            ++fullKeys_[fullOf_[n]].count;
    }
    for (const FullKey& f : fullKeys_)
        vowelKeys_[f.vowels].count += f.count;
    std::uint32_t first = 0;
    for (VowelKey& v : vowelKeys_) {
        v.first = first;
        first += v.count;
    }
    std::vector<std::uint32_t> nextOfVowel(vowelKeys_.size());
    for (std::size_t v = 0; v < vowelKeys_.size(); ++v)
        nextOfVowel[v] = vowelKeys_[v].first;
    for (FullKey& f : fullKeys_) {
        f.first = nextOfVowel[f.vowels];
        nextOfVowel[f.vowels] += f.count;
    }
    byKeys_.assign(first, 0);
    std::vector<std::uint32_t> nextOfFull(fullKeys_.size());
    for (std::size_t f = 0; f < fullKeys_.size(); ++f)
        nextOfFull[f] = fullKeys_[f].first;
    for (std::size_t n = 0; n < count; ++n) {
        if (fullOf_[n] != kNone)
            byKeys_[nextOfFull[fullOf_[n]]++] = static_cast<std::uint32_t>(n);
    }
}

std::uint32_t SoundIndex::keyOf(std::unordered_map<std::string, std::uint32_t>& ids,
                                const std::string& text)
{
    return ids.try_emplace(text, static_cast<std::uint32_t>(ids.size())).first->second;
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
    const auto at = fullIds_.find(text);
    return at == fullIds_.end() ? kNone : at->second;
}

std::uint32_t SoundIndex::vowelKey(const std::string& text) const
{
    const auto at = vowelIds_.find(text);
    return at == vowelIds_.end() ? kNone : at->second;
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
                        vowelKeys_.capacity() * sizeof(VowelKey);
    // The keys' texts and their maps' nodes, roughly.
    for (const auto& [text, id] : fullIds_)
        bytes += sizeof(text) + text.capacity() + 2 * sizeof(void*) + sizeof(id);
    for (const auto& [text, id] : vowelIds_)
        bytes += sizeof(text) + text.capacity() + 2 * sizeof(void*) + sizeof(id);
    return bytes;
}

} // namespace search
