#pragma once

#include "lexicon/tables.h"

#include <QDir>
#include <QString>
#include <QTextStream>

namespace cli {

// hunspell DOELMAP: the spelling dictionary of the Brammels words of `lexicon` (read from
// `listFolder`) written into `target`; the three files written and the number of words on
// `out`. A file that cannot be written is said on `err`, status 4.
int writeSpellingDictionary(const lexicon::Lexicon& lexicon, const QDir& listFolder,
                            const QString& target, QTextStream& out, QTextStream& err);

} // namespace cli
