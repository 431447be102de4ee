#pragma once

#include <QString>

// The syllables as the user reads and hears them: a word's count beside it in the search
// list, and the choice of syllables that narrows a rhyme list.
namespace present {

// "1 lettergreep", "2 lettergrepen".
QString syllableCount(int syllables);
// A word of the search list as a screen reader reads it: "vlinder, 2 lettergrepen"; the
// word alone when its count is not known (0).
QString wordWithSyllables(const QString& word, int syllables);

// The choices of syllables (search::RhymeNarrowing's: kAny, 1 to 5, kSixOrMore) as the
// lists' menu shows them: "Alle", "1", …, "5", "6 of meer".
QString syllablesChoiceItem(int choice);
// A choice as a count: "1 lettergreep", "2 lettergrepen", "6 of meer lettergrepen"; for all,
// "alle lettergrepen".
QString syllablesChoiceCount(int choice);
// Said when the user chooses: "Lettergrepen: 2", "Lettergrepen: alle".
QString syllablesChosenMessage(int choice);
// Said when the user turns "Zonder plaatsnamen" on or off.
QString withoutPlacesMessage(bool withoutPlaces);

} // namespace present
