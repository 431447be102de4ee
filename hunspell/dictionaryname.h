#pragma once

#include <QString>

// What the spelling dictionary of the Brammels words is called, for Hunspell and for
// LibreOffice.
namespace hunspell {

// The name of its files: brammels.dic, brammels.aff, brammels.oxt. Hunspell finds a
// dictionary by the path without its ending (hunspell -d DOELMAP/brammels).
inline const QString kFileName = QStringLiteral("brammels");

// Its language tag (BCP 47): Dutch (nl), the language Brammels is written as a variety of,
// with a private-use subtag of its own, since no registered subtag names the dialect. A
// text marked with it keeps Dutch's hyphenation and sorting where a program has no rules
// of its own for the tag.
inline const QString kLanguageTag = QStringLiteral("nl-x-brammels");

// The extension's identifier in LibreOffice: one for every version, so that a newer one
// takes the older one's place.
inline const QString kExtensionIdentifier = QStringLiteral("org.tolvenaar.spelling.brammels");

} // namespace hunspell
