#pragma once

#include <QByteArray>
#include <QString>

namespace hunspell {

// What an extension of LibreOffice with a spelling dictionary holds beside the .dic and
// .aff files (named by kFileName, kLanguageTag says their language).
struct ExtensionText
{
    QString listName;   // the word list's name, in the name LibreOffice shows
    QString version;    // the extension's version: numbers with dots, later is higher
    QByteArray licence; // the word list's licence (LICENSE), when it has one
    QByteArray dic;
    QByteArray aff;
};

// META-INF/manifest.xml: names dictionaries.xcu as configuration data.
QByteArray manifestXml();

// description.xml: identifier, version, the name shown (with the word list's), the
// platform (all) and, with a licence, the licence shown to accept when installing.
QByteArray descriptionXml(const ExtensionText& text);

// dictionaries.xcu: the Hunspell dictionary (the .dic and .aff beside it) for the language
// tag.
QByteArray dictionariesXcu();

// The name LibreOffice shows for the extension.
QString displayName(const QString& listName);

// The .oxt file: a zip archive of the above, the .dic and .aff, and the licence as LICENSE.
// Throws lexicon::Error when it cannot be made.
QByteArray extensionPackage(const ExtensionText& text);

} // namespace hunspell
