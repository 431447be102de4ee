#pragma once

#include "choices.h"
#include "collation.h"
#include "foundwords.h"
#include "lexicon/tables.h"
#include "listmodel.h"
#include "nearwords.h"
#include "orderofallwords.h"
#include "prefixindex.h"
#include "pronouncer.h"
#include "soundsofwords.h"
#include "textorder.h"
#include "textsort.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace search {

// The word lookup, the rhyme search and the near words over a loaded lexicon. The lists
// they give are those of the plain passes over the tables; indexes, made when first
// needed, and the order of all words (orderofallwords.h), once it is there, only spare the
// reading of entries that cannot match and the sorting of what is found. The searches
// stand in files of their own: wordlookup.cpp, rhymesearch.cpp.
class Searcher
{
public:
    explicit Searcher(const lexicon::Lexicon& lexicon);
    ~Searcher();

    // The lexicon searched.
    const lexicon::Lexicon& lexicon() const { return lexicon_; }

    // Forgets the indexes and the order of the words; for when the lexicon is loaded anew
    // (call it before: it waits for the work in the background, which reads the lexicon).
    // The entries that searches put in lists must not be read afterwards: clear the lists
    // (where assertions are on, reading one stops the program).
    void reset();

    // Once the lexicon is loaded: makes the indexes of the word lookup, and has the order
    // of all its words (TextOrder) at once when `orderFile` keeps it for these texts
    // (ordercache.h); otherwise works it out in the background and keeps it in
    // `orderFile`, unless that is empty. Searches use the order once it is ready and sort
    // what they find until then. Forgets an order it had, as reset() does.
    void prepare(const QString& orderFile = {});
    // Waits until the work prepare() started is done, and uses its order from then on.
    void waitUntilPrepared();

    // For a program that answers questions and ends (tolvenaar-cli), instead of prepare():
    // nothing is made ahead. The searches use `kept`, the order of all words that a start
    // kept for these texts (ordercache.h), when there is one; otherwise they sort what they
    // find, until near words (nearWords()) or orderInBackground() work the order out, which
    // keep it in `orderFile` for the next start, unless that is empty. Forgets an order it
    // had, as reset() does.
    void useKeptOrder(const QString& orderFile, std::unique_ptr<TextOrder> kept);
    // For many questions in a row: works out the order of all words in the background,
    // unless the searches have it already, and keeps it in the file useKeptOrder() was
    // given. The searches sort what they find until it is ready, and near words wait for
    // it. The background is not held while a search runs (as prepare()'s work is): the
    // questions follow each other without a pause in which it could go on. Nothing is started
    // when no thread can be.
    void orderInBackground();
    // Whether the searches use the order of all words now (rather than sorting what they
    // find, as they do until it is ready).
    bool hasOrder() { return readyOrder() != nullptr; }

    // Bytes the searcher keeps beside the lexicon (indexes, the order), for measuring.
    std::size_t memoryUsage() const;

    // The word lookup on the search list: emptied, sorted mode on, then every word that
    // begins with `typed`, letter case folded on both sides (capitals, accented ones
    // included, compared as their small letters) — in Dutch the Dutch dictionary words and
    // Dutch place names, in Brammels the dialect dictionary words — cleared of doubles
    // (ontdubbelen); then, whatever the language, every place whose dialect name begins
    // with `typed`, doubles kept. The list holds the texts as they are stored.
    void lookUp(Languages language, const QString& typed, ListModel& list);

    // The rhyme search on the search list: emptied, then every word that ends on `typed`,
    // on the side of `language` (Brammels: dialect dictionary words; Dutch: Dutch
    // dictionary words and place names); a sound rhyme takes up to two more letters after
    // the ending, or on the dialect side the endings of the highest-numbered rhyme group
    // that holds `typed`. Words in which a vowel ending follows a vowel are left out. Then
    // ontdubbelen and the rhyme order: sorted mode ends off.
    void findRhymes(Languages language, RhymeKind kind, const QString& typed, ListModel& list);

    // The rhyme search with the kinds by sound and a narrowing: as above for Exact and
    // Sound; Full and Vowel in Dutch compare the pronunciations' keys (pronunciation.h) of
    // the Dutch words and place names with those of `typed` (its own when it is a Dutch
    // word of the list, else those most of the words share whose spelled ending from their
    // stressed vowel is `typed`, else the engine's for `typed`); in Brammels Full takes the
    // rhyme group that holds `typed` (else the exact ending) and Vowel the words whose last
    // runs of vowels are those of `typed` (pronunciation::spelledVowels). Then the
    // narrowing: only words of that many syllables (syllablesOf()), no place names. The
    // list is in the rhyme order, sorted mode off.
    struct RhymeCounts
    {
        int shown = 0; // in the list
        int found = 0; // before the choice of syllables (place names left out are not found)
        // A kind by sound in Dutch ran before the pronunciations were all there: the list
        // holds the words whose pronunciation was (soundProgress()).
        bool partial = false;
        // A kind by sound in Dutch without a pronouncer (espeak-ng's Dutch voice missing):
        // nothing can be found.
        bool withoutSounds = false;
    };
    RhymeCounts findRhymes(Languages language, RhymeKind kind, const QString& typed,
                           const RhymeNarrowing& narrowing, ListModel& list);

