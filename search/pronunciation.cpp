/*
 * Turns a word's kept pronunciation into rhyme keys, and its spelling into runs of vowels, so that
 * either can be compared or counted. The pronunciation side splits the text into phonemes and
 * builds the keys from the stressed vowel on. The spelling side first narrows the word to one byte
 * a character, then walks its runs from the end with the header's template, which calls back the
 * two byte tests defined here. Offsets found in those bytes therefore serve as offsets in the word
 * itself. Nothing is kept between calls.
 */
#include "pronunciation.h"

#include "lexicon/codepage.h"
#include "textmatch.h"

#include <algorithm>

namespace search::pronunciation {
namespace {

bool isMark(char c)
{
    return c == '\'' || c == ',' || c == '.';
}

// One phoneme of a kept pronunciation: its name without the mark, and the mark (0 for a
// consonant).
struct Phoneme
{
    // Points into the kept text, which must outlive the phoneme.
    std::string_view name;
    char mark = 0;
};

// Tolerates text that isWellFormed() would refuse: doubled spaces and a mark standing alone give
// no phoneme.
template <typename OnPhoneme>
void forEachPhoneme(std::string_view kept, OnPhoneme&& onPhoneme)
{
    std::size_t at = 0;
    while (at < kept.size()) {
        std::size_t end = kept.find(' ', at);
        if (end == std::string_view::npos)
            end = kept.size();
        std::string_view name = kept.substr(at, end - at);
        char mark = 0;
        if (!name.empty() && isMark(name.front())) {
            mark = name.front();
            name.remove_prefix(1);
        }
        if (!name.empty())
            onPhoneme(Phoneme{name, mark});
        at = end + 1;
    }
}

void append(std::string& to, std::string_view name)
{
    if (!to.empty())
        to += ' ';
    to += name;
}

// The word in the code page, a character the code page lacks as a byte that is no vowel:
// a byte a character, so that a place in it is the same place in the word.
std::string narrowed(QStringView word)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(word.size()));
    for (const QChar c : word) {
        char b = 0;
        bytes += lexicon::codepage::tryNarrow(c, b) ? b : '\0';
    }
    return bytes;
}

bool isSmallVowel(char b)
{
    return b == 'y' || isVowel(b);
}

bool hasDiaeresis(char b)
{
    // Where char is signed, these letters are negative and would match none of the labels without
    // the cast.
    switch (static_cast<unsigned char>(b)) {
    case 0xE4: // ä
    case 0xEB: // ë
    case 0xEF: // ï
    case 0xF6: // ö
    case 0xFC: // ü
        return true;
    default:
        return false;
    }
}

} // namespace

// Reads twice, since which primary stress is the last is known only at the end. For "v l 'I n d .@
// r" the stress is at index 2, so `full` starts there and both vowels count.
Keys keysOf(std::string_view kept)
{
    // The vowels, where the last primary stress falls among them.
    std::vector<Phoneme> phonemes;
    int lastPrimary = -1;
    int firstVowel = -1;
    forEachPhoneme(kept, [&](Phoneme p) {
        if (p.mark != 0) {
            if (firstVowel < 0)
                firstVowel = static_cast<int>(phonemes.size());
            // A later primary stress overwrites an earlier one.
            if (p.mark == '\'')
                lastPrimary = static_cast<int>(phonemes.size());
        }
        phonemes.push_back(p);
    });
    Keys keys;
    const int from = lastPrimary >= 0 ? lastPrimary : firstVowel;
    for (int i = 0; i < static_cast<int>(phonemes.size()); ++i) {
        const Phoneme& p = phonemes[static_cast<std::size_t>(i)];
        const bool vowel = p.mark != 0;
        // Counted before the skip below, so that vowels ahead of the stress are syllables too.
        keys.syllables += vowel ? 1 : 0;
        if (from < 0 || i < from)
            continue;
        append(keys.full, p.name);
        if (vowel) {
            append(keys.vowels, p.name);
            ++keys.vowelsFromStress;
        }
    }
    return keys;
}

// Checks only characters and spacing, not whether marks make sense.
bool isWellFormed(std::string_view kept)
{
    if (kept.empty())
        return true;
    bool atStart = true; // of a name: a name is not empty
    for (const char c : kept) {
        if (c == ' ') {
            if (atStart)
                return false; // an empty name
            atStart = true;
            continue;
        }
        if (c <= ' ' || c > '~')
            return false;
        atStart = false;
    }
    // Still at a start here means a trailing space.
    return !atStart;
}

std::vector<VowelRun> vowelRunsOf(QStringView word)
{
    const std::string bytes = narrowed(word);
    std::vector<VowelRun> runs;
    forEachRunFromEnd(bytes, [&](std::string_view run) {
        // The run is a view into `bytes`, so the distance between the pointers is its offset.
        const auto begin = static_cast<qsizetype>(run.data() - bytes.data());
        runs.push_back(VowelRun{begin, begin + static_cast<qsizetype>(run.size())});
        return true;
    });
    // The walk gives the last run first; callers get them in reading order. "zeeën" gives [1, 3)
    // and [3, 4), as the ë starts anew.
    std::reverse(runs.begin(), runs.end());
    return runs;
}

int spelledSyllables(QStringView word)
{
    return static_cast<int>(vowelRunsOf(word).size());
}

QString endingFromRun(QStringView word, int runsFromEnd)
{
    return word.mid(static_cast<qsizetype>(endingFromRunAt(narrowed(word), runsFromEnd)))
        .toString();
}

std::string spelledVowels(QStringView word, int runsFromEnd)
{
    const std::vector<VowelRun> runs = vowelRunsOf(word);
    std::size_t first = 0;
    // With three runs and 2 asked for, starts at index 1; a number out of range leaves 0, thus all
    // runs.
    if (runsFromEnd >= 1 && static_cast<std::size_t>(runsFromEnd) < runs.size())
        first = runs.size() - static_cast<std::size_t>(runsFromEnd);
    const std::string bytes = narrowed(word);
    std::string key;
    for (std::size_t r = first; r < runs.size(); ++r) {
        if (!key.empty())
            key += ' ';
        for (qsizetype i = runs[r].begin; i < runs[r].end; ++i)
            key += lexicon::codepage::lowerCapitals(bytes[static_cast<std::size_t>(i)]);
    }
    return key;
}

bool isSpelledVowel(char b)
{
    return isSmallVowel(lexicon::codepage::lowerCapitals(b));
}

bool beginsARun(char b)
{
    return hasDiaeresis(lexicon::codepage::lowerCapitals(b));
}

// Each run met moves `at` further left, so a word with too few runs ends at its first. In
// "vlinder", 1 gives 5 ("er") and 2 gives 2 ("inder").
std::size_t endingFromRunAt(std::string_view word, int runsFromEnd)
{
    if (runsFromEnd < 1)
        return 0;
    std::size_t at = word.size();
    int runs = 0;
    forEachRunFromEnd(word, [&](std::string_view run) {
        at = static_cast<std::size_t>(run.data() - word.data());
        return ++runs < runsFromEnd;
    });
    return runs == 0 ? 0 : at;
}

} // namespace search::pronunciation
