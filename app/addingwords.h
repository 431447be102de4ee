#pragma once

#include "lexicon/addition.h"
#include "search/choices.h"

#include <QDir>
#include <QString>

#include <optional>

namespace search {
class OpenWordList;
}

// Adding a pair to the word list ("Woord toevoegen"): what it came to, for the window to
// show; nothing here asks the user or shows a box.
struct Addition
{
    enum class Outcome
    {
        Added,        // the pair is in the word list of `folder`, to be opened again
        Refused,      // `text` says why; nothing was written
        AlreadyThere, // the word list of `folder` holds the pair (`text` says so), perhaps
                      // added by another program: the open list may not show it yet
        OfferOwnList, // the open list cannot be written: `text` asks whether to start the
                      // user's own as a copy of it with the pair (addToOwnList())
    };
    Outcome outcome = Outcome::Refused;
    QString text; // what to say when added, why not, or the question
    lexicon::NewPair pair;
    QDir folder;
};

// Adds the pair (each side trimmed) with its meaning (trimmed; empty for none) to the open
// word list, or says why not (also when no word list could be opened).
// `ownFolder` is the user's own word list folder ($XDG_DATA_HOME/tolvenaar).
Addition addPair(const search::OpenWordList& open, const QString& dutch, const QString& brammels,
                 const QString& meaning, const QString& ownFolder);

// The user's own word list started in `ownFolder` as a copy of the open one with the pair
// (after the user said yes to the offer).
Addition addToOwnList(const search::OpenWordList& open, const lexicon::NewPair& pair,
                      const QString& ownFolder);

// What "Woord toevoegen" is filled with: the word typed when the lookup found nothing, or
// else the words chosen in the lists, each in the field of its language (the first one for
// each); the word typed when nothing is chosen.
struct ProposedPair
{
    QString dutch;
    QString brammels;
};
struct ChosenWord
{
    QString word;
    search::Languages language;
};
ProposedPair proposePair(const QString& typed, search::Languages typedIn, bool nothingFound,
                         const std::optional<ChosenWord>& inSearchList,
                         const std::optional<ChosenWord>& inResultList);
