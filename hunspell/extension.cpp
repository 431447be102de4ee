/*
 * Builds a LibreOffice extension in memory: three XML documents and the zip archive that holds
 * them beside the dictionary's own bytes. The documents hang together by file name: the manifest
 * points to dictionaries.xcu, which points to the .aff and .dic, and description.xml points to the
 * licence. The names given to the archive entries must therefore stay equal to those written
 * inside the XML. Nothing is shared between calls but constants, so the documents can be made in
 * any order.
 */
#include "extension.h"

#include "dictionaryname.h"
#include "ziparchive.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace hunspell {
namespace {

// XML namespaces are compared as text, so a change of one character makes the elements unknown to
// their reader.
const QString kManifest = u"http://openoffice.org/2001/manifest"_s;
const QString kDescription = u"http://openoffice.org/extensions/description/2006"_s;
const QString kXlink = u"http://www.w3.org/1999/xlink"_s;
const QString kRegistry = u"http://openoffice.org/2001/registry"_s;
const QString kSchema = u"http://www.w3.org/2001/XMLSchema"_s;
const QString kLicenceFile = u"LICENSE"_s;

QXmlStreamWriter& startDocument(QXmlStreamWriter& xml)
{
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    return xml;
}

} // namespace

QString displayName(const QString& listName)
{
    return u"Brammels: spellingwoordenboek van de woordenlijst "_s + listName + u" (Tolvenaar)"_s;
}

QByteArray manifestXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml);
    // Declared before the element opens, the prefix lands on that element; otherwise the writer
    // would make up a prefix of its own.
    xml.writeNamespace(kManifest, u"manifest"_s);
    xml.writeStartElement(kManifest, u"manifest"_s);
    xml.writeStartElement(kManifest, u"file-entry"_s);
    xml.writeAttribute(kManifest, u"full-path"_s, u"dictionaries.xcu"_s);
    xml.writeAttribute(kManifest, u"media-type"_s,
                       u"application/vnd.sun.star.configuration-data"_s);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray descriptionXml(const ExtensionText& text)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml);
    xml.writeDefaultNamespace(kDescription);
    xml.writeNamespace(kXlink, u"xlink"_s);
    xml.writeStartElement(kDescription, u"description"_s);
    // An empty element takes the attributes written right after it and closes itself at the next
    // write, so it has no writeEndElement.
    xml.writeEmptyElement(kDescription, u"identifier"_s);
    xml.writeAttribute(u"value"_s, kExtensionIdentifier);
    xml.writeEmptyElement(kDescription, u"version"_s);
    xml.writeAttribute(u"value"_s, text.version);
    xml.writeStartElement(kDescription, u"display-name"_s);
    xml.writeStartElement(kDescription, u"name"_s);
    xml.writeAttribute(u"lang"_s, u"nl"_s);
    // The writer escapes the text: a list folder named "A & B" gives "A &amp; B".
    xml.writeCharacters(displayName(text.listName));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEmptyElement(kDescription, u"platform"_s);
    xml.writeAttribute(u"value"_s, u"all"_s);
    // The same condition as in extensionPackage, so that the link never names an entry the archive
    // lacks.
    if (!text.licence.isEmpty()) {
        xml.writeStartElement(kDescription, u"registration"_s);
        xml.writeStartElement(kDescription, u"simple-license"_s);
        xml.writeAttribute(u"accept-by"_s, u"user"_s);
        xml.writeAttribute(u"suppress-on-update"_s, u"true"_s);
        xml.writeEmptyElement(kDescription, u"license-text"_s);
        xml.writeAttribute(kXlink, u"href"_s, kLicenceFile);
        xml.writeAttribute(u"lang"_s, u"nl"_s);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray dictionariesXcu()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml);
    xml.writeNamespace(kRegistry, u"oor"_s);
    // The writer sees "xs" only inside the text of a type attribute, where it checks no prefixes:
    // without this line "xs:string" would be written undeclared.
    xml.writeNamespace(kSchema, u"xs"_s);
    xml.writeStartElement(kRegistry, u"component-data"_s);
    xml.writeAttribute(kRegistry, u"name"_s, u"Linguistic"_s);
    xml.writeAttribute(kRegistry, u"package"_s, u"org.openoffice.Office"_s);
    xml.writeStartElement(u"node"_s);
    xml.writeAttribute(kRegistry, u"name"_s, u"ServiceManager"_s);
    xml.writeStartElement(u"node"_s);
    xml.writeAttribute(kRegistry, u"name"_s, u"Dictionaries"_s);
    xml.writeStartElement(u"node"_s);
    xml.writeAttribute(kRegistry, u"name"_s, u"HunSpellDic_"_s + kFileName);
    xml.writeAttribute(kRegistry, u"op"_s, u"fuse"_s);
    // Must be called while the dictionary's node is open, as each prop becomes a child of it.
    const auto property = [&](const QString& name, const QString& type, const QString& value) {
        xml.writeStartElement(u"prop"_s);
        xml.writeAttribute(kRegistry, u"name"_s, name);
        xml.writeAttribute(kRegistry, u"type"_s, type);
        xml.writeTextElement(u"value"_s, value);
        xml.writeEndElement();
    };
    // The blank separates two list items: "%origin%/brammels.aff" and "%origin%/brammels.dic". A
    // blank in kFileName would split a path.
    property(u"Locations"_s, u"oor:string-list"_s,
             u"%origin%/"_s + kFileName + u".aff %origin%/"_s + kFileName + u".dic"_s);
    property(u"Format"_s, u"xs:string"_s, u"DICT_SPELL"_s);
    property(u"Locales"_s, u"oor:string-list"_s, kLanguageTag);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray extensionPackage(const ExtensionText& text)
{
    std::vector<ZipEntry> entries{
        {u"META-INF/manifest.xml"_s, manifestXml()}, {u"description.xml"_s, descriptionXml(text)},
        {u"dictionaries.xcu"_s, dictionariesXcu()},  {kFileName + u".dic"_s, text.dic},
        {kFileName + u".aff"_s, text.aff},
    };
    // Left out when empty, as description.xml then has no link to it.
    if (!text.licence.isEmpty())
        entries.push_back({kLicenceFile, text.licence});
    return zipArchive(entries);
}

} // namespace hunspell
