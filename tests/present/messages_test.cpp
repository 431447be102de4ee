/*
 * Holds the Dutch texts about search results to their expected wording: counts, empty searches,
 * near words, narrowed rhyme lists, the progress of pronunciations and syllable choices. The tests
 * build the counts, narrowings and progress values by hand, so no search runs and no word list is
 * loaded. Many texts come in pairs, one shown and one said, and the tables set both beside the
 * same input so that they cannot drift apart unnoticed.
 */
#include "present/info.h"
#include "present/nearwordlines.h"
#include "present/rhymeinfo.h"
#include "present/syllables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace present {
namespace {

TEST(Messages, CountsAreSaidInWords)
{
    // Singular and plural part at 1, and zero has its own wording in all three messages. The large
    // count shows that digits are written without a thousands separator.
    const struct
    {
        int count;
        QString found;
        QString translations;
        QString unknown;
    } cases[] = {
        {0, u"Niets gevonden"_s, u"Geen vertalingen"_s, u"Geen onbekende woorden"_s},
        {1, u"1 woord gevonden"_s, u"1 vertaling"_s, u"1 onbekend woord"_s},
        {2, u"2 woorden gevonden"_s, u"2 vertalingen"_s, u"2 onbekende woorden"_s},
        {1234567, u"1234567 woorden gevonden"_s, u"1234567 vertalingen"_s,
         u"1234567 onbekende woorden"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundMessage(c.count), c.found);
        EXPECT_EQ(translationsMessage(c.count), c.translations);
        EXPECT_EQ(unknownWordsMessage(c.count), c.unknown);
    }
}

TEST(Messages, TheLineOfASearchThatFoundNothingSaysWhatWasSearched)
{
    EXPECT_EQ(nothingFoundLine(), u"Niets gevonden"_s);
    EXPECT_EQ(nothingFoundLine(), foundMessage(0)) << "shown as it is said";
    // Left at its defaults, a narrowing adds nothing to the line; the two below each set one
    // member, so each suffix is tested by itself.
    const search::RhymeNarrowing none;
    search::RhymeNarrowing threeSyllables;
    threeSyllables.syllables = 3;
    search::RhymeNarrowing withoutPlaces;
    withoutPlaces.withoutPlaces = true;
    const struct
    {
        // Given without a hyphen, which the line puts in front: "oa" becomes "-oa". The name of
        // the kind follows in parentheses, and the narrowing comes last, after a comma.
        QString ending;
        search::RhymeKind kind;
        search::RhymeNarrowing narrowing;
        QString line;
    } cases[] = {
        {u"xyz"_s, search::RhymeKind::Exact, none, u"Niets gevonden op -xyz (Exact rijm)"_s},
        {u"oa"_s, search::RhymeKind::Sound, none, u"Niets gevonden op -oa (Klank rijm)"_s},
        {u"inder"_s, search::RhymeKind::Full, threeSyllables,
         u"Niets gevonden op -inder (Volrijm), met 3 lettergrepen"_s},
        {u"aan"_s, search::RhymeKind::Vowel, withoutPlaces,
         u"Niets gevonden op -aan (Klinkerrijm), zonder plaatsnamen"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noRhymesLine(c.ending, c.kind, c.narrowing), c.line);
}

TEST(Messages, NothingFoundNamesTheFirstThreeNearWords)
{
    const NearWordLine bloem{u"bloêm"_s, false, search::kDialect};
    // The only near word here whose second member is true, and the only one expected with " –
    // Brammels" behind it. The suffix stays with its word when others follow, as in "kroan –
    // Brammels of bôt".
    const NearWordLine kroan{u"kroan"_s, true, search::kDialect};
    const NearWordLine bot{u"bôt"_s, false, search::kDialect};
    // Serves only as a fourth near word, which must be left out. The three named are joined by a
    // comma and then "of", so "of" stands before the last word named and not before the last one
    // found.
    const NearWordLine boot{u"boot"_s, false, search::kDialect};
    const struct
    {
        std::vector<NearWordLine> near;
        QString said;
    } cases[] = {
        {{}, u"Niets gevonden"_s},
        {{bloem}, u"Niets gevonden. Bedoelde u: bloêm?"_s},
        {{bloem, kroan}, u"Niets gevonden. Bedoelde u: bloêm of kroan – Brammels?"_s},
        {{bloem, kroan, bot, boot},
         u"Niets gevonden. Bedoelde u: bloêm, kroan – Brammels of bôt?"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nothingFoundMessage(c.near), c.said);
}

} // namespace
} // namespace present

namespace present {
namespace {

using Counts = search::Searcher::RhymeCounts;
using Progress = search::Searcher::SoundProgress;

TEST(RhymeMessages, AListNarrowedBySyllablesIsCountedAsShownOfFoundAndEachSaysWhatNarrowsIt)
{
    const search::RhymeNarrowing none;
    const search::RhymeNarrowing two{.syllables = 2};
    // Both narrowings at once fix the order of the suffixes: syllables first, then place names. A
    // count of 1 also calls for the singular "lettergreep".
    const search::RhymeNarrowing one{.syllables = 1, .withoutPlaces = true};
    const search::RhymeNarrowing many{.syllables = search::RhymeNarrowing::kSixOrMore};
    const search::RhymeNarrowing noPlaces{.withoutPlaces = true};
    // A syllable choice switches the counter to "shown van found", even when the two are equal, as
    // in "[1 van 1]". Leaving out place names does not: 5 and 5 stay "[5]". When nothing was found
    // at all, the spoken text is "Niets gevonden" without a suffix, though the counter still reads
    // "[0 van 0]".
    const struct
    {
        Counts counts;
        search::RhymeNarrowing narrowing;
        QString counter;
        QString said;
    } cases[] = {
        {{40, 40, false}, none, u"[40]"_s, u"40 woorden gevonden"_s},
        {{0, 0, false}, none, u"[0]"_s, u"Niets gevonden"_s},
        {{12, 40, false},
         two,
         u"[12 van 40]"_s,
         u"12 van 40 woorden gevonden, met 2 lettergrepen"_s},
        {{1, 1, false},
         one,
         u"[1 van 1]"_s,
         u"1 van 1 woord gevonden, met 1 lettergreep, zonder plaatsnamen"_s},
        {{0, 3, false},
         many,
         u"[0 van 3]"_s,
         u"0 van 3 woorden gevonden, met 6 of meer lettergrepen"_s},
        {{5, 5, false}, noPlaces, u"[5]"_s, u"5 woorden gevonden, zonder plaatsnamen"_s},
        {{0, 0, false}, two, u"[0 van 0]"_s, u"Niets gevonden"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        EXPECT_EQ(rhymeCounterText(c.counts, c.narrowing), c.counter);
        EXPECT_EQ(rhymesFoundMessage(c.counts, c.narrowing), c.said);
    }
}

TEST(RhymeMessages, TheKindsBySoundShowHowFarThePronunciationsAre)
{
    const Progress working{.done = 37, .total = 100, .ready = false, .available = true};
    // All 100 of 100 are done but ready is still false. The plain percentage would be 100, so this
    // value tests the cap at 99.
    const Progress almost{.done = 100, .total = 100, .ready = false, .available = true};
    const Progress ready{.done = 100, .total = 100, .ready = true, .available = true};
    const Progress none{};
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Full, working), u"Volrijm (37 %)"_s);
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Vowel, working), u"Klinkerrijm (37 %)"_s);
    // Not ready until the searches use them all: never 100 % before.
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Full, almost), u"Volrijm (99 %)"_s);
    // The kinds by letters stay as they are; without a pronouncer or once ready, the names.
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Exact, working), u"Exact rijm"_s);
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Sound, working), u"Klank rijm"_s);
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Full, ready), u"Volrijm"_s);
    EXPECT_EQ(rhymeKindItem(search::RhymeKind::Vowel, none), u"Klinkerrijm"_s);
    // Only the opening sentence is compared, so the rest of the note can be reworded without
    // touching this test.
    EXPECT_TRUE(soundProgressNote(working).startsWith(u"Uitspraak van de woorden: 37 % klaar."_s));
    EXPECT_EQ(soundProgressNote(ready), QString());
    EXPECT_EQ(soundProgressNote(none), QString());
    EXPECT_EQ(partialRhymesNote(working),
              u"Uitspraak nog niet klaar (37 %): alleen de woorden die al klaar zijn"_s);
    // A total of zero must give 0 percent and not lead to a division by zero.
    EXPECT_EQ(soundPercent({.done = 0, .total = 0, .ready = false, .available = true}), 0);
}

