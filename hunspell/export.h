#pragma once

#include "lexicon/tables.h"

#include <QDateTime>
#include <QDir>
#include <QString>

// The Brammels words of a word list as a spelling dictionary for Hunspell, and as an
// extension that installs it in LibreOffice.
namespace hunspell {

// What was written: the three files' paths and the number of words.
struct Written
{
    QString dic;
    QString aff;
    QString oxt;
    std::size_t words = 0;
};

// Writes brammels.dic, brammels.aff and brammels.oxt (dictionaryname.h) of the dialect
// words and the places' dialect names of `lexicon` into `target`, made when missing. Each
// file is replaced whole or left as it was (QSaveFile). The extension names the word list
// by its folder `listFolder` and carries its LICENSE file when there is one; its version
// is the time `when` (year.month.day.hhmm, UTC), later for a later dictionary. Throws
// lexicon::Error, with the path, when a file cannot be written.
Written writeDictionary(const lexicon::Lexicon& lexicon, const QDir& listFolder,
                        const QString& target, const QDateTime& when);

} // namespace hunspell
