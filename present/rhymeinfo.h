#pragma once

#include "search/choices.h"
#include "search/searcher.h"

#include <QString>

// What is shown and said of a rhyme search: the kinds' names (with the progress of the
// pronunciations where it matters), the counter and the count of a narrowed list, and a
// list that was made before the pronunciations were all there.
namespace present {

// "Exact rijm", "Klank rijm", "Volrijm", "Klinkerrijm".
QString rhymeKindName(search::RhymeKind kind);

// The share of the Dutch words whose pronunciation is there, in whole percents: 0 to 99
// while they are being worked out, 100 when they are ready.
int soundPercent(const search::Searcher::SoundProgress& progress);
// Whether the pronunciations are still being worked out (and the kinds by sound find only
// the words done so far).
bool soundsOnTheWay(const search::Searcher::SoundProgress& progress);

// The rhyme kind selector's item of `kind`: its name, and for the kinds by sound, while the
// pronunciations are on their way, the part done: "Volrijm (37 %)".
QString rhymeKindItem(search::RhymeKind kind, const search::Searcher::SoundProgress& progress);
// What the selector tells beside its items (its tooltip and description) while the
// pronunciations are on their way: "Uitspraak van de woorden: 37 % klaar. …"; empty
// otherwise.
QString soundProgressNote(const search::Searcher::SoundProgress& progress);
// Said once when the pronunciations are all there.
QString soundsReadyMessage();

// The counter of a rhyme search: "[40]", or when it is narrowed to a number of syllables
// "[12 van 40]" (the words shown of those found). The place names left out are a lasting
// choice, not counted apart.
QString rhymeCounterText(const search::Searcher::RhymeCounts& counts,
                         const search::RhymeNarrowing& narrowing);
// What a rhyme search found, in words: as foundMessage() does, followed by what narrowed
// it: "12 van 40 woorden gevonden, met 2 lettergrepen, zonder plaatsnamen", "3 woorden
// gevonden, zonder plaatsnamen".
QString rhymesFoundMessage(const search::Searcher::RhymeCounts& counts,
                           const search::RhymeNarrowing& narrowing);
// The line the search list shows, and what is said, when a rhyme search shows no word:
// the ending and the kind, "Niets gevonden op -xyz (Exact rijm)", and what narrowed the
// list, "Niets gevonden op -oa (Volrijm), met 5 lettergrepen".
QString noRhymesLine(const QString& ending, search::RhymeKind kind,
                     const search::RhymeNarrowing& narrowing);
// What narrows a list, in words: "met 2 lettergrepen, zonder plaatsnamen"; empty for none.
QString narrowingText(const search::RhymeNarrowing& narrowing);
// The line that tells of a list made before the pronunciations were all there: "Uitspraak
// nog niet klaar (37 %): alleen de woorden die al klaar zijn".
QString partialRhymesNote(const search::Searcher::SoundProgress& progress);
// What is said of a rhyme by sound in Dutch when no pronunciation can be had.
QString withoutSoundsNote();

} // namespace present
