// The rhymes by sound (Volrijm, Klinkerrijm), the syllables of words, the ending a word
// rhymes on, and what narrows a rhyme list.

#include "keys.h"
#include "lexicon/codepage.h"
#include "pronunciation.h"
#include "rhymeending.h"
#include "searcher.h"
#include "textmatch.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace search {
namespace {

using lexicon::Column;

// The keys of what the pronouncer gives for `text`; nothing without a pronouncer, or when it
// gives no vowel.
std::optional<pronunciation::Keys> keysFromPronouncer(Pronouncer* pronouncer, const QString& text)
{
    if (!pronouncer)
        return std::nullopt;
    const std::string kept = pronouncer->pronounce(text);
    if (kept.empty())
        return std::nullopt;
    pronunciation::Keys keys = pronunciation::keysOf(kept);
    if (keys.full.empty())
        return std::nullopt;
    return keys;
}

// The words of a line: its runs of letters, apostrophes and hyphens within them kept ('t,
// zee-egel).
QStringList wordsOf(const QString& line)
{
    QStringList words;
    QString word;
    for (const QChar c : line) {
        if (c.isLetter() || ((c == u'\'' || c == u'-' || c == u'’') && !word.isEmpty())) {
            word += c;
            continue;
        }
        if (c == u'\'' || c == u'’') { // 't, 's at the front
            word += c;
            continue;
        }
        if (!word.isEmpty())
            words.push_back(word);
        word.clear();
    }
    if (!word.isEmpty())
        words.push_back(word);
    return words;
}

} // namespace

void Searcher::useSounds(std::shared_ptr<Pronouncer> pronouncer, const QString& file)
{
    sounds_.use(std::move(pronouncer), file, !answering_);
}

Searcher::SoundProgress Searcher::soundProgress() const
{
    const SoundsOfWords::Progress p = sounds_.progress();
    return SoundProgress{p.done, p.total, p.ready, p.available};
}

void Searcher::waitForSounds(const std::function<void(const SoundProgress&)>& progress)
{
    sounds_.complete([&](const SoundsOfWords::Progress& p) {
        if (progress)
            progress(SoundProgress{p.done, p.total, p.ready, p.available});
    });
}

int Searcher::dutchSyllables(const SoundIndex* index, const QString& word, bool workOut) const
{
    if (index) {
        const std::optional<std::string> bytes = toCodePage(word);
        std::optional<std::uint32_t> number = bytes ? index->numberOf(*bytes) : std::nullopt;
        if (!number && bytes)
            number = index->numberOf(lexicon::codepage::lowerCapitals(*bytes));
        if (number && (index->fullKeyOf(*number) != SoundIndex::kNone || !workOut))
            return index->syllablesOf(*number);
    }
    if (workOut) {
        if (const auto keys = keysFromPronouncer(sounds_.pronouncer(), word))
            return keys->syllables;
    }
    return pronunciation::spelledSyllables(word);
}

int Searcher::syllablesOf(Languages language, const QString& text)
{
    const std::shared_ptr<const SoundIndex> index = sounds_.index();
    int sum = 0;
    for (const QString& word : wordsOf(text)) {
        sum += language.dutch ? dutchSyllables(index.get(), word, true)
                              : pronunciation::spelledSyllables(word);
    }
    return sum;
}

int Searcher::listedSyllablesOf(Languages language, const QString& word) const
{
    if (!language.dutch)
        return pronunciation::spelledSyllables(word);
    const std::shared_ptr<const SoundIndex> index = sounds_.index();
    return dutchSyllables(index.get(), word, false);
}

