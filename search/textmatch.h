#pragma once

#include <QStringView>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How the searches compare typed text with the words of the lexicon. The words are
// single-byte texts in the code page; typed text is narrowed to it once, which compares the
// same as widening every word.
namespace search {

// The typed text in the code page; nothing when it holds a character the code page lacks,
// which no word can hold.
std::optional<std::string> toCodePage(QStringView typed);

// True when `word` begins with `t`; never for an empty t.
inline bool beginsWith(std::string_view word, std::string_view t)
{
    return !t.empty() && word.starts_with(t);
}

// True when `w` ends on `e` followed by exactly m more characters (e at least one
// character). Letter case counts.
inline bool endMatches(std::string_view w, std::string_view e, std::size_t m)
{
    // The last character of the ending first: it rules out most words at once.
    return !e.empty() && w.size() >= e.size() + m && w[w.size() - m - 1] == e.back() &&
           w.substr(w.size() - m - e.size(), e.size()) == e;
}

// The 25 small vowels of the rhyme filter: a e i o u, à á â ä, è é ê ë ì í î ï, ò ó ô ö,
// ù ú û ü.
bool isVowel(char c);

// The vowel rule of the rhyme filter, for a word w that end-matches e with m extra
// characters: true (reject) when e begins with a vowel and the character just before that
// occurrence of e in w is a vowel too.
inline bool vowelRuleRejects(std::string_view w, std::string_view e, std::size_t m)
{
    const std::size_t at = w.size() - m - e.size();
    return isVowel(e.front()) && at >= 1 && isVowel(w[at - 1]);
}

} // namespace search
