#include "rhymeending.h"

#include "keys.h"
#include "lexicon/codepage.h"
#include "textmatch.h"

namespace search {
namespace {

// A vowel of the sound rhyme's vowel rule.
bool isRuleVowel(QChar c)
{
    char b;
    return lexicon::codepage::tryNarrow(c, b) && isVowel(b);
}

// A vowel of the rule below: those, and y.
bool isRhymeVowel(QChar c)
{
    return isRuleVowel(c) || c == u'y';
}

// The last run of vowels and what follows it; the whole word without a vowel.
QString lastVowelsOn(const QString& word)
{
    qsizetype end = word.size();
    while (end > 0 && !isRhymeVowel(word[end - 1]))
        --end;
    if (end == 0)
        return word;
    qsizetype begin = end - 1;
    while (begin > 0 && isRhymeVowel(word[begin - 1]))
        --begin;
    return word.mid(begin);
}

// The longest ending of the rhyme groups that `word` ends with and passes the vowel rule
// with.
QString longestGroupEnding(const lexicon::RhymeGroups& groups, const QString& word)
{
    QString longest;
    for (int g = 1; g <= groups.count(); ++g) {
        for (int s = 1; s <= groups.slotCount(g); ++s) {
            const QString e = lexicon::codepage::widen(groups.ending(g, s));
            if (e.size() <= longest.size() || !word.endsWith(e))
                continue;
            const qsizetype at = word.size() - e.size();
            if (at > 0 && isRuleVowel(word[at - 1]) && isRuleVowel(e.front()))
                continue;
            longest = e;
        }
    }
    return longest;
}

} // namespace

QString groupEndingOf(const lexicon::RhymeGroups& groups, const QString& word)
{
    return longestGroupEnding(groups, lowerAToZ(word));
}

QString rhymeEnding(const lexicon::RhymeGroups& groups, Languages language, const QString& word)
{
    const QString lowered = lowerAToZ(word);
    if (language.dialect) {
        if (QString ending = longestGroupEnding(groups, lowered); !ending.isEmpty())
            return ending;
    }
    return lastVowelsOn(lowered);
}

} // namespace search