TEST(SyllableMessages, CountsAndChoicesAreSaidInWords)
{
    EXPECT_EQ(wordWithSyllables(u"vlinder"_s, 2), u"vlinder, 2 lettergrepen"_s);
    EXPECT_EQ(wordWithSyllables(u"kraai"_s, 1), u"kraai, 1 lettergreep"_s);
    // With a count of zero the word stands alone, without ", 0 lettergrepen".
    EXPECT_EQ(wordWithSyllables(u"'s"_s, 0), u"'s"_s);
    const struct
    {
        // Either an exact number of syllables or one of two named constants, for no limit and for
        // the open upper end. The constants must come out as words and never as their numeric
        // values. "Alle" has a capital as an item of its own but not after "Lettergrepen: ".
        int choice;
        QString item;
        QString said;
    } choices[] = {
        {search::RhymeNarrowing::kAny, u"Alle"_s, u"Lettergrepen: alle"_s},
        {1, u"1"_s, u"Lettergrepen: 1"_s},
        {5, u"5"_s, u"Lettergrepen: 5"_s},
        {search::RhymeNarrowing::kSixOrMore, u"6 of meer"_s, u"Lettergrepen: 6 of meer"_s},
    };
    for (const auto& c : choices) {
        EXPECT_EQ(syllablesChoiceItem(c.choice), c.item);
        EXPECT_EQ(syllablesChosenMessage(c.choice), c.said);
    }
}

} // namespace
} // namespace present
