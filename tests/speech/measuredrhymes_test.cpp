// What espeak-ng's Dutch voice gets right of the rhymes and syllables a poet hears: a table
// measured as a whole, since the voice's rules err on some words. The test prints the
// score and the cases it gets wrong, and fails when it gets fewer right than it did.

#include "search/pronunciation.h"
#include "speech/espeakpronouncer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace speech {
namespace {

using search::pronunciation::Keys;
using search::pronunciation::keysOf;

enum class Rhyme
{
    Full,
    Vowels
};

struct RhymeCase
{
    const char* word;
    const char* other;
    Rhyme kind;
    bool rhymes;
};

struct SyllableCase
{
    const char* word;
    int syllables;
};

struct EndingCase
{
    const char* word;
    const char* ending; // what Ctrl+R puts in the rhyme field
};

constexpr Rhyme kVol = Rhyme::Full;
constexpr Rhyme kKlinker = Rhyme::Vowels;

// The rhymes the program's users asked for (vlinder rhymes with ginder, not with kelder).
const std::vector<RhymeCase> kAskedRhymes = {
    {"vlinder", "ginder", kVol, true},  {"vlinder", "kelder", kVol, false},
    {"tijd", "feit", kVol, true},       {"tijd", "wijd", kVol, true},
    {"feit", "wijd", kVol, true},       {"kou", "vrouw", kVol, true},
    {"hart", "zwart", kVol, true},      {"geleden", "beneden", kVol, true},
    {"koning", "woning", kVol, true},   {"koning", "ring", kVol, false},
    {"bomen", "rozen", kKlinker, true}, {"bomen", "rokken", kKlinker, false},
    {"lief", "diep", kKlinker, true},
};

// More of what a poet rhymes: spellings that differ where the sound does not (ij and ei,
// ou and auw, a final d or g said as t or ch), stress after the first syllable, endings
// spelled alike that do not rhyme, and words whose stress the voice puts elsewhere (gitaar,
// waarom, souvenir, bouquet, fonteinen) or nowhere (gemocht).
const std::vector<RhymeCase> kMoreRhymes = {
    {"maan", "staan", kVol, true},         {"pijn", "klein", kVol, true},
    {"ijs", "reis", kVol, true},           {"blij", "hei", kVol, true},
    {"bruid", "fluit", kVol, true},        {"koud", "hout", kVol, true},
    {"kou", "blauw", kVol, true},          {"hart", "hard", kVol, true},
    {"dag", "lach", kVol, true},           {"stad", "pad", kVol, true},
    {"hond", "mond", kVol, true},          {"licht", "gedicht", kVol, true},
    {"nacht", "zacht", kVol, true},        {"zee", "mee", kVol, true},
    {"leven", "geven", kVol, true},        {"regen", "tegen", kVol, true},
    {"water", "later", kVol, true},        {"dromen", "komen", kVol, true},
    {"bloemen", "noemen", kVol, true},     {"zingen", "dingen", kVol, true},
    {"morgen", "zorgen", kVol, true},      {"handen", "landen", kVol, true},
    {"verdriet", "niet", kVol, true},      {"vergeten", "weten", kVol, true},
    {"alleen", "steen", kVol, true},       {"verloren", "horen", kVol, true},
    {"vandaag", "vraag", kVol, true},      {"misschien", "zien", kVol, true},
    {"natuur", "vuur", kVol, true},        {"paradijs", "prijs", kVol, true},
    {"muziek", "publiek", kVol, true},     {"melodie", "knie", kVol, true},
    {"vriend", "verdiend", kVol, true},    {"sneeuw", "leeuw", kVol, true},
    {"schoen", "doen", kVol, true},        {"geluk", "stuk", kVol, true},
    {"kinderen", "hinderen", kVol, true},  {"ogen", "bogen", kVol, true},
    {"maan", "man", kVol, false},          {"boom", "bom", kVol, false},
    {"moeder", "vader", kVol, false},      {"appel", "lepel", kVol, false},
    {"kinderen", "geleden", kVol, false},  {"ogenblik", "schrik", kVol, false},
    {"hart", "kaart", kVol, false},        {"zon", "zoon", kVol, false},
    {"maan", "staart", kKlinker, true},    {"hart", "kast", kKlinker, true},
    {"tijd", "wijn", kKlinker, true},      {"vlinder", "wimper", kKlinker, true},
    {"dromen", "boten", kKlinker, true},   {"huis", "muil", kKlinker, true},
    {"koud", "vrouw", kKlinker, true},     {"liefde", "tiende", kKlinker, true},
    {"lief", "lef", kKlinker, false},      {"maan", "man", kKlinker, false},
    {"vlinder", "vader", kKlinker, false}, {"regen", "liggen", kKlinker, false},
    {"gitaar", "daar", kVol, true},        {"waarom", "kom", kVol, true},
    {"souvenir", "plezier", kVol, true},   {"bouquet", "café", kVol, true},
    {"fonteinen", "lijnen", kVol, true},   {"gemocht", "verknocht", kVol, true},
};

const std::vector<SyllableCase> kAskedSyllables = {
    {"bioscoop", 3}, {"museum", 3}, {"koeien", 2},       {"idee", 2},
    {"ruïne", 3},    {"kraai", 1},  {"uiteindelijk", 4},
};

// Words whose letters mislead a count of vowel runs: vowels side by side that are two
// syllables (theater, oceaan, poëzie), several letters that are one (leeuw, mooi, cadeau,
// geeuwen).
const std::vector<SyllableCase> kMoreSyllables = {
    {"vlinder", 2},  {"geleden", 3},       {"herinnering", 4}, {"eenzaamheid", 3}, {"liefde", 2},
    {"verdriet", 2}, {"melodie", 3},       {"muziek", 2},      {"kinderen", 3},    {"ogenblik", 3},
    {"theater", 3},  {"oceaan", 3},        {"ideaal", 3},      {"radio", 3},       {"piano", 3},
    {"januari", 4},  {"chaos", 2},         {"poëzie", 3},      {"beïnvloeden", 4}, {"zee", 1},
    {"leeuw", 1},    {"nieuw", 1},         {"mooi", 1},        {"eeuwig", 2},      {"leeuwen", 2},
    {"uien", 2},     {"zwaluw", 2},        {"weduwe", 3},      {"paraplu", 3},     {"cadeau", 2},
    {"bureau", 2},   {"station", 2},       {"baby", 2},        {"eigenlijk", 3},   {"hemel", 2},
    {"aarde", 2},    {"onvergetelijk", 5}, {"meisje", 2},      {"koe", 1},         {"knie", 1},
    {"geeuwen", 2},
};

const std::vector<EndingCase> kAskedEndings = {
    {"vlinder", "inder"},
    {"liefde", "iefde"},
    {"koning", "oning"},
    {"melodie", "ie"},
};

const std::vector<EndingCase> kMoreEndings = {
    {"geleden", "eden"},
    {"bioscoop", "oop"},
    {"kinderen", "inderen"},
    {"muziek", "iek"},
    {"paradijs", "ijs"},
    {"natuur", "uur"},
    {"vergeten", "eten"},
    {"water", "ater"},
    {"herinnering", "innering"},
    {"verdriet", "iet"},
    {"alleen", "een"},
    {"vandaag", "aag"},
    {"gedicht", "icht"},
    {"kraai", "aai"},
    {"idee", "ee"},
    {"uiteindelijk", "uiteindelijk"},
    {"koffie", "offie"},
    {"lelie", "elie"},
    {"gitaar", "aar"},
    {"waarom", "om"},
};

// Asks the engine once for each word.
class Sounds
{
public:
    const std::string& of(const char* word)
    {
        const QString text = QString::fromUtf8(word);
        auto known = kept_.find(text);
        if (known == kept_.end())
            known = kept_.emplace(text, pronouncer_.pronounce(text)).first;
        return known->second;
    }

private:
    EspeakPronouncer pronouncer_;
    std::map<QString, std::string> kept_;
};

// The score of a part of the table, with what it got wrong.
struct Score
{
    int right = 0;
    int total = 0;
    std::vector<std::string> wrong;