QString Searcher::rhymeEndingOf(Languages language, const QString& word)
{
    const QString lowered = lowerAToZ(word);
    if (!language.dutch) {
        if (QString ending = groupEndingOf(lexicon_.rijmgroepen, lowered); !ending.isEmpty())
            return ending;
    }
    // The vowels from the stressed one, counted in the runs of vowels of the spelling: a
    // word of the list by its pronunciation there, else as the pronouncer says it (the
    // dialect is spelled the Dutch way).
    int fromStress = 0;
    if (language.dutch) {
        if (const std::shared_ptr<const SoundIndex> index = sounds_.index()) {
            const std::optional<std::string> bytes = toCodePage(word);
            const std::optional<std::uint32_t> number =
                bytes ? index->numberOf(*bytes) : std::nullopt;
            if (number && index->fullKeyOf(*number) != SoundIndex::kNone)
                fromStress = index->vowelsFromStressOf(index->fullKeyOf(*number));
        }
    }
    if (fromStress == 0) {
        if (const auto keys = keysFromPronouncer(sounds_.pronouncer(), lowered))
            fromStress = keys->vowelsFromStress;
    }
    if (fromStress > 0 && !pronunciation::vowelRunsOf(lowered).empty())
        return pronunciation::endingFromRun(lowered, fromStress);
    return rhymeEnding(lexicon_.rijmgroepen, language, word);
}

bool Searcher::Narrowing::keeps(std::string_view word) const
{
    if (!bySyllables())
        return true;
    // Read off the code-page text: the index by its bytes, the spelling's runs of vowels.
    if (language_.dutch && index_) {
        if (const std::optional<std::uint32_t> number = index_->numberOf(word))
            return narrowing_.keepsSyllables(index_->syllablesOf(*number));
    }
    int runs = 0;
    pronunciation::forEachRunFromEnd(word, [&](std::string_view) {
        ++runs;
        return true;
    });
    return narrowing_.keepsSyllables(runs);
}

std::pair<int, int> Searcher::addInOrder(FoundWords& found, Collation::Reading reading,
                                         ListModel& list, const Narrowing& narrowing)
{
    if (!narrowing.bySyllables()) {
        addInOrder(found, reading, list);
        return {list.count(), list.count()};
    }
    int all = 0;
    if (const TextOrder* order = found.order()) {
        found.takeRanks(ranks_);
        all = static_cast<int>(ranks_.size());
        // The Dutch words' syllables by rank, read off the index once for this order.
        const SoundIndex* index = narrowing.dutchIndex();
        if (index && reading == Collation::Reading::Backward) {
            if (syllablesIndex_.get() != index || syllablesOrder_ != order) {
                syllablesByRhymeRank_.assign(order->textCount(), 0);
                for (std::uint32_t n = 0; n < index->size(); ++n) {
                    const SoundIndex::Entry e = index->entryOf(n);
                    syllablesByRhymeRank_[order->rhymeRank(e.column, e.position)] =
                        static_cast<std::uint8_t>(std::max(index->syllablesOf(n), 0));
                }
                syllablesIndex_ = narrowing.sharedIndex();
                syllablesOrder_ = order;
            }
            std::erase_if(ranks_, [&](std::uint32_t rank) {
                return !narrowing.keepsSyllables(syllablesByRhymeRank_[rank]);
            });
            list.addAllInOrder(*order, reading, ranks_, viewsAlive_);
            return {list.count(), all};
        }
        std::erase_if(ranks_, [&](std::uint32_t rank) {
            return !narrowing.keeps(reading == Collation::Reading::Forward
                                        ? order->textOfRank(rank)
                                        : order->textOfRhymeRank(rank));
        });
        list.addAllInOrder(*order, reading, ranks_, viewsAlive_);
        return {list.count(), all};
    }
    TextSorter& sorter = found.sorter();
    sorter.sort();
    keptWords_.clear();
    sorter.forEachInOrder([&](std::string_view text, std::uint32_t, bool repeats) {
        if (repeats)
            return;
        ++all;
        if (narrowing.keeps(text))
            keptWords_.push_back(text);
    });
    list.addAllInOrder(keptWords_, viewsAlive_);
    return {list.count(), all};
}

void Searcher::findSpelledVowelRhymes(Column column, std::string_view ending, FoundWords& found,
                                      Share share) const
{
    std::vector<std::string> runs; // of the ending, the last first
    pronunciation::forEachRunFromEnd(ending, [&](std::string_view run) {
        runs.push_back(lexicon::codepage::lowerCapitals(run));
        return true;
    });
    if (runs.empty())
        return;
    const auto [first, last] = share.of(lexicon_.table(column).count());
    for (int i = first; i <= last; ++i) {
        const std::string_view word = lexicon_.text(column, i);
        std::size_t matched = 0;
        pronunciation::forEachRunFromEnd(word, [&](std::string_view run) {
            const std::string& want = runs[matched];
            if (run.size() != want.size() ||
                !std::equal(run.begin(), run.end(), want.begin(), [](char a, char b) {
                    return lexicon::codepage::lowerCapitals(a) == b;
                }))
                return false;
            return ++matched < runs.size();
        });
        if (matched == runs.size())
            found.add(column, i, word);
    }
}

