/*
 * Turns the searcher's near words for a typed text into lines to show and a sentence to say.
 * nearWordLines() widens each stored word and settles its language once, so the line, its spoken
 * form and the message need no searcher afterwards.
 */
#include "nearwordlines.h"

#include "info.h"
#include "lexicon/codepage.h"
#include "search/searcher.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace present {

QString nearWordsCaption()
{
    return u"Bedoelde u:"_s;
}

QString NearWordLine::line() const
{
    return otherLanguage ? word + u" – "_s + languageName(language) : word;
}

QString NearWordLine::spoken() const
{
    return otherLanguage ? word + u", "_s + languageName(language) : word;
}

std::vector<NearWordLine> nearWordLines(search::Searcher& searcher, search::Languages searched,
                                        const QString& typed)
{
    // Both flags are flipped: Dutch searched gives Brammels, and the reverse. This names a
    // language only when exactly one flag of `searched` is set.
    const search::Languages other{.dutch = !searched.dutch, .dialect = !searched.dialect};
    std::vector<NearWordLine> found;
    for (const search::NearWord& near : searcher.nearWords(searched, typed)) {
        found.push_back({lexicon::codepage::widen(near.text), near.otherLanguage,
                         near.otherLanguage ? other : searched});
    }
    return found;
}

QString languageName(search::Languages language)
{
    return language.dutch ? u"Nederlands"_s : u"Brammels"_s;
}

QString nothingFoundMessage(const std::vector<NearWordLine>& nearWords)
{
    const QString nothing = foundMessage(0);
    if (nearWords.empty())
        return nothing;
    const std::size_t named = std::min<std::size_t>(nearWords.size(), 3);
    QString list;
    for (std::size_t i = 0; i < named; ++i) {
        // " of " goes before the last word named, not the last in the list: of five near words a
        // to e the message names "a, b of c?".
        if (i > 0)
            list += i + 1 == named ? u" of "_s : u", "_s;
        list += nearWords[i].line();
    }
    return nothing + u". "_s + nearWordsCaption() + u' ' + list + u'?';
}

} // namespace present
