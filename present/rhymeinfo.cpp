/*
 * Words what is told about a rhyme search from the progress of the pronunciations, the counts and
 * the narrowing. The percentage comes from soundPercent() wherever it appears, and narrowingText()
 * supplies the same tail to the found and the not-found message. Nothing is remembered between
 * calls, so texts with a percentage must be asked for again as the progress moves.
 */
#include "rhymeinfo.h"

#include "info.h"
#include "syllables.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace present {

QString rhymeKindName(search::RhymeKind kind)
{
    switch (kind) {
    case search::RhymeKind::Exact:
        return u"Exact rijm"_s;
    case search::RhymeKind::Sound:
        return u"Klank rijm"_s;
    case search::RhymeKind::Full:
        return u"Volrijm"_s;
    case search::RhymeKind::Vowel:
        return u"Klinkerrijm"_s;
    }
    // Reached only by a value outside the four kinds. Without a default case a compiler can warn
    // here when a kind is added.
    return {};
}

int soundPercent(const search::Searcher::SoundProgress& progress)
{
    if (progress.ready)
        return 100;
    // Keeps the division below from a zero total. Being ready is tested first, so an empty total
    // that is ready still gives 100. Otherwise the share is rounded down and capped: 999 of 1000
    // gives 99, and so does 1000 of 1000.
    if (progress.total == 0)
        return 0;
    // Never 100 before they are ready: the last words, or the index, are still to come.
    return static_cast<int>(std::min<std::size_t>(99, progress.done * 100 / progress.total));
}

bool soundsOnTheWay(const search::Searcher::SoundProgress& progress)
{
    // When pronunciations are not available nothing is on its way, so no percentage or progress
    // note appears although `ready` is false.
    return progress.available && !progress.ready;
}

QString rhymeKindItem(search::RhymeKind kind, const search::Searcher::SoundProgress& progress)
{
    // Sound is not among these, in spite of its name: it keeps its plain name while the
    // pronunciations are worked out.
    const bool bySound = kind == search::RhymeKind::Full || kind == search::RhymeKind::Vowel;
    if (!bySound || !soundsOnTheWay(progress))
        return rhymeKindName(kind);
    return rhymeKindName(kind) + u" ("_s + QString::number(soundPercent(progress)) + u" %)"_s;
}

QString soundProgressNote(const search::Searcher::SoundProgress& progress)
{
    if (!soundsOnTheWay(progress))
        return {};
    return u"Uitspraak van de woorden: "_s + QString::number(soundPercent(progress)) +
           u" % klaar. Tot ze klaar is, vinden Volrijm en Klinkerrijm in het Nederlands alleen "
           "de woorden die al klaar zijn."_s;
}

QString soundsReadyMessage()
{
    return u"De uitspraak van alle woorden is klaar: Volrijm en Klinkerrijm vinden nu alle "
           "rijmwoorden"_s;
}

QString rhymeCounterText(const search::Searcher::RhymeCounts& counts,
                         const search::RhymeNarrowing& narrowing)
{
    if (narrowing.syllables == search::RhymeNarrowing::kAny)
        return u"["_s + QString::number(counts.shown) + u"]"_s;
    return u"["_s + QString::number(counts.shown) + u" van "_s + QString::number(counts.found) +
           u"]"_s;
}

QString rhymesFoundMessage(const search::Searcher::RhymeCounts& counts,
                           const search::RhymeNarrowing& narrowing)
{
    // With nothing found before narrowing, the narrowing is not what emptied the list, so it is
    // left unsaid.
    if (!narrowing.narrows() || counts.found <= 0)
        return foundMessage(counts.shown);
    if (narrowing.syllables == search::RhymeNarrowing::kAny)
        return foundMessage(counts.shown) + u", "_s + narrowingText(narrowing);
    // The noun follows the number found, not the number shown: 0 shown of 1 found gives "0 van 1
    // woord gevonden".
    return QString::number(counts.shown) + u" van "_s + QString::number(counts.found) +
           (counts.found == 1 ? u" woord gevonden, "_s : u" woorden gevonden, "_s) +
           narrowingText(narrowing);
}

QString noRhymesLine(const QString& ending, search::RhymeKind kind,
                     const search::RhymeNarrowing& narrowing)
{
    QString line = u"Niets gevonden op -"_s + ending + u" ("_s + rhymeKindName(kind) + u")"_s;
    if (narrowing.narrows())
        line += u", "_s + narrowingText(narrowing);
    return line;
}

QString narrowingText(const search::RhymeNarrowing& narrowing)
{
    // Collected in a list so that the comma comes only between two parts, and no part gives an
    // empty text.
    QStringList parts;
    if (narrowing.syllables != search::RhymeNarrowing::kAny)
        parts << u"met "_s + syllablesChoiceCount(narrowing.syllables);
    if (narrowing.withoutPlaces)
        parts << u"zonder plaatsnamen"_s;
    return parts.join(u", "_s);
}

QString partialRhymesNote(const search::Searcher::SoundProgress& progress)
{
    // Does not look whether the progress is ready: the caller must ask for this only for a partial
    // list, or it would say "nog niet klaar (100 %)".
    return u"Uitspraak nog niet klaar ("_s + QString::number(soundPercent(progress)) +
           u" %): alleen de woorden die al klaar zijn"_s;
}

QString withoutSoundsNote()
{
    return u"Uitspraak niet beschikbaar: espeak-ng met de Nederlandse stem ontbreekt"_s;
}

} // namespace present