std::pair<std::uint32_t, std::uint32_t> Searcher::keysSoundingLike(const SoundIndex& index,
                                                                   const QString& typed) const
{
    Pronouncer* pronouncer = sounds_.pronouncer();
    const std::optional<pronunciation::Keys> keys = keysFromPronouncer(pronouncer, typed);
    if (!keys)
        return {SoundIndex::kNone, SoundIndex::kNone};
    const std::uint32_t vowels = index.vowelKeyOfHash(SoundIndex::hashOfKey(keys->vowels));
    if (vowels == SoundIndex::kNone)
        return {SoundIndex::kNone, SoundIndex::kNone};
    // The full keys of these vowels stand in the order of their hashes: halving, each key
    // known by the pronunciation of its first word (the engine says a word as it said it
    // before), finds the one of the text in a dozen steps.
    const std::uint64_t wanted = SoundIndex::hashOfKey(keys->full);
    const std::vector<std::uint32_t> fulls = index.fullKeysOf(vowels);
    std::size_t low = 0;
    std::size_t high = fulls.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::optional<pronunciation::Keys> other =
            keysFromPronouncer(pronouncer, lexicon::codepage::widen(index.textOf(fulls[middle])));
        if (!other)
            break;
        const std::uint64_t hash = SoundIndex::hashOfKey(other->full);
        if (hash == wanted)
            return {fulls[middle], vowels};
        if (hash < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return {SoundIndex::kNone, vowels};
}

void Searcher::findDutchSoundRhymes(RhymeKind kind, const QString& typed, bool places,
                                    FoundWords& found, RhymeCounts& counts)
{
    const SoundsOfWords::Snapshot sounds = sounds_.snapshot();
    const std::shared_ptr<const SoundIndex>& index = sounds.index;
    // Without a pronouncer nothing will come: the list is not waiting for more.
    counts.withoutSounds = !sounds.available;
    counts.partial = sounds.available && !sounds.ready;
    if (!index)
        return;
    // The key of the text: its own as a word of the list, else that of the words whose
    // spelled ending it is, else the pronouncer's.
    std::uint32_t full = SoundIndex::kNone;
    const std::optional<std::string> t = toCodePage(typed);
    if (t) {
        if (const std::optional<std::uint32_t> number = index->numberOf(*t))
            full = index->fullKeyOf(*number);
        if (full == SoundIndex::kNone) {
            // The words that end on the text stand together in the rhyme order, once it is
            // there: those alone are looked at.
            const TextOrder* order = readyOrder();
            const bool together = order && Collation::knowsEveryLetterOf(*t) &&
                                  exactRhymesInOrder(*order, kDutch, *t, true, keptWords_);
            full = index->fullKeyOfSpelledEnding(*t, together ? &keptWords_ : nullptr);
        }
    }
    std::uint32_t vowels = SoundIndex::kNone;
    if (full != SoundIndex::kNone)
        vowels = index->vowelKeyOfFull(full);
    else if (t)
        std::tie(full, vowels) = keysSoundingLike(*index, typed);
    const auto add = [&](std::uint32_t number) {
        if (!places && !index->inDictionary(number))
            return;
        const SoundIndex::Entry entry = index->entryOf(number);
        found.add(entry.column, entry.position, index->textOf(number));
        // The same text among the place names counts once: the order marks its rank, the
        // sorter keeps a text once.
    };
    if (kind == RhymeKind::Full && full != SoundIndex::kNone)
        index->forEachWithFullKey(full, add);
    if (kind == RhymeKind::Vowel && vowels != SoundIndex::kNone)
        index->forEachWithVowelKey(vowels, add);
}

} // namespace search
