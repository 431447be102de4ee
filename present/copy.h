#pragma once

#include <QString>

namespace present {

// The word in a line of the result list, as Ctrl+C copies it: the tab and the kind label
// go, then the four-space indent; a word that holds one of the phrases of inflected forms
// ("     meervoud       : ", "     verkleinwoord: ", "vervoeging 1", "vervoeging 2") loses
// the first 22, 20 or 21 characters; a remark goes: the 150 characters from " (" on. Of a
// line "    zie ook: woning" the word referred to.
QString bareWord(QString line);

// What a line of a word to see as well begins with after its indent: "zie ook: ".
QString referenceMark();

} // namespace present
