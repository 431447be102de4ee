#pragma once

// Qt's own texts (a folder dialog's buttons, a text field's menu of editing) in Dutch, as
// the rest of the program speaks, from Qt's translations where they are installed (Debian's
// qt6-translations-l10n); in English otherwise. For the program's QApplication, once it is
// made; true when they were found.
namespace toolkit {

bool useDutchQtTexts();

} // namespace toolkit
