/*
 * Puts the searcher's suggestions for a typed text into words, for the eye with a dash before the
 * language and for the ear with a comma. suggestions() copies what it needs into the entries, from
 * which nothingFoundMessage() then makes one question.
 */
#include "suggestions.h"

#include "info.h"
#include "lexicon/codepage.h"
#include "search/searcher.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace present {

QString suggestionsCaption()
{
    return u"Bedoelde u:"_s;
}

QString Suggestion::line() const
{
    return otherLanguage ? word + u" – "_s + languageName(language) : word;
}

QString Suggestion::spoken() const
{
    return otherLanguage ? word + u", "_s + languageName(language) : word;
}

std::vector<Suggestion> suggestions(search::Searcher& searcher, search::Languages searched,
                                    const QString& typed)
{
    const search::Languages other{.dutch = !searched.dutch, .dialect = !searched.dialect};
    std::vector<Suggestion> found;
    for (const search::NearWord& near : searcher.suggest(searched, typed)) {
        // The searcher's order is kept, and it matters: the message names the entries at the
        // front. A word of the language searched gets `searched`, though its lines leave the
        // language out.
        found.push_back({lexicon::codepage::widen(near.text), near.otherLanguage,
                         near.otherLanguage ? other : searched});
    }
    return found;
}

QString languageName(search::Languages language)
{
    return language.dutch ? u"Nederlands"_s : u"Brammels"_s;
}

QString nothingFoundMessage(const std::vector<Suggestion>& suggestions)
{
    const QString nothing = foundMessage(0);
    if (suggestions.empty())
        return nothing;
    // At most three are named, however long the list. One gives "a?", two "a of b?", as the
    // separator is chosen by the number named.
    const std::size_t named = std::min<std::size_t>(suggestions.size(), 3);
    QString list;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            list += i + 1 == named ? u" of "_s : u", "_s;
        list += suggestions[i].line();
    }
    return nothing + u". "_s + suggestionsCaption() + u' ' + list + u'?';
}

} // namespace present
