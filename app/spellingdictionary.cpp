/*
 * Asks for a folder and builds the Dutch texts around the making of a spelling dictionary. The
 * texts draw on the word count and the file paths in `written`; no dictionary is written here. The
 * note opens with the announcement itself, so the two cannot differ.
 */
#include "spellingdictionary.h"

#include "hunspell/dictionaryname.h"
#include "hunspell/export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

QString chooseFolderWithDialog(QWidget* parent, const QString& caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, QDir::homePath());
}

QString spellingDictionaryFolderCaption()
{
    return u"Map voor het spellingwoordenboek kiezen"_s;
}

QString spellingDictionaryAnnouncement(const hunspell::Written& written)
{
    // The cast selects a toString() overload for whole numbers; the Dutch locale groups thousands
    // with a point, so 12345 reads 12.345.
    return u"Spellingwoordenboek gemaakt met "_s +
           QLocale(QLocale::Dutch).toString(static_cast<qulonglong>(written.words)) +
           u" Brammelse woorden in "_s +
           QDir::toNativeSeparators(QFileInfo(written.oxt).absolutePath()) + u'.';
}

QString spellingDictionaryNote(const hunspell::Written& written)
{
    const QString oxt = QFileInfo(written.oxt).fileName();
    // Adjacent literals are joined before _s applies, so the pieces without a prefix become UTF-16
    // text as well.
    return spellingDictionaryAnnouncement(written) + u"\n\n"_s +
           u"In LibreOffice: Extra > Extensiebeheer > Toevoegen…, kies "_s + oxt +
           u" en start LibreOffice opnieuw. Geef de tekst daarna de taal van het woordenboek "
           "(taalcode "_s +
           hunspell::kLanguageTag +
           u") via Opmaak > Teken… > Lettertype > Taal.\n\n"
           "Andere programma's die met Hunspell de spelling nakijken, gebruiken "_s +
           QFileInfo(written.dic).fileName() + u" en "_s + QFileInfo(written.aff).fileName() +
           u" samen, in hun map met woordenboeken."_s;
}
