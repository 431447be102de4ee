#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace hunspell {
struct Written;
}

// "Spellingwoordenboek maken…" (Ctrl+Shift+W, the lists' menu): a folder chosen, the
// spelling dictionary of the open word list's Brammels words written into it
// (hunspell/export.h), and a note on how to install it.

// What asks the user for the folder to write into: the folder chosen, or empty when the
// user chose none. The window asks with the toolkit's folder dialog; tests give their own.
using FolderChooser = std::function<QString(QWidget* parent, const QString& caption)>;

// The folder dialog (QFileDialog::getExistingDirectory), starting in the user's home.
QString chooseFolderWithDialog(QWidget* parent, const QString& caption);

// The folder dialog's title.
QString spellingDictionaryFolderCaption();

// The note shown once the dictionary is written: where, how many words, and how to install
// it in LibreOffice (the .oxt) or another program (the .dic and .aff).
QString spellingDictionaryNote(const hunspell::Written& written);

// What the window says once it is written (the note's first sentence).
QString spellingDictionaryAnnouncement(const hunspell::Written& written);
