/*
 * Has hunspell::writeDictionary() write the files, stamped with the current time in UTC, and turns
 * the outcome into lines of text and an exit status.
 */
#include "spellingdictionary.h"

#include "cli.h"
#include "hunspell/export.h"
#include "lexicon/error.h"

#include <QDateTime>

namespace cli {

int writeSpellingDictionary(const lexicon::Lexicon& lexicon, const QDir& listFolder,
                            const QString& target, QTextStream& out, QTextStream& err)
{
    hunspell::Written written;
    try {
        written =
            hunspell::writeDictionary(lexicon, listFolder, target, QDateTime::currentDateTimeUtc());
    } catch (const lexicon::Error& e) {
        // Nothing has gone to `out` yet, so a failed run names no file as written. Another kind of
        // exception passes on to the caller.
        err << e.text() << '\n';
        return kDataError;
    }
    out << "geschreven: " << QDir::toNativeSeparators(written.dic) << '\n'
        << "geschreven: " << QDir::toNativeSeparators(written.aff) << '\n'
        << "geschreven: " << QDir::toNativeSeparators(written.oxt) << '\n'
        << "woorden: " << written.words << '\n';
    return kOk;
}

} // namespace cli
