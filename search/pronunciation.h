#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// What a word's sound and spelling tell of its rhyme and its syllables.
//
// A pronunciation is kept as its phonemes, each named as the engine names it, separated by
// single spaces; a vowel phoneme's name begins with the mark of its stress: "'" primary,
// "," secondary, "." none. Consonants carry no mark. vlinder: "v l 'I n d .@ r".
namespace search::pronunciation {

struct Keys
{
    // The phonemes from the vowel of the last primary stress to the end, without their
    // marks, separated by spaces ("I n d @ r"): what the words of a full rhyme share. From
    // the first vowel when no vowel carries a primary stress; empty without a vowel.
    std::string full;
    // The vowels of `full` alone, separated by spaces ("I @"): what the words of a vowel
    // rhyme share.
    std::string vowels;
    // The vowel phonemes of the whole pronunciation.
    int syllables = 0;
    // The vowel phonemes of `full`, the stressed one included.
    int vowelsFromStress = 0;
};

// The keys of a kept pronunciation.
Keys keysOf(std::string_view kept);

// Whether `kept` is a pronunciation as it is kept: names of printable ASCII characters
// other than the space, separated by single spaces. An empty text is one (a word the
// engine gave nothing for).
bool isWellFormed(std::string_view kept);

// The runs of vowels of a spelling: the 25 vowels of the rhyme filter and y, capitals as
// their small letters; a vowel with a diaeresis (ë, ï, ö, ü, ä) begins a run of its own.
struct VowelRun
{
    qsizetype begin = 0;
    qsizetype end = 0; // one past
};
std::vector<VowelRun> vowelRunsOf(QStringView word);

// The syllables of a spelling: its runs of vowels (a word without a vowel has none).
int spelledSyllables(QStringView word);

// The part of `word` from the `runsFromEnd`-th run of vowels counted from its end (1: the
// last run) to its end; from the first run when it has fewer, the whole word when it has
// none, or when `runsFromEnd` is below 1.
QString endingFromRun(QStringView word, int runsFromEnd);

// The vowel runs of `word` from the `runsFromEnd`-th from its end, their texts in small
// letters separated by spaces ("oa e"): what a vowel rhyme in the spelling compares. All
// its runs when `runsFromEnd` is below 1.
std::string spelledVowels(QStringView word, int runsFromEnd = 0);

// The same runs in a code-page text (the tables' words), read from its end: calls
// onRun(run) for each, the last first, until onRun returns false.
bool isSpelledVowel(char b);
bool beginsARun(char b); // a vowel with a diaeresis
template <typename OnRun>
void forEachRunFromEnd(std::string_view word, OnRun&& onRun)
{
    std::size_t end = word.size();
    while (end > 0) {
        while (end > 0 && !isSpelledVowel(word[end - 1]))
            --end;
        if (end == 0)
            return;
        std::size_t begin = end - 1;
        while (begin > 0 && !beginsARun(word[begin]) && isSpelledVowel(word[begin - 1]))
            --begin;
        if (!onRun(word.substr(begin, end - begin)))
            return;
        end = begin;
    }
}
// Where endingFromRun() begins in a code-page text.
std::size_t endingFromRunAt(std::string_view word, int runsFromEnd);

} // namespace search::pronunciation
