/*
 * Words syllable counts and the choices that narrow a rhyme list. syllableCount() settles singular
 * or plural for the others, and the two special choices are caught before a number is printed.
 */
#include "syllables.h"

#include "search/choices.h"

using namespace Qt::StringLiterals;

namespace present {

QString syllableCount(int syllables)
{
    return QString::number(syllables) + (syllables == 1 ? u" lettergreep"_s : u" lettergrepen"_s);
}

QString wordWithSyllables(const QString& word, int syllables)
{
    // Zero or less means no known count, so no "0 lettergrepen" is said.
    if (syllables <= 0)
        return word;
    return word + u", "_s + syllableCount(syllables);
}

QString syllablesChoiceItem(int choice)
{
    if (choice == search::RhymeNarrowing::kAny)
        return u"Alle"_s;
    if (choice == search::RhymeNarrowing::kSixOrMore)
        return u"6 of meer"_s;
    return QString::number(choice);
}

QString syllablesChoiceCount(int choice)
{
    if (choice == search::RhymeNarrowing::kAny)
        return u"alle lettergrepen"_s;
    if (choice == search::RhymeNarrowing::kSixOrMore)
        return u"6 of meer lettergrepen"_s;
    // Only plain numbers get here, so choice 1 gives the singular.
    return syllableCount(choice);
}

QString syllablesChosenMessage(int choice)
{
    // The menu's "Alle" stands after a colon here, hence the lower case; digits are unaffected.
    return u"Lettergrepen: "_s + syllablesChoiceItem(choice).toLower();
}

QString withoutPlacesMessage(bool withoutPlaces)
{
    return withoutPlaces ? u"Zonder plaatsnamen: plaatsnamen staan niet in de rijmlijsten"_s
                         : u"Met plaatsnamen: plaatsnamen staan weer in de rijmlijsten"_s;
}

} // namespace present