    void add(bool isRight, const std::string& what)
    {
        ++total;
        if (isRight)
            ++right;
        else
            wrong.push_back(what);
    }
};

void measureRhymes(Sounds& sounds, const std::vector<RhymeCase>& cases, Score& score)
{
    for (const RhymeCase& c : cases) {
        const Keys a = keysOf(sounds.of(c.word));
        const Keys b = keysOf(sounds.of(c.other));
        const bool full = c.kind == Rhyme::Full;
        const std::string& keyA = full ? a.full : a.vowels;
        const std::string& keyB = full ? b.full : b.vowels;
        const bool rhymes = !keyA.empty() && keyA == keyB;
        score.add(rhymes == c.rhymes, std::string(full ? "Volrijm " : "Klinkerrijm ") + c.word +
                                          (c.rhymes ? " ~ " : " !~ ") + c.other + ": \"" + keyA +
                                          "\" / \"" + keyB + "\"");
    }
}

void measureSyllables(Sounds& sounds, const std::vector<SyllableCase>& cases, Score& score)
{
    for (const SyllableCase& c : cases) {
        const std::string& kept = sounds.of(c.word);
        const int syllables = keysOf(kept).syllables;
        score.add(syllables == c.syllables, std::string("lettergrepen ") + c.word + ": " +
                                                std::to_string(syllables) + " in \"" + kept +
                                                "\", niet " + std::to_string(c.syllables));
    }
}

void measureEndings(Sounds& sounds, const std::vector<EndingCase>& cases, Score& score)
{
    for (const EndingCase& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        const std::string& kept = sounds.of(c.word);
        const QString ending =
            search::pronunciation::endingFromRun(word, keysOf(kept).vowelsFromStress);
        score.add(ending == QString::fromUtf8(c.ending),
                  std::string("Ctrl+R ") + c.word + ": \"" + ending.toStdString() + "\" uit \"" +
                      kept + "\", niet \"" + c.ending + "\"");
    }
}

void report(const char* part, const Score& score)
{
    std::cout << part << ": " << score.right << " van " << score.total << " goed\n";
    for (const std::string& wrong : score.wrong)
        std::cout << "  fout: " << wrong << '\n';
}

TEST(MeasuredRhymes, TheVoiceGetsAtLeastWhatItGotRight)
{
    ASSERT_TRUE(EspeakPronouncer().available());
    Sounds sounds;

    Score asked;
    measureRhymes(sounds, kAskedRhymes, asked);
    measureSyllables(sounds, kAskedSyllables, asked);
    measureEndings(sounds, kAskedEndings, asked);
    report("Gevraagd", asked);

    Score more;
    measureRhymes(sounds, kMoreRhymes, more);
    measureSyllables(sounds, kMoreSyllables, more);
    measureEndings(sounds, kMoreEndings, more);
    report("Meer woorden", more);
    std::cout << "Samen: " << asked.right + more.right << " van " << asked.total + more.total
              << " goed\n";

    // What espeak-ng 1.51's Dutch voice got right when the table was made: all that was
    // asked for, and all of the rest but stress it puts elsewhere (gitaar, waarom, souvenir,
    // bouquet, fonteinen, koffie, lelie) or nowhere (gemocht), and geeuwen's three vowels.
    EXPECT_GE(asked.right, 24) << "of " << asked.total;
    EXPECT_GE(more.right, 114) << "of " << more.total;
}

} // namespace
} // namespace speech