    // The pronunciations of the Dutch words (soundsofwords.h): from now on worked out by
    // `pronouncer` and kept in `file` (unless that is empty). A window calls it after
    // prepare(): they are read or worked out in the background at the lowest priority,
    // a word missing from the file (one added) alone. A program that answers questions
    // and ends calls it after useKeptOrder(): nothing is worked out until
    // waitForSounds() or a question that needs one word. Without it (or with a null
    // pronouncer), the kinds by sound have no pronunciations and the syllables of Dutch
    // words are those of their spelling.
    void useSounds(std::shared_ptr<Pronouncer> pronouncer, const QString& file);
    struct SoundProgress
    {
        std::size_t done = 0;   // Dutch words whose pronunciation is there
        std::size_t total = 0;  // Dutch words of the list
        bool ready = false;     // all there, and the searches use them
        bool available = false; // a pronouncer is in use
    };
    SoundProgress soundProgress() const;
    // Works out (or reads) every Dutch word's pronunciation now, keeps them in the file,
    // and uses them; `progress` is called now and then with what is done.
    void waitForSounds(const std::function<void(const SoundProgress&)>& progress = {});

    // The ending a word rhymes on, for a rhyme search on the word itself (Ctrl+R,
    // rijmop): in Dutch the part of the spelling from its stressed vowel (the vowel runs
    // counted from the end as its pronunciation counts vowels from the stress); in
    // Brammels the longest ending of the rhyme groups it ends on, else the part from the
    // vowel that the Dutch rules stress in it. Where no pronunciation can be had, the last
    // run of vowels and what follows (rhymeending.h).
    QString rhymeEndingOf(Languages language, const QString& word);
    // The syllables of a word, or of a line of words summed: Dutch by their pronunciations
    // (by their spelling where none can be had), Brammels by the runs of vowels of the
    // spelling. Works a Dutch word out alone when its pronunciation is not there yet.
    int syllablesOf(Languages language, const QString& text);
    // The same, for a word listed: only what is there, never worked out (for painting a
    // list).
    int listedSyllablesOf(Languages language, const QString& word) const;

    // The near words of `typed` (nearwords.h), at most `most`, best first: what the user
    // may have meant when the word lookup finds nothing. They need the order of all words:
    // none while the work prepare() started is still on it; after useKeptOrder(), they wait
    // for the work orderInBackground() started, or work the order out here (and keep it)
    // when nothing did. The texts stay as long as the lexicon stays loaded (until reset()).
    std::vector<NearWord> nearWords(Languages language, const QString& typed,
                                    std::size_t most = 10);

    // Calls onMatch(position) for every entry of `column` that is exactly `word` (in the
    // code page), in table order.
    template <typename OnMatch>
    void forEachEntryEqualTo(lexicon::Column column, std::string_view word, OnMatch&& onMatch);

private:
    using Column = lexicon::Column;

    // The index of one column, made on first use and kept until reset().
    const PrefixIndex& indexOf(Column column);

    // The word lookup's two ways to the same list: with the order of all words (the ranks
    // of the words found read off in order), and before it is ready (sorting them).
    // `typed` is not empty, in small letters.
    void lookUpInOrder(const TextOrder& order, Languages language, std::string_view typed,
                       ListModel& list);
    void lookUpBySorting(Languages language, std::string_view typed, ListModel& list);

    // Adds the words found to the list, each once, in the order of the word lists or in
    // the rhyme order.
    void addInOrder(FoundWords& found, Collation::Reading reading, ListModel& list);
    // What a rhyme list is narrowed to, for the words of a language.
    class Narrowing
    {
    public:
        Narrowing(const Searcher& searcher, Languages language, const RhymeNarrowing& narrowing)
            : language_(language), narrowing_(narrowing),
              index_(narrowing.syllables != RhymeNarrowing::kAny ? searcher.sounds_.index()
                                                                 : nullptr)
        {}
        bool bySyllables() const { return narrowing_.syllables != RhymeNarrowing::kAny; }
        // The pronunciations it reads the syllables of Dutch words from; null for Brammels,
        // or when there are none.
        const SoundIndex* dutchIndex() const { return language_.dutch ? index_.get() : nullptr; }
        const std::shared_ptr<const SoundIndex>& sharedIndex() const { return index_; }
        bool keepsSyllables(int count) const { return narrowing_.keepsSyllables(count); }
        // Whether a word found (a code-page text) stays in the list.
        bool keeps(std::string_view word) const;

