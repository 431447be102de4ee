#include "nearwordcosts.h"

namespace search {
namespace nearcosts {
namespace {

// A vowel among the letters a to z of the classes (an accented one is its letter's class).
bool isVowelLetter(char letter)
{
    return letter == 'a' || letter == 'e' || letter == 'i' || letter == 'o' || letter == 'u' ||
           letter == 'y';
}

bool are(char a, char b, char x, char y)
{
    return (a == x && b == y) || (a == y && b == x);
}

// The group of spelling variants a pair of letters belongs to; 0 for none.
int pairGroup(char a, char b)
{
    if ((a == 'o' || a == 'a') && (b == 'o' || b == 'a'))
        return 1;
    if ((a == 'i' && b == 'j') || (a == 'e' && b == 'i'))
        return 2;
    if ((a == 'o' || a == 'a') && b == 'u')
        return 3;
    return 0;
}

// Whether a pair of letters and one letter are variants of each other (ij, ei and y; ch and g).
bool pairAndOne(char a, char b, char one)
{
    return (one == 'y' && pairGroup(a, b) == 2) || (one == 'g' && a == 'c' && b == 'h');
}

} // namespace

char letterOf(std::uint16_t symbol)
{
    static const std::array<char, 64> letters = [] {
        std::array<char, 64> table{};
        for (char c = 'a'; c <= 'z'; ++c)
            table[characterModel().primary[static_cast<unsigned char>(c)]] = c;
        return table;
    }();
    return symbol < letters.size() ? letters[symbol] : 0;
}

void Costs::nextRow(const Letter* word, std::size_t j, const Row& previous, const Row* beforeThat,
                    Row& row) const
{
    row.fill(kFar);
    const auto at = [&](const Row* r, std::size_t rj, std::size_t i) {
        if (!r || i + kWidest < rj || i > rj + kWidest)
            return kFar;
        return (*r)[slot(rj, i)];
    };
    const std::size_t first = j > kWidest ? j - kWidest : 0;
    const std::size_t last = std::min(typed_.size(), j + kWidest);
    const Letter& w = word[j - 1];
    const int added = j >= 2 && word[j - 2].symbol == w.symbol ? kVariant : kStep;
    for (std::size_t i = first; i <= last; ++i) {
        int cost = at(&previous, j - 1, i) + added;
        if (i >= 1) {
            const Letter& t = typed_[i - 1];
            cost = std::min(cost, at(&previous, j - 1, i - 1) +
                                      changeCost(t, w, i >= 2 ? &typed_[i - 2] : nullptr));
            cost = std::min(cost, at(&row, j, i - 1) + dropCost(i));
        }
        if (i >= 2 && j >= 2) {
            const Letter& t1 = typed_[i - 2];
            const Letter& t2 = typed_[i - 1];
            const Letter& w1 = word[j - 2];
            if (t1.symbol == w.symbol && t2.symbol == w1.symbol && t1.symbol != t2.symbol)
                cost = std::min(cost, at(beforeThat, j - 2, i - 2) + kStep);
            const int group = pairGroup(t1.letter, t2.letter);
            if (group != 0 && group == pairGroup(w1.letter, w.letter))
                cost = std::min(cost, at(beforeThat, j - 2, i - 2) + kVariant);
        }
        if (i >= 2 && pairAndOne(typed_[i - 2].letter, typed_[i - 1].letter, w.letter))
            cost = std::min(cost, at(&previous, j - 1, i - 2) + kVariant);
        if (i >= 1 && j >= 2 && pairAndOne(word[j - 2].letter, w.letter, typed_[i - 1].letter))
            cost = std::min(cost, at(beforeThat, j - 2, i - 1) + kVariant);
        if (i + kWidest >= j && i <= j + kWidest)
            row[slot(j, i)] = std::min(cost, kFar);
    }
}

int Costs::changeCost(const Letter& t, const Letter& w, const Letter* before) const
{
    if (t.symbol == w.symbol) {
        if (!exact_ || t.byte == w.byte)
            return 0;
        const CharacterModel& model = characterModel();
        return model.secondary[t.byte] != model.secondary[w.byte] ? kAccent : kCase;
    }
    const char a = t.letter;
    const char b = w.letter;
    if (a != 0 && b != 0) {
        if (are(a, b, 'c', 'k'))
            return kVariant;
        if (are(a, b, 'i', 'j') && before && isVowelLetter(before->letter))
            return kVariant;
    }
    return kStep;
}

std::vector<Letter> lettersOf(std::string_view text)
{
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        letters.push_back(letterFor(symbolOf(byte), byte));
    }
    return letters;
}

Nearness nearnessOf(const std::vector<Letter>& typed, std::string_view word)
{
    const Costs costs(typed, true);
    const std::vector<Letter> w = lettersOf(word);
    std::array<Costs::Row, 3> rows;
    costs.firstRow(rows[0]);
    const auto tail = [&](std::size_t j) {
        return static_cast<int>(std::min<std::size_t>(w.size() - j, kFar / kTail)) * kTail;
    };
    int beginning = costs.whole(rows[0], 0);
    int best = std::min(kFar, beginning + tail(0));
    const std::size_t deepest = std::min(w.size(), typed.size() + kWidest);
    for (std::size_t j = 1; j <= deepest; ++j) {
        costs.nextRow(w.data(), j, rows[(j - 1) % 3], j >= 2 ? &rows[(j - 2) % 3] : nullptr,
                      rows[j % 3]);
        const int whole = costs.whole(rows[j % 3], j);
        beginning = std::min(beginning, whole);
        best = std::min(best, whole + tail(j));
        // No longer beginning can cost less than the rows so far allow: once that is no
        // less than the best cost, neither the cost nor the beginning's cost can go down
        // (the best is never less than the beginning's).
        if (std::min(Costs::lowest(rows[j % 3]), Costs::lowest(rows[(j - 1) % 3]) + kVariant) >=
            best)
            break;
    }
    return {best, beginning};
}

} // namespace nearcosts

Nearness nearness(std::string_view typed, std::string_view word)
{
    return nearcosts::nearnessOf(nearcosts::lettersOf(typed), word);
}

int mostCost(std::size_t length)
{
    using nearcosts::kStep;
    // As many steps as the typed text is long allows.
    return length <= 1 ? kStep / 2 : length <= 4 ? kStep : 2 * kStep;
}

} // namespace search
