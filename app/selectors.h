#pragma once

#include "search/choices.h"
#include "search/searcher.h"

#include <QString>

class QComboBox;

// The main window's three selectors, and their choices as the core takes them: the source
// and the target language, always opposite (when one is picked the other is refilled with
// the other language first), and the kind of rhyme ("Exact rijm", "Klank rijm", "Volrijm",
// "Klinkerrijm"; each item holds its kind). Choosing from code never runs a selector's
// change handler: the handlers listen to the user's choice only.
class Selectors
{
public:
    Selectors(QComboBox* source, QComboBox* target, QComboBox* rhymeKind);

    // Source "Nederlands", target "Brammels Dialect".
    void fill();
    // After the user picked in `picked` (the source or the target selector): the other one
    // shows the other language, first in its list.
    void followPick(const QComboBox* picked);
    // Makes `language` the source language, the target following; true when it was not.
    bool switchSourceTo(search::Languages language);
    void setRhymeKind(search::RhymeKind kind);
    // Shows with the kinds by sound how far the pronunciations are ("Volrijm (37 %)", the
    // selector's tooltip and description), or their plain names once they are there.
    void showSoundProgress(const search::Searcher::SoundProgress& progress);

    // The source language: "Nederlands" or "Brammels" looked for, each on its own, in the
    // selector's text.
    search::Languages source() const;
    // The kind of the item chosen.
    search::RhymeKind rhymeKind() const;

private:
    QComboBox* source_;
    QComboBox* target_;
    QComboBox* rhymeKind_;
};