    private:
        Languages language_;
        RhymeNarrowing narrowing_;
        std::shared_ptr<const SoundIndex> index_; // the pronunciations there are
    };
    // The same, leaving out what the narrowing does not keep: the words in the list, and
    // those found.
    std::pair<int, int> addInOrder(FoundWords& found, Collation::Reading reading, ListModel& list,
                                   const Narrowing& narrowing);

    // The rhyme search's three ways of finding words. With the order: the words ending
    // exactly on `ending` where they stand together in the rhyme order, in that order, in
    // `words`; false when too many texts end on its letters for this to be the quicker way.
    bool exactRhymesInOrder(const TextOrder& order, Languages language, std::string_view ending,
                            bool places, std::vector<std::string_view>& words) const;
    // The entries of a table a finder looks at: share `index` of `shares` equal shares (so
    // that two threads can find the words of a table at once).
    struct Share
    {
        int index;
        int shares;
        // The positions of the share of a table of `count` entries: [first, last].
        std::pair<int, int> of(int count) const
        {
            return {1 + count * index / shares, count * (index + 1) / shares};
        }
    };
    // The rhymes of a kind on the dialect side.
    void findDialectRhymes(RhymeKind kind, std::string_view ending, FoundWords& found,
                           Share share) const;
    // Every word of `column` whose last runs of vowels are those of `ending`.
    void findSpelledVowelRhymes(Column column, std::string_view ending, FoundWords& found,
                                Share share = {0, 1}) const;
    // The Dutch words (and place names, with `places`) that share the full or vowel key of
    // `typed`; `counts` says whether not every word's pronunciation was there for it, or
    // none can be had.
    void findDutchSoundRhymes(RhymeKind kind, const QString& typed, bool places, FoundWords& found,
                              RhymeCounts& counts);
    // The full and vowel key of a text that is no word of the list nor the spelled ending of
    // one, by what the pronouncer says of it; kNone where no word has it.
    std::pair<std::uint32_t, std::uint32_t> keysSoundingLike(const SoundIndex& index,
                                                             const QString& typed) const;
    // The syllables of a Dutch word of the list, or of any text (worked out where
    // `workOut`), with the index there is.
    int dutchSyllables(const SoundIndex* index, const QString& word, bool workOut) const;
    // Every dialect word that ends on one of the endings of rhyme group `group` and passes
    // the vowel rule for it.
    void findGroupRhymes(int group, FoundWords& found, Share share) const;
    // Every word of `column` that ends on `ending` followed by at most `extra` more
    // characters and passes the vowel rule.
    void findEndRhymes(Column column, std::string_view ending, std::size_t extra, FoundWords& found,
                       Share share = {0, 1}) const;
    // The highest-numbered rhyme group that holds `ending`; 0 when none does.
    int groupHolding(std::string_view ending) const;

    // The order of all words, once it is there (kept, or the work in the background done);
    // nothing before. The working memory follows it when it changes.
    const TextOrder* readyOrder();
    // Lets go of what the entries of the lists point into: lists may not read them since.
    void forgetViews();

    const lexicon::Lexicon& lexicon_;
    Collation collation_;
    std::array<std::unique_ptr<PrefixIndex>, lexicon::kColumns.size()> indexes_;
    OrderOfAllWords order_;
    SoundsOfWords sounds_{lexicon_, order_.pause()};
    bool answering_ = false;      // useKeptOrder(): a program that answers questions and ends
    std::uint64_t orderSeen_ = 0; // the generation of the order the working memory fits
    bool hadOrder_ = false;       // that order was there
    Marks marks_;
    // Working memory of the searches, kept from one to the next, so that a search that
    // finds hundreds of thousands of words does not take fresh memory each time.
    // The different texts of a long list put in order before the list shows its top
    // (before the order of all words is ready): more than a screen holds.
    static constexpr std::size_t kFirstInOrder = 1'000;
    // The entries a rhyme search without that order looks at from which two threads find
    // the words.
    static constexpr std::size_t kEnoughToFindOnTwo = 100'000;
    // Handed to a list whose rest is still to be put in order, and made anew.
    std::unique_ptr<TextSorter> sorter_ = std::make_unique<TextSorter>(collation_);
    // What a second thread finds, before its texts join those of sorter_.
    TextSorter secondSorter_{collation_};
    std::vector<std::string_view> keptWords_;
    std::vector<std::uint32_t> ranks_;
    // The syllables of the Dutch texts by their rank in the rhyme order (0 for the others),
    // for the index and the order they were read from.
    std::vector<std::uint8_t> syllablesByRhymeRank_;
    std::shared_ptr<const SoundIndex> syllablesIndex_;
    const TextOrder* syllablesOrder_ = nullptr;
    // Lives as long as the tables and the order that list entries point into.
    std::shared_ptr<const void> viewsAlive_ = std::make_shared<int>();
};

template <typename OnMatch>
void Searcher::forEachEntryEqualTo(lexicon::Column column, std::string_view word, OnMatch&& onMatch)
{
    indexOf(column).forEachEqualTo(word, onMatch);
}

} // namespace search
