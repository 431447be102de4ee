#pragma once

#include "charactermodel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// What making a beginning of a word from a typed text costs, in hundredths of a step: the
// measure of near words (nearwords.h).
// - an accent more or less, or another one: 10; a capital for a small letter: 5;
// - a spelling variant: oa, ao, oo and aa for one another; ij, ei and y; ou and au; ch and
//   g; c and k; i and j after a vowel (ui and uj); a letter doubled or not: 30;
// - any other letter added, dropped or changed, or two neighbouring letters swapped: 100;
// - and each character of the word after the beginning so made: 10 (whole words first).
namespace search {

// What making `word` from `typed` costs, as above: with the characters after the beginning
// made (`cost`), and for that beginning alone (`beginning`).
struct Nearness
{
    int cost;
    int beginning;
};
Nearness nearness(std::string_view typed, std::string_view word);

// The most a near word of a typed text of `length` characters may cost: as many steps as
// the typed text is long allows, half a step for one character, one up to four, two beyond.
int mostCost(std::size_t length);

namespace nearcosts {

constexpr int kStep = 100;
constexpr int kVariant = 30;
constexpr int kAccent = 10;
constexpr int kCase = 5;
constexpr int kOtherLanguage = 25; // a word of the other language, beyond its cost
constexpr int kTail = 10;          // each character of the word after the beginning made
constexpr int kFar = std::numeric_limits<int>::max() / 4;

// Every step costs at least a variant's and moves by at most one character on one side:
// a beginning of a word within the most cost is at most this many characters longer or
// shorter than the typed text. The costs are worked out in that band only.
constexpr int kWidest = 2 * kStep / kVariant;
constexpr int kBand = 2 * kWidest + 1;

// A character as the costs see it: its primary class (the letter it is a form of; a
// character the model does not cover is a class of its own) and, where known, itself.
struct Letter
{
    std::uint16_t symbol = 0; // 0: the end of a text
    unsigned char byte = 0;
    char letter = 0; // the small letter a to z of its class; 0 for any other
};

// The class of a character of the code page.
inline std::uint16_t symbolOf(unsigned char byte)
{
    const std::uint8_t primary = characterModel().primary[byte];
    return primary != 0 ? primary : static_cast<std::uint16_t>(256 + byte);
}

// The small letter a to z a class stands for; 0 for any other.
char letterOf(std::uint16_t symbol);

inline Letter letterFor(std::uint16_t symbol, unsigned char byte = 0)
{
    return {symbol, byte, letterOf(symbol)};
}

// The letters of a text of the code page.
std::vector<Letter> lettersOf(std::string_view text);

// The costs of making the beginnings of a word from the typed text, a row for each length
// of beginning j (cell i: the cost of making those j characters from the first i typed).
class Costs
{
public:
    using Row = std::array<int, kBand>;

    Costs(const std::vector<Letter>& typed, bool exact) : typed_(typed), exact_(exact) {}

    // Row 0: the typed characters dropped.
    void firstRow(Row& row) const
    {
        row.fill(kFar);
        int cost = 0;
        for (std::size_t i = 0; i <= typed_.size() && i <= kWidest; ++i) {
            if (i > 0)
                cost += dropCost(i);
            row[slot(0, i)] = cost;
        }
    }

    // Row j (at least 1) of the word whose first j characters are `word`, from rows j - 1
    // and (from j = 2) j - 2.
    void nextRow(const Letter* word, std::size_t j, const Row& previous, const Row* beforeThat,
                 Row& row) const;

    // The cost of the whole typed text in row j; far outside the band.
    int whole(const Row& row, std::size_t j) const
    {
        const std::size_t n = typed_.size();
        return n + kWidest < j || n > j + kWidest ? kFar : row[slot(j, n)];
    }

    static int lowest(const Row& row) { return *std::min_element(row.begin(), row.end()); }

private:
    static std::size_t slot(std::size_t j, std::size_t i) { return i + kWidest - j; }

    int dropCost(std::size_t i) const
    {
        return i >= 2 && typed_[i - 1].symbol == typed_[i - 2].symbol ? kVariant : kStep;
    }

    int changeCost(const Letter& t, const Letter& w, const Letter* before) const;

    const std::vector<Letter>& typed_;
    bool exact_;
};

// What making `word` costs from the typed text's letters.
Nearness nearnessOf(const std::vector<Letter>& typed, std::string_view word);

} // namespace nearcosts
} // namespace search
