#pragma once

#include "search/choices.h"

#include <QByteArray>
#include <QString>

// The text of "Tekst nakijken" kept between runs, so that a poem in progress is not lost:
// tolvenaar/nakijken.txt in the user's state folder ($XDG_STATE_HOME, or ~/.local/state
// when that is unset or not an absolute path), a plain UTF-8 text whose first line names
// the language checked ("Taal: Brammels" or "Taal: Nederlands"), the text after it as it
// was. Looked up each time, so that tests can point it elsewhere.
QString keptCheckTextFile();

struct KeptCheckText
{
    QString text;
    search::Languages language = search::kDialect;

    bool operator==(const KeptCheckText& other) const
    {
        return text == other.text && language.dutch == other.language.dutch &&
               language.dialect == other.language.dialect;
    }
};

// The file's bytes for `kept`, and back. A file without the language line is all text, in
// Brammels; bytes that are not UTF-8 are read as well as they go.
QByteArray keptCheckTextBytes(const KeptCheckText& kept);
KeptCheckText keptCheckTextFrom(const QByteArray& bytes);

// The text kept, or an empty Brammels one when there is none (or it cannot be read).
KeptCheckText readKeptCheckText();
// Keeps `kept` in place of what was kept, whole or not at all (QSaveFile); false when it
// cannot be written.
bool writeKeptCheckText(const KeptCheckText& kept);
