#include "wordlanguage.h"

#include "keys.h"
#include "lexicon/codepage.h"
#include "listmodel.h"
#include "searcher.h"

namespace search {

using lexicon::Column;

WordLanguage::WordLanguage(Searcher& searcher) : searcher_(searcher), places_(searcher.lexicon()) {}

Languages WordLanguage::of(const QString& word, Languages searched)
{
    if (!searched.dutch || searched.dialect)
        return searched;
    const std::string text = lexicon::codepage::narrow(word);
    const auto holds = [&](Column column) {
        bool found = false;
        searcher_.forEachEntryEqualTo(column, text, [&](int) { found = true; });
        return found;
    };
    // One word at a time the indexes of the word lookup answer at once; many words in a
    // row (once the table of the place names is there) the table does.
    const bool dialectPlace =
        places_.gathered() ? places_.sidesOf(text).dialect : holds(Column::PlacesDialect);
    if (!dialectPlace)
        return searched;
    const bool dutchPlace =
        places_.gathered() ? places_.sidesOf(text).dutch : holds(Column::PlacesDutch);
    if (dutchPlace || holds(Column::DictionaryDutch))
        return searched;
    return kDialect;
}

bool WordLanguage::isWordOf(const QString& typed, Languages language)
{
    const QString text = wordText(typed);
    if (text.isEmpty())
        return false;
    ListModel listed;
    searcher_.lookUp(language, text, listed);
    for (int i = 0; i < listed.count(); ++i) {
        const QString word = listed.item(i);
        if (wordText(word) != text)
            continue; // a longer word it begins (most of what a short text lists)
        const Languages in = of(word, language);
        if (in.dutch == language.dutch && in.dialect == language.dialect)
            return true;
    }
    return false;
}

bool WordLanguage::isPlaceName(const QString& word)
{
    const PlaceNames::Sides sides = places_.sidesOf(lexicon::codepage::narrow(word));
    return sides.dutch || sides.dialect;
}

} // namespace search
